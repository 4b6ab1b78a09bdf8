/*
 * Tests the popups that announce a new level, a new mode or new items, and the one that replays a
 * tutorial. PopupDriver opens them alone or over a result panel. LevelupPopupsTest fills the table
 * of mode levels itself, while SignedInPopupsTest signs in to a test account server and works on
 * the shipped items, whose levels it edits. Popups are opened first and given their data
 * afterwards, through the reference that the helpers return.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/ports/ABTestPort.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/PanelPopupLevelupUnlock.h"
#include "lobby/menus/PanelPopupTutorialSelect.h"
#include "lobby/menus/PanelPopupUnlock.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

using enum Enum_GameMode_Type;

// Shows a popup by name, as the screens do, and lets it come in.
class PopupDriver : public GameDriver {
 protected:
  template <class T = UIPopupPanel>
  T& Open(const std::string& name) {
    T& popup = Panel<T>(name);
    UIPopupPanelManager::PlayPopup(&popup);
    Run(1);
    return popup;
  }
  // A level-up hides the result under it, as after a stage, and stands on the dimmed range.
  template <class T = UIPopupPanel>
  T& OpenOverTheResult(const std::string& name) {
    // A bare panel made on the spot is enough here, as the popup only needs something to cover.
    Resources::Add("UI/Result.xml", R"(<WidgetPanel component="UIPopupPanel"><Sprite sprite="Fill"/></WidgetPanel>)");
    UIPopupPanelManager::PlayPopup(&Panel("Result"));
    T& popup = Panel<T>(name);
    UIPopupPanelManager::PlayPopup(&popup, true);
    Run(1);
    // Confirms that the panel below was really hidden and the backdrop brought in, before the test
    // goes on.
    EXPECT_TRUE(Panel("PanelHiddenBackdrop").IsIn());
    return popup;
  }
};

class LevelupPopupsTest : public PopupDriver {
 protected:
  LevelupPopupsTest() { StartEmpty(); }
};

TEST_F(LevelupPopupsTest, OkAnnouncesEachModeThatTheRiseOpened) {
  // The rise goes from level 4, given to SetData, to level 7. Rush is announced for its row at 5,
  // since the one at 4 was reached before, and Bingo for its row at 7.
  TestTables::Set<TableHeader_ModeUnlockLevel_New2>(
      {{1, Rush, 4}, {2, Rush, 5}, {3, Bingo, 7}, {4, Timeattack, 8}, {5, Challenge, 6}});
  UserManager::LocalPlayer()->Level = 7;
  OpenOverTheResult<PanelPopupLevelup>("PanelPopupLevelup").SetData(4);
  Tap("PanelPopupLevelup/btnOk");
  Run(1);
  EXPECT_TRUE(IsShown("PanelPopupUnlockRush"));
  EXPECT_TRUE(IsShown("PanelPopupUnlockBingo"));
  EXPECT_FALSE(IsShown("PanelPopupUnlockTimeRace")) << "level 8 is still ahead";
  EXPECT_FALSE(IsShown("PanelPopupUnlockSaga")) << "the saga has no lock outside its test";
  EXPECT_FALSE(IsShown("PanelPopupLevelup"));
  // The popup has to carry its mode, because its play button acts on it.
  EXPECT_EQ(Panel<PanelPopupUnlock>("PanelPopupUnlockBingo").m_gameMode, Bingo);
}

TEST_F(LevelupPopupsTest, TheSagaIsAnnouncedOnlyInItsLockTest) {
  // Switches the saga's lock on; without it the Challenge row is passed over, as in the test
  // above.
  PerRun<ABTestPort>().IsChallengeLockTest = [] { return true; };
  TestTables::Set<TableHeader_ModeUnlockLevel_New2>({{1, Challenge, 3}, {2, Timeattack, 3}});
  UserManager::LocalPlayer()->Level = 3;
  // A rise from 2 to 3 reaches both rows at once, so two popups lie on each other and have to be
  // closed from the top.
  Open<PanelPopupLevelup>("PanelPopupLevelup").SetData(2);
  Tap("PanelPopupLevelup/btnOk");
  WaitFor("PanelPopupUnlockSaga");
  Run(1);
  Tap("PanelPopupUnlockTimeRace/btnClose");  // the later row is on top
  WaitUntilGone("PanelPopupUnlockTimeRace");
  Tap("PanelPopupUnlockSaga/btnClose");
}

class SignedInPopupsTest : public PopupDriver {
 protected:
  void SetUp() override {
    // Stored before the sign-in, so that the player arrives at the single select screen and not in
    // the first lesson.
    server.SetTutorialStep(1);
    StartSignedIn();
    WaitFor("PanelSingleSelect");
  }

  static bool IsReplaying() { return PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::Tutorial); }

  // The first saga stage unlocks these shipped items. The wind break and the zoom are sold by two shop rows each.
  static void UnlockItems(std::initializer_list<int> ids) {
    for (const auto& item : TableManager::GetRows<TableHeader_ItemBase>()) {
      // The chosen items need level 1 and all others level 5, so clearing the first stage opens
      // the chosen ones alone.
      const bool isChosen = std::ranges::count(ids, item->ID) > 0;
      TestTables::Edit<TableHeader_ItemBase>(item->ID, [&](auto& row) { row.RequiredLevel = isChosen ? 1 : 5; });
    }
    GlobalData& global = GlobalData::Instance();
    // The order matters: the unlock list is taken while no stage is cleared, and only then is the
    // first stage recorded as cleared. The difference between the two is what the popup has to
    // show. With the first stage already in the record when the list is taken, nothing would be
    // new.
    global.SaveSagaDataInLocal({.sagadata = "0,0"});
    global.SetUnlockItemList();
    global.SaveSagaDataInLocal({.sagadata = "1,0"});
  }

  // Reads the places from left to right in slot order; a slot that should be filled has to be
  // showing.
  std::vector<float> SlotXs(int shown) {
    std::vector<float> xs;
    for (int i = 0; i < shown; ++i) xs.push_back(Shown(Format("objIcon[{0}]", i)).LocalPosition().x);
    return xs;
  }

  static constexpr int kWindBreak = 2001;
  static constexpr int kZoom = 2002;
  static constexpr int kHearts = 3001;
  static constexpr int kArrows = 4001;

  TestAccountServer server;
};

TEST_F(SignedInPopupsTest, AChoiceStartsTheReplayOnceTheFieldIsThere) {
  Open("PanelPopupTutorial");
  Tap("PanelPopupTutorial/btnMulti");
  EXPECT_EQ(Panel<PanelPopupTutorialSelect>("PanelPopupTutorial").Target(), CommonDefines::TutorialType::MultiTouch);
  // The replay does not begin with the tap itself, so it is given up to two seconds.
  EXPECT_TRUE(RunUntil(IsReplaying, 2));
}

TEST_F(SignedInPopupsTest, ClosingTheChoiceCallsOffTheReplay) {
  Open("PanelPopupTutorial");
  SceneObject& choice = Shown("PanelPopupTutorial/btnDefault");
  // The handler is called directly, so that nothing runs between the choice and the closing.
  TouchArea::Of(choice).onClick(choice);  // and closed before the replay begins
  Panel("PanelPopupTutorial").Out();
  // Leaves time for a replay that was not called off to show itself.
  Run(1);
  EXPECT_FALSE(IsReplaying()) << "no change of phase after the popup has closed";
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::SingleSelect));
}

TEST_F(SignedInPopupsTest, PlayLeadsToTheLobbyOnlyForAKnownMode) {
  auto& popup = Open<PanelPopupUnlock>("PanelPopupUnlockRush");
  // Max stands for no mode, so the button must leave the popup open.
  popup.SetData(Max);
  Tap("PanelPopupUnlockRush/btnPlay");
  EXPECT_TRUE(IsShown("PanelPopupUnlockRush")) << "a mode outside the four does nothing";
  popup.SetData(Rush);
  // Another mode is set beforehand, so that the change to None can be seen.
  GlobalData::Instance().game_mode = CommonDefines::GameMode::Saga;
  Tap("PanelPopupUnlockRush/btnPlay");
  EXPECT_EQ(GlobalData::Instance().game_mode, CommonDefines::GameMode::None);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::MainMenu));
}

TEST_F(SignedInPopupsTest, UnlockedItemsFillTheSlotsFromTheMiddle) {
  UnlockItems({kHearts, kArrows});
  Open("PanelPopupLevelupUnlock");
  // Slots stand 138 apart around zero: two sit at -69 and 69, one at 0, three at -138, 0 and 138.
  EXPECT_THAT(SlotXs(2), testing::ElementsAre(-69, 69));
  EXPECT_FALSE(IsShown("objIcon[2]"));
  // The popup is closed fully before the items change, so that the next opening lays out its slots
  // anew.
  Panel("PanelPopupLevelupUnlock").Out();
  Run(1);

  UnlockItems({kHearts});
  Open("PanelPopupLevelupUnlock");
  EXPECT_THAT(SlotXs(1), testing::ElementsAre(0));
  Panel("PanelPopupLevelupUnlock").Out();
  Run(1);

  // Comes after a single item on purpose: slots moved for fewer items must find their way back to
  // the wide spread.
  UnlockItems({kWindBreak, kHearts, kArrows});
  Open("PanelPopupLevelupUnlock");
  EXPECT_THAT(SlotXs(3), testing::ElementsAre(-138, 0, 138)) << "three filled slots, spread again";
}

TEST_F(SignedInPopupsTest, AnItemSoldTwiceCannotOverrunTheSlots) {
  // Two items with two shop rows each make four rows for three slots.
  UnlockItems({kWindBreak, kZoom});
  auto& popup = OpenOverTheResult<PanelPopupLevelupUnlock>("PanelPopupLevelupUnlock");
  auto texture = Texture::Blank(4, 4);
  for (const char* name : {"WindBreak", "Zoom"}) {
    // One texture serves both icons and is renamed before each call.
    texture->name = name;
    // Icons are also delivered by hand, after the popup has filled its slots; these must neither
    // add a slot nor move one.
    popup.OnSetIcon(false, texture, name);
  }
  EXPECT_THAT(SlotXs(3), testing::ElementsAre(-138, 0, 138));
}

}  // namespace
