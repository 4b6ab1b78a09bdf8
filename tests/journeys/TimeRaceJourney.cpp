#include <optional>

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "lobby/timerace/PanelPopupReset.h"
#include "lobby/timerace/PanelPopupTimeRaceResult.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/phases/PhaseManager.h"
#include "play/shooting/ShooterManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/RaceServer.h"
#include "support/game/VersusDriver.h"

namespace {

constexpr int kStages = 5;
constexpr int kBest = -1;  // the most that the aimed target gives

class TimeRaceJourney : public VersusDriver {
 protected:
  // Five stages on the first saga stage's field, each cleared by 25 points with 4 arrows.
  void EnterTheTimeRace() {
    SignInAndReachLobby();
    ShortenTheSeason();
    EnterTheMap();
  }
  void ShortenTheSeason() {
    TestTables::Edit<TableHeader_ChallengePreset>(RaceServer::kPreset,
                                                  [](auto& preset) { preset.ChallengeIds = "1,2,3,4,5"; });
    const int field = TableManager::GetData<TableHeader_ChallengeSagaData>(1)->FieldID;
    for (int stage = 1; stage <= kStages; ++stage) {
      TestTables::Edit<TableHeader_ChallengeData>(stage, [field](auto& row) {
        row.FieldID = field;
        row.ConstraintType = Enum_ConstraintType::Count;
        row.ConstraintValue = 4;
        row.ClearConditionValue1 = 25;
      });
    }
  }
  void EnterTheMap() {
    race.emplace(server->peer);
    Run(11);  // the lobby asked for the seasons before this server was there to answer
    PhaseManager::Required().ChangePhase(CommonDefines::Phase::StageSelect);
    WaitFor("PanelPopupTimeAttackNoti/btnOk");
    Tap("PanelPopupTimeAttackNoti/btnOk");
    WaitUntilGone("PanelPopupTimeAttackNoti");
  }

  void OpenStage(int index) {
    Tap(Format("PanelChallengeTimeAttack/wrapContent/{0}", index));
    WaitFor("PanelPopupTimeAttackInfo/btnStart");
    Run(0.5f);
    TakePicture("PanelPopupTimeAttackInfo");
  }
  void Start() {
    Tap("PanelPopupTimeAttackInfo/btnStart");
    PlayToTheResult();
  }
  void PlayToTheResult(int points = 10) {
    WaitForPhase(CommonDefines::Phase::Play);
    ASSERT_TRUE(RunUntil(
        [&] {
          // A failure offers a last chance, which the player turns down.
          if (IsShown("PanelPopupLastItem/btnClose")) Tap("PanelPopupLastItem/btnClose");
          if (Match().GetState() == GameState::WaitForShot) points == kBest ? ShootTheBest() : Shoot(points);
          return IsShown("PanelPopupTimeRaceResult/btnMenu") || IsShown("PanelPopupTimeRaceResult/btnFinish");
        },
        180));
    TurnDownOffers();
  }
  // As a player does: at the standing target that gives the most, at its best ring. A field of fruit has no ring
  // of ten, and a hoop is worth less than the target behind it.
  void ShootTheBest() {
    const TargetObject* best = nullptr;
    int bestPoints = 0;
    for (const auto& target : FieldManager::Required().Targets()) {
      if (!target->IsActivated()) continue;
      int lowest = 0, highest = 0;
      target->GetScoreRange(lowest, highest);
      if (!best || highest > bestPoints) best = target.get(), bestPoints = highest;
    }
    if (!best) return;  // the next target is still on its way
    const auto aim = FieldManager::Required().CalcRandomPos(best->ID(), bestPoints, Player::kNoDistance, false);
    EventManager::ExecutePullEvent(Me().SessionID, true);
    ShooterManager::Required().GetShooter(UserManager::LocalPlayer())->SetAIShoot(aim.value());
    WaitForState(GameState::ShootEnd);
    Step();
  }
  // A hot deal may come up over the result; the player closes it.
  void TurnDownOffers() {
    Run(1);
    for (const char* offer : {"PanelPopupSpecialOffer/btnClose", "PanelPopupSpecialOfferMulti/btnClose"}) {
      if (IsShown(offer)) Tap(offer);
    }
    Run(1);
  }

