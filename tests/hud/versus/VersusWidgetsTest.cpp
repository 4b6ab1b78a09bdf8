/*
 * Checks four versus HUD widgets on their own. Each test starts an empty scene, spawns a layout
 * from a tag or inline markup, calls the widget's component directly and reads the outcome from
 * child objects, label texts or return values. The inputs are therefore the literals in the test,
 * with no match played to produce them.
 */
#include <string>
#include <string_view>

#include "core/account/PlayerMatchState.h"
#include "engine/widgets/Label.h"
#include "hud/versus/UIObjectMatchScoreBoard.h"
#include "hud/versus/UIObjectRoundScoreProfile.h"
#include "hud/versus/UIObjectRushRoundScoreBoard.h"
#include "hud/versus/UIObjectShootOffEff.h"
#include "support/game/GameDriver.h"

namespace {

// The versus widgets alone, as their layouts build them.
class VersusWidgetsTest : public GameDriver {
 protected:
  // Neither lookup is checked for null, so the name must belong to a descendant that carries a
  // Label.
  static std::string LabelIn(const SceneObject& root, std::string_view name) {
    return root.FindDescendant(name)->GetComponent<Label>()->GetText();
  }
};

TEST_F(VersusWidgetsTest, AWinMarkShowsOnlyWhereTheBoardHasOne) {
  StartEmpty();
  // The same call runs on a board with a third mark and on one without, so asking for mark 3 must
  // also do no harm where the layout stops at 2.
  for (const int marks : {3, 2}) {
    SceneObject& root = Spawn(marks == 3 ? R"(
      <Widget component="UIObjectMatchScoreBoard" scores="" objWins="w1 w2 w3" objRivalWins="r1 r2 r3">
        <Widget id="w1"/><Widget id="w2"/><Widget id="w3"/><Widget id="r1"/><Widget id="r2"/><Widget id="r3"/>
      </Widget>)"
                                         : R"(
      <Widget component="UIObjectMatchScoreBoard" scores="" objWins="w1 w2" objRivalWins="r1 r2">
        <Widget id="w1"/><Widget id="w2"/><Widget id="r1"/><Widget id="r2"/>
      </Widget>)");
    auto& board = *root.GetComponent<UIObjectMatchScoreBoard>();
    board.Clear();
    board.ShowWinMark(3, true);
    // With two marks the layout has no w3, so the left side below is false and equals marks == 3,
    // which is false too.
    const SceneObject* third = root.FindDescendant("w3");
    EXPECT_EQ(third && third->IsActiveSelf(), marks == 3) << marks;
    // Showing mark 3 lights that mark alone; it does not fill the row up to it.
    EXPECT_FALSE(root.FindDescendant("w1")->IsActiveSelf());
  }
}

TEST_F(VersusWidgetsTest, TheShootoffDisplayStartsAtNoughtAndIgnoresAShotWithoutADistance) {
  StartEmpty();
  SceneObject& root = Spawn("<VsSetProfile/>");
  auto& profile = *root.GetComponent<UIObjectRoundScoreProfile>();
  profile.SetPlayState(true);
  EXPECT_EQ(LabelIn(root, "shootoffLabel"), "0.00");
  profile.UpdateScore(PlayerMatchState::kNoDistance);
  EXPECT_EQ(LabelIn(root, "shootoffLabel"), "0.00");
  profile.PlayGainSetScoreAni(7, UIObjectRoundScoreProfile::GainState::GainTrophy);  // beyond the trophies
  profile.UpdateRound();
  EXPECT_EQ(LabelIn(root, "shootoffLabel"), "-");
  EXPECT_EQ(profile.Points(), "0");
}

TEST_F(VersusWidgetsTest, TheRushClockShowsWholeSeconds) {
  StartEmpty();
  SceneObject& root = Spawn("<VsRushBoard/>");
  auto& board = *root.GetComponent<UIObjectRushRoundScoreBoard>();
  // The fraction is cut off, not rounded: 9.7 shows as 9, never as 10.
  board.UpdateTimer(9.7f, 0.8f);
  EXPECT_EQ(LabelIn(root, "labelTimer"), "9");
}

TEST_F(VersusWidgetsTest, TheShootoffAnnouncementPlaysOnceUntilCleared) {
  StartEmpty();
  SceneObject& root = Spawn(R"(
    <Widget component="UIObjectShootOffEff" m_anictrl="self" targetBlink="" active="false"><Clip length="1.5"/></Widget>)");
  auto& announcement = *root.GetComponent<UIObjectShootOffEff>();
  EXPECT_FLOAT_EQ(announcement.Show(), 1.5f);
  // Show returns the clip's length when it starts the announcement and 0 while one is still
  // standing. Clear is what arms it again.
  EXPECT_FLOAT_EQ(announcement.Show(), 0);
  announcement.Clear();
  EXPECT_FLOAT_EQ(announcement.Show(), 1.5f);
}

}  // namespace
