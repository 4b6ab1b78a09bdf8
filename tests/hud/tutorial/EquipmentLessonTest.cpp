/*
 * Plays the equipment lesson over the real equipment screen, against a test server with a prepared
 * account. SetUp signs in, opens the screen and starts the lesson on it; the tests then tap
 * through welcome, pick, buy and done, or skip halfway. What counts in the end is a flag in the
 * local data, which is set when the lesson is finished or skipped.
 */
#include "core/LocalData.h"
#include "economy/ShopDriver.h"
#include "engine/scene/SceneObject.h"
#include "hud/tutorial/PanelPopupEquipTutorial.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

// The lesson as the equipment screen would start it if the tutorial rules asked for it, which they never do in the
// game: over the bows, with the hunter's recurve heading the standard shelf.
class EquipmentLessonTest : public ShopDriver {
 protected:
  void SetUp() override {
    // The account is prepared before signing in, so that the shop opens with this purse and these
    // cleared stages.
    server.SetPurse(5000, 100);
    server.SetClearedStages(3);
    SignInToShop();
    Spawn(R"(<Instance of="Scenes/ItemPreview"/>)");
    UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Equipment);
    WaitFor("PanelEquipment");
    Run(0.5f);
    auto* lesson = PopupUI::Instance().GetPanel<PanelPopupEquipTutorial>("TutorialEquipment");
    ASSERT_NE(lesson, nullptr) << "the lesson has a layout";
    SceneObject& screen = Shown("PanelEquipment");
    // The lesson is given the two objects the player has to tap, in that order: the first bow of
    // the list and the button that buys it.
    lesson->SetData({screen.FindDescendant("listBow")->FindChild("0"), screen.FindDescendant("btnNormalBuy")});
    UIPopupPanelManager::PlayPopup(lesson);
    Run(0.5f);
  }

  static bool IsDone() { return LocalData::LoadBool(LocalData::DataType::TutorialEquipComplete); }
};

TEST_F(EquipmentLessonTest, LeadsThePlayerToPickAndBuyTheBowThenRecordsTheLesson) {
  EXPECT_EQ(TextOf("TutorialEquipment/stepWelcome/tip"), "Better gear wins medals.\nLet's buy your first new bow!");
  Tap("TutorialEquipment/btnWelcomeNext");
  Run(0.5f);

  EXPECT_EQ(TextOf("TutorialEquipment/stepPick/tip"), "Tap Hunter's Recurve in the list\nto look at it");
  TakePicture("EquipmentLessonPick");
  Tap("PanelEquipment/listBow/0");  // lifted above the dimming, so the finger reaches it
  Run(0.5f);

  EXPECT_TRUE(IsShown("TutorialEquipment/stepBuy"));
  EXPECT_FALSE(IsShown("TutorialEquipment/stepPick"));
  TakePicture("EquipmentLessonBuy");
  Tap("PanelEquipment/btnNormalBuy");
  WaitFor("PanelPopupMessage");
  Tap("PanelPopupMessage/btnTitleNoneOk");
  WaitUntilGone("PanelPopupMessage");
  // The purchase went through to the server: the bow costs 1800 of the 5000 chips.
  EXPECT_EQ(server.Account().Chip, 5000 - 1800);

  EXPECT_TRUE(IsShown("TutorialEquipment/stepDone"));
  Run(1.0f);
  TakePicture("EquipmentLessonDone");
  // Buying the bow does not record the lesson yet; only the button of the last step does.
  EXPECT_FALSE(IsDone());
  Tap("TutorialEquipment/btnDoneNext");
  WaitUntilGone("TutorialEquipment");
  EXPECT_TRUE(IsDone());
  EXPECT_TRUE(IsShown("PanelEquipment")) << "the screen stays";
}

TEST_F(EquipmentLessonTest, SkippingEndsTheLessonForGood) {
  Tap("TutorialEquipment/btnWelcomeNext");
  Run(0.5f);
  Tap("TutorialEquipment/btnPickSkip");
  WaitUntilGone("TutorialEquipment");
  EXPECT_TRUE(IsDone());
}

}  // namespace