  std::optional<RaceServer> race;
};

TEST_F(TimeRaceJourney, ASeasonRunsFromTheFirstStageToTheClearNoticeThroughAFailure) {
  EnterTheTimeRace();
  OpenStage(0);
  Start();
  EXPECT_TRUE(IsShown("PanelPopupTimeRaceResult/btnNext"));
  for (int stage = 2; stage <= kStages; ++stage) {
    Tap("PanelPopupTimeRaceResult/btnNext");
    WaitFor("PanelPopupTimeAttackInfo/btnStart");
    EXPECT_EQ(TextOf("PanelPopupTimeAttackInfo/labelStage"), std::to_string(stage));
    if (stage == 3) {
      Tap("PanelPopupTimeAttackInfo/btnStart");
      PlayToTheResult(kMiss);
      EXPECT_TRUE(IsShown("PanelPopupTimeRaceResult/btnRetry"));
      EXPECT_FALSE(IsShown("PanelPopupTimeRaceResult/btnNext"));
      Tap("PanelPopupTimeRaceResult/btnRetry");
      PlayToTheResult();
    } else {
      Start();
    }
  }
  EXPECT_TRUE(IsShown("PanelPopupTimeRaceResult/objAllClear"));
  Tap("PanelPopupTimeRaceResult/btnFinish");
  WaitFor("PanelPopupTimeAttackClear/btnOk");
  Run(1);
  TakePicture("PanelPopupTimeAttackClear");
  const std::string record = TextOf("PanelPopupTimeAttackClear/labelRecord");
  EXPECT_TRUE(record.ends_with("s")) << record;
  Tap("PanelPopupTimeAttackClear/btnOk");
  WaitUntilGone("PanelPopupTimeAttackClear");

  // The first form of the notice, which no screen opens, tells the same time in all its units.
  UIPopupPanelManager::PlayPopup(&Panel("PanelPopupChallengeClear"));
  WaitFor("PanelPopupChallengeClear/btnOk");
  Run(1);
  TakePicture("PanelPopupChallengeClear");
  EXPECT_TRUE(TextOf("PanelPopupChallengeClear/labelRecord").starts_with("Your record is 0d 0h ")) << record;
}

// The popup must not keep the way on of the stage before, which the server has not granted.
TEST_F(TimeRaceJourney, AnEndTheServerRefusesOnlyLeadsBackToTheMap) {
  EnterTheTimeRace();
  OpenStage(0);
  Start();
  Tap("PanelPopupTimeRaceResult/btnNext");
  WaitFor("PanelPopupTimeAttackInfo/btnStart");
  race->endError = ErrCode::SingleStartFail;
  Start();
  for (const char* hidden : {"btnNext", "btnRetry", "btnFinish", "objClear", "objFail", "objNotClear"}) {
    EXPECT_FALSE(IsShown(Format("PanelPopupTimeRaceResult/{0}", hidden))) << hidden;
  }
  Tap("PanelPopupTimeRaceResult/btnMenu");
  WaitFor("PanelChallengeTimeAttack/btnRanking");
}

// The season ends while the stage is played: the player is told, and every way on leads back to the map.
TEST_F(TimeRaceJourney, ASeasonThatEndsDuringTheStageLeadsBackToTheMap) {
  EnterTheTimeRace();
  OpenStage(0);
  race->endError = ErrCode::RankProperty_period_Changed;
  Tap("PanelPopupTimeAttackInfo/btnStart");
  WaitForPhase(CommonDefines::Phase::Play);
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Match().GetState() == GameState::WaitForShot) Shoot(10);
        return IsShown("PanelPopupMessage/btnTitleOk");
      },
      180));
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitle"), "New Season");
  Tap("PanelPopupMessage/btnTitleOk");
  TurnDownOffers();
  // The clear still stands, but the season it counted for is over: the result stays in front, with no map over it,
  // and Next only leads back to the map.
  EXPECT_EQ(UIPopupPanelManager::CurrentMainPopupPanel(), &Panel<PanelPopupTimeRaceResult>("PanelPopupTimeRaceResult"));
  EXPECT_FALSE(IsShown("PanelChallengeTimeAttack"));
  ASSERT_TRUE(CanTap("PanelPopupTimeRaceResult/btnNext"));
  TakePicture("PanelPopupTimeRaceResult-newSeason");
  Tap("PanelPopupTimeRaceResult/btnNext");
  WaitUntilGone("PanelPopupTimeRaceResult");
  WaitFor("PanelChallengeTimeAttack/btnRanking");
  Run(1);
  EXPECT_FALSE(IsShown("PanelPopupTimeAttackInfo"));
}

