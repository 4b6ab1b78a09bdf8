#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Localization.h"
#include "hud/common/PanelInGameCommon.h"
#include "hud/score/UIObjectScoreMoveEff.h"
#include "hud/stage/PanelInGameStage.h"
#include "support/core/TestTables.h"
#include "support/engine/Sheets.h"
#include "support/game/MatchDriver.h"

namespace {

class StageHudTest : public MatchDriver {};

// Medals whose scores lie close together stand apart on the gauge, in their order, the gold at its own place.
TEST(StageHudMedals, MedalsCloseTogetherAreSpreadApart) {
  const struct {
    std::vector<float> places, spread;
  } cases[] = {
      {{100, 200, 300}, {100, 200, 300}},  // far enough apart already
      {{250, 270, 300}, {200, 250, 300}},  // 25, 27 and 30 of 30 points
      {{300, 300, 300}, {200, 250, 300}},
      {{10, 30, 60}, {0, 50, 100}},  // too close to the start: pushed on from there
      {{}, {}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(PanelInGameStage::SpreadMedals(each.places, 50), each.spread);
  }
}

// The gauge is as long as the window is wide; a window that widens during the stage takes the medals along.
TEST_F(StageHudTest, TheMedalsKeepTheirPlacesOnAGaugeThatGrows) {
  OpenSaga();
  SetStage(Enum_ConstraintType::Count, 4, 30, 45, 60);
  PlayStage();
  const auto places = [&] {
    return Vec2(Shown("InGameStage/bronzeIcon").LocalPosition().x, Shown("InGameStage/goldIcon").LocalPosition().x);
  };
  const Vec2 before = places();
  const glm::ivec2 usual = Screen::RealSize();
  Screen::Resize(usual.x * 4 / 3, usual.y);  // 9:16 to 3:4: 240 units wider
  Step(2);
  const Vec2 after = places();
  Screen::Resize(usual.x, usual.y);
  EXPECT_NEAR(after.y - before.y, 240, 2);
  EXPECT_NEAR(after.x / after.y, before.x / before.y, 0.01f);  // each medal keeps its share of the gauge
}

// A stage of a kind the HUD does not know keeps the blocks it had; the strip of a bought offer starts over even with
// no offer left to name; the end of a stage can be waited for until its animation stops.
TEST_F(StageHudTest, TheBlocksTheOfferStripAndTheEndAnimationDoAsTheirCallersExpect) {
  OpenSaga();
  SetStage(Enum_ConstraintType::Time, 30, 50, 60, 70);
  PlayStage();
  auto& hud = Panel<PanelInGameCommon>("InGameStage");
  TestTables::Edit<TableHeader_ChallengeSagaData>(1, [](auto& stage) { stage.ConstraintType = Enum_ConstraintType{}; });
  hud.SetData(1, 4, 0, false);
  EXPECT_TRUE(IsShown("InGameStage/objTimer"));
  EXPECT_FALSE(IsShown("InGameStage/objArrow"));

  TestTables::Set<TableHeader_Store_New4>({});
  hud.ShowLastItem(Enum_ItemType::SinglePlayTimeCountAdd);
  EXPECT_TRUE(IsShown("InGameStage/objLastItem"));
  EXPECT_FALSE(IsShown("InGameStage/objLastItemTime"));
  EXPECT_FALSE(IsShown("InGameStage/objLastItemArrow"));

  const SequenceHandle end = hud.PlayFinishAnimation(true);
  EXPECT_TRUE(end.IsRunning());
  EXPECT_TRUE(RunUntil([&] { return !end.IsRunning(); }, 3));
}

TEST_F(StageHudTest, AScoreOfOneEndsARunOfTens) {
  OpenSaga();
  SetStage(Enum_ConstraintType::Count, 4, 50, 60, 70);
  PlayStage();
  std::vector<int> combos;
  for (const int points : {10, 10, 1, 10}) {
    Shoot(points);
    combos.push_back(Me().GetComboCount());
  }
  EXPECT_THAT(combos, testing::ElementsAre(1, 2, 0, 1));
}

TEST_F(StageHudTest, AMatchSetUpAgainWithoutShowingHearsEachEventOnce) {
  OpenSaga();
  SetStage(Enum_ConstraintType::Count, 4, 50, 60, 70);
  PlayStage();
  Panel<PanelInGameCommon>("InGameStage").SetData(1, 4, 0, false);  // as a match loaded but never shown leaves it
  Shoot(10);
  EXPECT_EQ(Me().GetComboCount(), 1);
}

TEST_F(StageHudTest, AnEmptyQuiverIsReplacedOnceAndItsCountSentOnce) {
  constexpr int kArrows = 501;  // the only arrows there are, so the empty quiver is put on again
  OpenSaga();
  TestTables::Edit<TableHeader_ItemBase>(kArrows, [](auto& arrows) { arrows.DefaultDurability = 10; });
  PlayStage();
  Me().AddItem(kArrows, 0);
  const int sent = CountLogged("Try Send BuyItem");
  const int equipped = CountLogged("Try Send EquipItem");

  // The answer to the change of arrows asks for the count again, from within.
  Panel<PanelInGameCommon>("InGameStage").SetArrowCount();
  EXPECT_EQ(CountLogged("Try Send BuyItem") - sent, 1);
  EXPECT_EQ(CountLogged("Try Send EquipItem") - equipped, 1);
  EXPECT_EQ(Me().GetEquipId(Enum_EquipType::Arrow), kArrows);
}

TEST_F(StageHudTest, AFailedItemUseLeavesTheItemButtonsWorking) {
  constexpr int kWindBreak = 2001;
  OpenSaga();
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;  // items are for those with an account
  Me().AddItem(kWindBreak, 2);
  const std::string effect = TableManager::GetData<TableHeader_ItemBase>(kWindBreak)->EffectID;
  TestTables::Edit<TableHeader_ItemBase>(kWindBreak, [](auto& item) { item.EffectID = ""; });
  PlayStage();

  ExpectError("Error");  // the match frame logs the refusal by its code's name alone
  Tap("InGameStage/btnItem1");
  EXPECT_TRUE(IsShown("InGameStage/btnItem1"));
  TestTables::Edit<TableHeader_ItemBase>(kWindBreak, [&](auto& item) { item.EffectID = effect; });
  Tap("InGameStage/btnItem1");
  EXPECT_FALSE(IsShown("InGameStage/btnItem1"));  // used for this turn
}

// Using an item in a stage shows its banner with twinkles and marks its slot, all drawn from the stage's own sheets:
// the common sheet of the menus would put 27 MB more on the card.
TEST_F(StageHudTest, UsingAnItemDrawsOnlyTheStagesOwnSheets) {
  constexpr int kWindBreak = 2001;
  OpenSaga();
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;
  Me().AddItem(kWindBreak, 2);
  PlayStage();
  drawsFrames = true;
  const size_t ownSheets =
      SheetBytes("HudMedalGold") + SheetBytes("HudScopeRing") + SheetBytes("HudButton") + SheetBytes("ComboSparkle");
  ASSERT_GT(SheetBytes("IconCheck"), ownSheets) << "the common sheet";

  Tap("InGameStage/btnItem1");
  Run(0.3f);
  ASSERT_TRUE(IsShown("InGameStage/objItemUseEffect"));
  constexpr size_t kGlyphsAndSmallPictures = size_t{2} << 20;
  EXPECT_LE(Graphics::PictureBytes(), ownSheets + kGlyphsAndSmallPictures);
}

TEST_F(StageHudTest, TheRefillNoticeSaysHowThePurchaseWent) {
  constexpr int kArrows = 501;
  constexpr int kRefill = 9501;
  const struct {
    CommonDefines::GameMode choice;
    std::string_view term;
  } cases[] = {
      {CommonDefines::GameMode::Offline, "Ingame_RechargeMsg8"},  // settled on the device
      {CommonDefines::GameMode::None, "Ingame_RechargeMsg1"},     // no account server to record it
  };
  for (const auto& each : cases) {
    OpenSaga();
    TestTables::Edit<TableHeader_ItemBase>(kArrows, [](auto& arrows) { arrows.DefaultDurability = 10; });
    TestTables::Put(TableHeader_Store_New4{.ID = kRefill, .ItemTableID = kArrows, .Chip = 10, .Amount = 20});
    GlobalData::Instance().game_mode2 = each.choice;
    Me().SetChip(100);
    Me().AddItem(kArrows, 4);
    PlayStage();
    AllowError("OnPurchaseItemResultError");

    Shoot(5);
    Tap("InGameStage/btnRechargeOk");
    EXPECT_EQ(TextOf("InGameStage/labelNoti"), Localization::Get(each.term)) << each.term;
    Restart();
  }
}

// The pause menu holds the stage's clock while it is open, and Resume lets it run on.
TEST_F(StageHudTest, PauseHoldsTheClockUntilResume) {
  OpenSaga();
  SetStage(Enum_ConstraintType::Time, 30, 50, 60, 70);
  PlayStage();
  Run(1.5f);
  Tap("InGameStage/btnPause");
  Run(1);  // it springs in, and is taken
  const std::string held = TextOf("InGameStage/labelTimer");
  Run(3);
  EXPECT_EQ(TextOf("InGameStage/labelTimer"), held);
  Tap("PanelPopupPause/btnResume");
  WaitUntilGone("PanelPopupPause");
  Run(2);
  EXPECT_NE(TextOf("InGameStage/labelTimer"), held);
}

// Points summed over several targets can exceed the numbers that have an effect of their own.
TEST_F(StageHudTest, AScoreBeyondTheEffectsStillFliesToTheBoard) {
  StartEmpty();
  SceneObject& root = Spawn(R"(
    <Widget component="UIObjectScoreMoveEff" sprScoreEff="number" transScoreEff="number" scoreEff="e0 e1 e2"
            timeOutEff="e0" comboEff="combo">
      <Sprite id="number" active="false"/>
      <Widget id="e0" component="UIObjectOnOffEff" objSelf="e0" aniSelf="e0"><Clip length="0.2"/></Widget>
      <Widget id="e1" component="UIObjectOnOffEff" objSelf="e1" aniSelf="e1"><Clip length="0.2"/></Widget>
      <Widget id="e2" component="UIObjectOnOffEff" objSelf="e2" aniSelf="e2" at="30 40"><Clip length="0.2"/></Widget>
      <Widget id="combo" component="UIObjectScoreEff" objSelf="combo" aniSelf="combo" objScoreLabel="combo">
        <Clip length="0.2"/>
      </Widget>
    </Widget>)");
  auto& effect = *root.GetComponent<UIObjectScoreMoveEff>();
  int landings = 0;
  effect.Init([&] { ++landings; });

  const Vec3 board{0.5f, 0.5f, 0};
  effect.PlayNoEffect(25, UIObjectScoreMoveEff::Argument::None, board);
  Run(0.5f);
  effect.Play(25, UIObjectScoreMoveEff::Argument::None, board);
  Run(0.5f);
  EXPECT_EQ(landings, 2);
}

}  // namespace
