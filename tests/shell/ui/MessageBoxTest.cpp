/*
 * Plays the game's popup boxes in an empty scene, presses their buttons or the back key and reads
 * what the callbacks wrote. Answers are appended to one string as "ok " or "cancel ", so a single
 * comparison shows which answer came, in what order and how often. The last test leaves the boxes
 * and checks that a screen lock changes its parts and restores them.
 */
#include "base/Clock.h"
#include "base/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/WidgetPanel.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMaintenance.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/boxes/PanelPopupNewVersion.h"
#include "shell/ui/locks/UIObjectConstraintCtrler.h"
#include "support/game/GameDriver.h"

namespace {

using enum CommonDefines::MessageType;

class Boxes : public GameDriver {
 protected:
  Boxes() { StartEmpty(); }

  PanelPopupMessage& Box() { return Panel<PanelPopupMessage>("PanelPopupMessage"); }
  void Play(std::string_view name = "PanelPopupMessage") {
    UIPopupPanelManager::PlayPopup(&Panel(name));
    // Gives the popup time to come in before a test taps it.
    Run(1);
  }
  PanelPopupMessage::Callback NoteAnswer() {
    return [this](bool isOk) { m_heard += isOk ? "ok " : "cancel "; };
  }

  std::string m_heard;
};

TEST_F(Boxes, TheBackKeyCancelsWhereItCanAndOtherwiseAgrees) {
  Box().SetData(OKCANCEL, "Leave the range?", "Your score in this stage will be lost.", NoteAnswer());
  Box().SetData(OKCANCEL, "Leave the range?", "Your score in this stage will be lost.",
                [this] { m_heard += "either "; });
  Play();
  PressBack();
  // A box with only an OK button has nothing to cancel, so the back key counts as agreement.
  Box().SetData(OK, "Repaired.", NoteAnswer());
  Play();
  PressBack();
  EXPECT_EQ(m_heard, "cancel either ok ");
}

TEST_F(Boxes, ACallbackCanAskAgain) {
  // The callback refills and replays the very box that is calling it. Were the box to drop its
  // callback or close itself after the call instead of before, the second question would be lost.
  Box().SetData(OK, "First", [this](bool) {
    Box().SetData(OKCANCEL, "Second", NoteAnswer());
    UIPopupPanelManager::PlayPopup(&Box());
  });
  Play();
  Tap("btnTitleNoneOk");
  EXPECT_EQ(m_heard, "");
  Tap("btnPlainYes");
  EXPECT_EQ(m_heard, "ok ");
}

// Replaces an unanswered question in two ways: while the box is still open, and after CloseAll
// took it away. One "ok " per tap shows that the button is wired exactly once and that the old
// action is gone.
TEST_F(Boxes, ABoxPlayedOverItselfKeepsItsButtonsAndNoOldAction) {
  PanelPopupMessage::ShowOk("Old", "Never answered", [this] { m_heard += "old "; });
  Box().SetData(OK, "New", NoteAnswer());
  Play();
  Tap("btnTitleNoneOk");

  PanelPopupMessage::ShowOk("Old", "Closed by a change of phase", [this] { m_heard += "old "; });
  UIPopupPanelManager::CloseAll(false);
  Box().SetData(OK, "New", NoteAnswer());
  Play();
  Tap("btnTitleNoneOk");
  EXPECT_EQ(m_heard, "ok ok ");
}

TEST_F(Boxes, MaintenanceShowsItsEndInLocalTimeUnlessItIsOver) {
  Clock::SetUtcOffset(TimeSpan::FromHours(-5));
  auto& notice = Panel<PanelPopupMaintenance>("PanelPopupMaintanence");
  // An end that has already passed opens nothing and answers at once with false, which is the
  // "cancel " at the start of m_heard.
  notice.Show(Clock::UtcNow().AddSeconds(-1), NoteAnswer());
  EXPECT_FALSE(notice.IsIn());
  notice.Show(DateTime(2026, 3, 5, 1, 30), NoteAnswer());
  Run(1);
  // 01:30 UTC less five hours is 20:30 of the day before, so the date has to move along with the
  // time.
  EXPECT_EQ(TextOf("labelRemainTime"), "2026-03-04 20:30");
  Tap("btnOffline");
  EXPECT_EQ(m_heard, "cancel ok ");
}

// "Later" stores no refusal, while the back key closes the request for good. Both openings are
// counted.
TEST_F(Boxes, OnlyLaterLeavesTheRatingRequestOpenForAnotherDay) {
  Play("PanelPopupRate");
  Tap("btnLater");
  EXPECT_FALSE(Preferences::HasKey("RateClose"));
  Play("PanelPopupRate");
  PressBack();
  EXPECT_EQ(Preferences::GetInt("RateOpenCnt"), 2);
  EXPECT_EQ(Preferences::GetString("RateClose"), "true");
}

// "Look for an update" of the ranking, as shipped: the store page needs an address that is not set.
TEST_F(Boxes, AnAddressThatIsNotSetSaysSo) {
  Panel<PanelPopupNewVersion>("PanelPopupNewVersion").SetData(Enum_RankingType::WinningChipsMyLeague);
  Play("PanelPopupNewVersion");
  Tap("btnDownload");
  EXPECT_EQ(TextOf("labelTitleNoneMessage"),
            "This page is on the web, and this copy of the game is not set up to reach it.");
}

TEST_F(Boxes, AConnectionNoticeLetsTouchesThrough) {
  PanelPopupMessage::ShowOk({}, "Hello", [this] { m_heard = "tapped"; });
  // Going offline and back leaves the notice standing over the box; the tap below must still reach
  // the button under it.
  PopupUI::Instance().NetworkOffline(true);
  PopupUI::Instance().NetworkOffline(false);
  Run(1);
  EXPECT_TRUE(IsShown("PanelPopUpFloating/anim"));
  Tap("btnTitleNoneOk");
  EXPECT_EQ(m_heard, "tapped");
  PopupUI::Instance().ClearNetworkStates();
  EXPECT_FALSE(IsShown("anim"));
}

TEST_F(Boxes, ALockChangesItsPartsOnceAndPutsThemBack) {
  SceneObject& screen = Spawn(R"(
    <UIObjectConstraintCtrler component="UIObjectConstraintData">
      <dataTargets command="ToneDown" target="icon"/><dataTargets command="OnOff" target="padlock"/>
      <dataTargets command="UpgradeDepth" target="exit"/>
      <WidgetPanel id="uiCollider" depth="20" active="false"/>
      <Widget id="icon" color="white/0.5"/><Node id="padlock" active="false"/><Node id="exit"/>
    </UIObjectConstraintCtrler>)",
                              Scenes::Find("UIRoot"));
  auto& lock = *screen.GetComponent<UIObjectConstraintCtrler>();
  const Widget& icon = *screen.FindChild("icon")->GetComponent<Widget>();
  // The predicate says at which levels the lock holds: 1 and 2 are locked, 5 is free.
  lock.Activate([](int level) { return level < 5; });
  lock.ExecuteConstraint(1);
  // A second locked level must change nothing. If the colour were saved again here, the toned-down
  // one would be taken for the original and put back later.
  lock.ExecuteConstraint(2);
  EXPECT_EQ(icon.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(screen.FindChild("padlock")->IsActiveSelf());
  // One above the 20 of uiCollider. The exit has no panel of its own, so the lock adds one and
  // takes it away on release.
  EXPECT_EQ(screen.FindChild("exit")->GetComponent<WidgetPanel>()->Depth(), 21);

  lock.ExecuteConstraint(5);
  Step();
  EXPECT_EQ(icon.GetColor(), (Color{1, 1, 1, 0.5f}));
  EXPECT_FALSE(screen.FindChild("padlock")->IsActiveSelf() || screen.FindChild("exit")->GetComponent<WidgetPanel>());
}

}  // namespace