TEST_F(TimeRaceJourney, ANewSeasonAtTheStartOfALaterStageSaysSo) {
  EnterTheTimeRace();
  OpenStage(0);
  Start();
  Tap("PanelPopupTimeRaceResult/btnNext");
  WaitFor("PanelPopupTimeAttackInfo/btnStart");
  race->changesSeason = true;
  Tap("PanelPopupTimeAttackInfo/btnStart");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitle"), "New Season");
}

// A retry that the new season refuses has nothing left to offer: the result goes, and the map stands alone.
TEST_F(TimeRaceJourney, ARetryThatTheNewSeasonRefusesLeavesOnlyTheMap) {
  EnterTheTimeRace();
  OpenStage(0);
  Start();
  Tap("PanelPopupTimeRaceResult/btnNext");
  WaitFor("PanelPopupTimeAttackInfo/btnStart");
  Tap("PanelPopupTimeAttackInfo/btnStart");
  PlayToTheResult(kMiss);
  race->changesSeason = true;
  Tap("PanelPopupTimeRaceResult/btnRetry");
  WaitFor("PanelPopupMessage/btnTitleOk");
  Tap("PanelPopupMessage/btnTitleOk");
  WaitFor("PanelChallengeTimeAttack/btnRanking");
  WaitUntilGone("PanelPopupTimeRaceResult");
  EXPECT_EQ(UIPopupPanelManager::CurrentMainPopupPanel(), &Panel("PanelChallengeTimeAttack"));
}

TEST_F(TimeRaceJourney, AResetIsBoughtWithChipsAndClearsTheRun) {
  EnterTheTimeRace();
  OpenStage(0);
  Start();
  Tap("PanelPopupTimeRaceResult/btnMenu");
  WaitFor("PanelChallengeTimeAttack/btnRanking");
  Tap("PanelChallengeTimeAttack/btnRanking");
  WaitFor("PanelPopupRankingChallenge/btnReset");
  Tap("PanelPopupRankingChallenge/btnReset");
  WaitFor("PanelPopupReset/btnOk");
  const std::int64_t chips = Me().GetDisplayChipValue();
  // An answer for the reset that failed, or one for another product, completes nothing.
  auto& reset = Panel<PanelPopupReset>("PanelPopupReset");
  reset.OnPurchaseItemResult({.shopID = PanelPopupReset::GetStoreID(), .errCode = ErrCode::SingleStartFail});
  reset.OnPurchaseItemResult({.shopID = 2001});
  EXPECT_TRUE(IsShown("PanelPopupReset/objReset"));
  Tap("PanelPopupReset/btnOk");
  WaitFor("PanelPopupReset/btnCompleteOk");
  EXPECT_EQ(Me().GetDisplayChipValue(), chips - 500);
  Run(1);
  TakePicture("PanelPopupReset-complete");
  Tap("PanelPopupReset/btnCompleteOk");
  WaitUntilGone("PanelPopupRankingChallenge");
}

// The season as shipped: every one of its fifteen stages loads on its own field and can be cleared.
TEST_F(TimeRaceJourney, EveryShippedStageLoadsAndIsCleared) {
  SignInAndReachLobby();
  EnterTheMap();
  OpenStage(0);
  Tap("PanelPopupTimeAttackInfo/btnStart");
  PlayToTheResult(kBest);
  const int stages = static_cast<int>(TableManager::GetRows<TableHeader_ChallengeData>().size());
  ASSERT_EQ(stages, 15);
  for (int stage = 2; stage <= stages; ++stage) {
    ASSERT_TRUE(IsShown("PanelPopupTimeRaceResult/btnNext")) << "stage " << stage - 1 << " is not cleared";
    Tap("PanelPopupTimeRaceResult/btnNext");
    WaitFor("PanelPopupTimeAttackInfo/btnStart");
    ASSERT_EQ(TextOf("PanelPopupTimeAttackInfo/labelStage"), std::to_string(stage));
    Tap("PanelPopupTimeAttackInfo/btnStart");
    PlayToTheResult(kBest);
  }
  EXPECT_TRUE(IsShown("PanelPopupTimeRaceResult/btnFinish"));
}

}  // namespace
