#include <gmock/gmock.h>

#include <optional>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "core/tables/StageRows.h"
#include "engine/input/Screen.h"
#include "engine/widgets/ScreenAudit.h"
#include "engine/widgets/Widget.h"
#include "lobby/timerace/PanelChallengeTimeAttack.h"
#include "lobby/timerace/UIObjectChallengeTimeAttack.h"
#include "play/phases/PhaseManager.h"
#include "support/core/TestTables.h"
#include "support/game/RaceServer.h"
#include "support/game/VersusDriver.h"

namespace {

using CommonDefines::Phase;

class PanelChallengeTimeAttackTest : public VersusDriver {
 protected:
  void SetUp() override {
    SignInAndReachLobby();
    race.emplace(server->peer);
    Run(11);  // the lobby asked for the seasons before this server was there to answer
  }

  // Into the map from the hub, as the time-race phase does; true when the season notice came up over it.
  bool EnterTheMap() {
    PhaseManager::Required().ChangePhase(Phase::StageSelect);
    WaitFor("PanelChallengeTimeAttack/btnRanking");
    Run(1);
    const bool noticed = IsShown("PanelPopupTimeAttackNoti/btnOk");
    if (noticed) {
      Tap("PanelPopupTimeAttackNoti/btnOk");
      WaitUntilGone("PanelPopupTimeAttackNoti");
    }
    return noticed;
  }
  void LeaveTheMap() {
    PhaseManager::Required().ChangePhase(Phase::SingleSelect);
    WaitFor("PanelSingleSelect/btnRanking");
  }
  static void NoticeShownAgo(std::int64_t ticks) {
    Preferences::SetString(PanelChallengeTimeAttack::kNoticeKey, ToText(Clock::Now().Ticks() - ticks));
  }

  std::optional<RaceServer> race;
};

// At most once per day of the device's clock; a time in the future holds it back for a day after that time.
TEST_F(PanelChallengeTimeAttackTest, TheSeasonNoticeComesOnceADay) {
  constexpr std::int64_t kHour = PanelChallengeTimeAttack::kNoticeInterval / 24;
  EXPECT_TRUE(EnterTheMap());
  EXPECT_EQ(Preferences::GetString(PanelChallengeTimeAttack::kVisitedKey), "true");
  LeaveTheMap();
  EXPECT_FALSE(EnterTheMap());
  LeaveTheMap();
  NoticeShownAgo(25 * kHour);
  EXPECT_TRUE(EnterTheMap());
  LeaveTheMap();
  NoticeShownAgo(-2 * kHour);
  EXPECT_FALSE(EnterTheMap());
}

// Without any medal only the first stage is open; a tap on a locked one opens nothing.
TEST_F(PanelChallengeTimeAttackTest, OnlyTheOpenStageOpensItsPopup) {
  EnterTheMap();
  EXPECT_TRUE(IsShown("PanelChallengeTimeAttack/wrapContent/0/objEnable"));
  EXPECT_TRUE(IsShown("PanelChallengeTimeAttack/wrapContent/1/objLock"));
  Tap("PanelChallengeTimeAttack/wrapContent/1");
  Run(1);
  EXPECT_FALSE(IsShown("PanelPopupTimeAttackInfo"));
  Tap("PanelChallengeTimeAttack/wrapContent/0");
  WaitFor("PanelPopupTimeAttackInfo/btnStart");
  EXPECT_EQ(TextOf("PanelPopupTimeAttackInfo/labelStage"), "1");
  EXPECT_EQ(Preferences::GetInt(UIObjectChallengeTimeAttack::kChosenStageKey), 0);
}

// On a 9:21 screen the band of stages grows as a whole rather than staying a thin strip, and its cells still take
// taps.
TEST_F(PanelChallengeTimeAttackTest, OnATallScreenTheBandOfStagesGrowsAsAWhole) {
  Screen::Resize(720, 1680);
  EnterTheMap();
  EXPECT_FLOAT_EQ(Shown("PanelChallengeTimeAttack/wrapContent/0").LocalScale().x, 1.3f);
  const auto at = [&](std::string_view cell) { return Shown(cell).LocalPosition(); };
  EXPECT_FLOAT_EQ(at("PanelChallengeTimeAttack/wrapContent/1").x - at("PanelChallengeTimeAttack/wrapContent/0").x, 195)
      << "the cells stand apart at their size";
  EXPECT_FLOAT_EQ(Shown("PanelChallengeTimeAttack/objScrollView").GetComponent<Widget>()->Height(), 203);
  EXPECT_THAT(ScreenAudit::Findings(), testing::IsEmpty());
  Tap("PanelChallengeTimeAttack/wrapContent/0");
  WaitFor("PanelPopupTimeAttackInfo/btnStart");
  Screen::Resize(720, 1280);
}

// On a wide screen a season short enough to fit its band stands in the middle of it, under the record, rather than
// against its left end.
TEST_F(PanelChallengeTimeAttackTest, OnAWideScreenAShortSeasonStandsInTheMiddleOfItsBand) {
  TestTables::Edit<TableHeader_ChallengePreset>(RaceServer::kPreset,
                                                [](auto& preset) { preset.ChallengeIds = "1,2,3"; });
  Screen::Resize(960, 1280);
  EnterTheMap();
  Run(0.5f);
  const float middle =
      (PointOf("PanelChallengeTimeAttack/wrapContent/0").x + PointOf("PanelChallengeTimeAttack/wrapContent/2").x) / 2;
  EXPECT_NEAR(middle, PointOf("PanelChallengeTimeAttack/record").x, 1);
  Screen::Resize(720, 1280);
}

}  // namespace
