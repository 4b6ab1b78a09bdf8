/*
 * Plays a two-step tutorial overlay above a small screen and checks what each step changes: the
 * depth of the button it points at, its tip text, and the saved flag that marks the tutorial done.
 * The fixture spawns the screen, hands the overlay its target and opens it as a popup, so each
 * test begins on the first step. From there the steps go on by a tap, by SetNext or by the back
 * key.
 */
#include "hud/tutorial/PanelPopupEquipTutorial.h"

#include "core/LocalData.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Widget.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

// Two steps over a small equipment screen: the first lifts its buy button and names the item to buy.
constexpr std::string_view kScreen = R"(
<UIRoot>
  <Sprite id="btnBuy" sprite="ButtonGreen"><Label id="buyLabel" text="Buy" depth="2"/></Sprite>
  <WidgetPanel id="overlay" component="PanelPopupEquipTutorial" depth="5" selfPanel="self">
    <stepData objRoot="step1" btnNext="next1">
      <commandData command="UpdateDepth" argument="btnBuy"/>
      <commandData command="UpdateText" argument="StageMissionDesc0" target="tip1"/>
    </stepData>
    <stepData objRoot="step2" btnNext="next2" btnCancel="cancel2"/>
    <Node id="step1"><Label id="tip1"/><Sprite id="next1" sprite="ButtonGreen" component="Button" at="0 -300"/></Node>
    <Node id="step2">
      <Sprite id="next2" sprite="ButtonGreen" component="Button" at="0 -300"/>
      <Sprite id="cancel2" sprite="ButtonGreen" component="Button" at="0 300"/>
    </Node>
  </WidgetPanel>
</UIRoot>)";

class EquipTutorialTest : public GameDriver {
 protected:
  void SetUp() override {
    StartEmpty();
    // The first step's UpdateText command fills tip1 from this id: 1 gives the text of
    // Item_1_Name.
    TestTables::SetConfig("EquipTutoBuyEquipID", 1);
    SceneObject& root = Spawn(kScreen);
    m_overlay = root.GetComponentInChildren<PanelPopupEquipTutorial>(Include::Inactive);
    m_buy = root.FindDescendant("btnBuy");
    // The button stands beside the overlay, not under it, so it is handed over before the popup
    // plays its first step.
    m_overlay->SetData({m_buy.Get()});
    UIPopupPanelManager::PlayPopup(m_overlay);
    Step();
  }

  static bool IsDone() { return LocalData::LoadBool(LocalData::DataType::TutorialEquipComplete); }

  Ref<PanelPopupEquipTutorial> m_overlay;
  Ref<SceneObject> m_buy;
};

TEST_F(EquipTutorialTest, AStepLiftsItsTargetAboveTheOverlayAndTheNextPutsItBack) {
  EXPECT_TRUE(IsShown("step1"));
  // The overlay lies at depth 5, so the button goes from 0 to 6 and its label from 2 to 8, still
  // two above it.
  EXPECT_EQ(m_buy->GetComponent<Widget>()->Depth(), 6);
  EXPECT_EQ(m_buy->FindDescendant("buyLabel")->GetComponent<Widget>()->Depth(), 8) << "lifted by the same amount";
  EXPECT_EQ(TextOf("tip1"), Localization::Get("Item_1_Name"));

  Tap("next1");
  EXPECT_TRUE(IsShown("step2"));
  EXPECT_FALSE(IsShown("step1"));
  EXPECT_EQ(m_buy->GetComponent<Widget>()->Depth(), 0);
  EXPECT_EQ(m_buy->FindDescendant("buyLabel")->GetComponent<Widget>()->Depth(), 2);
  EXPECT_FALSE(IsDone());

  m_overlay->SetNext();  // nothing follows the last step
  // Steps count from 0, so 1 is still the second step.
  EXPECT_EQ(m_overlay->StepIndex(), 1);
  Tap("next2");
  EXPECT_TRUE(IsDone());
  EXPECT_FALSE(m_overlay->IsIn());
}

TEST_F(EquipTutorialTest, TheBackKeyCancelsOnlyWhereAStepOffersIt) {
  PressBack();
  Step();
  EXPECT_TRUE(m_overlay->IsIn()) << "the first step has no cancel button";
  // The second step names cancel2 as its btnCancel, and cancelling there also saves the tutorial
  // as complete.
  m_overlay->SetNext();
  PressBack();
  Step();
  EXPECT_TRUE(IsDone());
  EXPECT_FALSE(m_overlay->IsIn());
}

}  // namespace
