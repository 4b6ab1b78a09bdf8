// The game side of the damaged-install check: the whole game, headless, playing the first three stages offline from
// whatever content lies beside it. Its environment: INSTALL_HOME (the home) and INSTALL_JOURNAL (the descriptor it
// reports on). The lines it writes: "played" when the third result shows, "box <message>" when the game tells the
// player that it cannot go on (in a box of the system's, or its own box for errors), "trouble <what>" when a step
// did not come within its time.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Device.h"
#include "support/game/ArcheryDriver.h"

namespace {

constexpr int kStages = 3;
constexpr float kBelowThePin = 25;  // pixels: the player's pin covers the top of the current stage

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

class InstallPlayer : public ArcheryDriver {
 protected:
  InstallPlayer() : m_journal(std::stoi(Variable("INSTALL_JOURNAL"))) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const std::filesystem::path home = Variable("INSTALL_HOME");
    for (const char* folder : {"data", "config", "cache"}) {
      m_home.SetVariable(Format("XDG_{0}_HOME", Text::ToUpper(folder)), home / folder);
    }
    AllowError("");  // a damaged file is the point; its error lines go to the log
    Device::Current().alert += [this](std::string_view, std::string_view message) {
      Say(Format("box {0}", Text::Replace(message, "\n", " ")));
      std::_Exit(0);
    };
    Log::SetPrintLevel(Log::Level::Error);
  }

  void Say(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    if (write(m_journal, text.data(), text.size()) < 0) std::_Exit(EXIT_FAILURE);
  }

  void OpenStage(int stage) {
    for (int tries = 0; tries < 6 && !IsShown("PanelPopupStageInfo/btnStart"); ++tries) {
      Run(0.5f);
      TapAt(PointOf(Format("PanelSagaSelect/trail/{0}/btnChallenge", stage)) - Vec2(0, kBelowThePin));
      (void)RunUntil([this] { return IsShown("PanelPopupStageInfo/btnStart"); }, 2);
    }
    WaitFor("PanelPopupStageInfo/btnStart");
  }

  void PlayToTheResult(int stage) {
    Tap("PanelPopupStageInfo/btnStart");
    const bool isDone = ShootAtCentreUntil(
        [this] {
          if (CanTap("PanelPopupLevelupUnlock/btnOk")) Tap("PanelPopupLevelupUnlock/btnOk");
          if (IsShown("PanelPopupRewardComplete/btnOk")) Tap("PanelPopupRewardComplete/btnOk");
          return IsShown("PanelPopupChallengeResult/btnMenu");
        },
        240);
    if (!isDone) throw std::runtime_error(Format("stage {0} did not end", stage));
  }

  void Play() {
    try {
      StartOffline();
      WaitFor("PanelSagaSelect/trail");
      OpenStage(1);
      for (int stage = 1; stage <= kStages; ++stage) {
        PlayToTheResult(stage);
        if (stage == kStages) break;
        Tap("PanelPopupChallengeResult/btnNext");
        WaitFor("PanelPopupStageInfo/btnStart");
      }
      Say("played");
    } catch (const std::exception& error) {
      if (IsShown("PanelPopupNetMsg"))
        return Say(Format("box {0}", Text::Replace(TextOf("PanelPopupNetMsg"), "\n", " ")));
      Say(Format("trouble {0}", error.what()));
      std::_Exit(3);
    }
  }

  int m_journal;
};

TEST_F(InstallPlayer, Plays) { Play(); }

}  // namespace
