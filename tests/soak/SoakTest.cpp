#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Engine.h"
#include "lobby/saga/PanelPopupSagaResult.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "soak/SoakRun.h"

namespace {

using Soak = SoakRun;
using testing::Contains;
using testing::HasSubstr;

TEST_F(Soak, Offline) { Monkey(Mode::Offline); }
TEST_F(Soak, SignedInWithAFailingServer) { Monkey(Mode::SignedIn); }
TEST_F(Soak, Versus) { Monkey(Mode::Versus); }

// The monkey's own eyes, each shown what it must find: a call that holds the main thread for 20 s, as a slow server's
// answer does, while no frame is counted; an error that no mode expects; and a purse that the server changed behind
// the game's back.
TEST_F(Soak, FindsAFreezeAnErrorAndAPurseThatTheServerDoesNotHold) {
  bool isDone = false;
  meddle = [&](double seconds) {
    if (seconds < 10 || std::exchange(isDone, true)) return;
    Engine::Post([] { std::this_thread::sleep_for(std::chrono::seconds(20)); });
    Log::Error("The bow string snapped");
    const Player& player = *UserManager::LocalPlayer();
    accounts->SetPurse(player.Chip() + 1000, player.Cash());
  };
  const std::vector<std::string> faults = Play(Mode::Versus, 0.01);
  EXPECT_THAT(faults, Contains(HasSubstr("The game froze for 2")));
  EXPECT_THAT(faults, Contains(HasSubstr("does not expect, on Main")));
  EXPECT_THAT(faults, Contains(HasSubstr("the account server")));
}

// A result that shows a gold medal for a stage that the save never records.
TEST_F(Soak, FindsAMedalThatTheSaveDoesNotKeep) {
  bool isDone = false;
  meddle = [&](double seconds) {
    if (seconds < 10 || std::exchange(isDone, true)) return;
    const std::optional<JSONSaga> record = GlobalData::Instance().GetSagaDataInLocal();
    const std::vector<int> grades = record ? record->Grades() : std::vector<int>();
    const auto unwon = std::ranges::find(grades, 0);
    const int stage = unwon == grades.end() ? 1 : static_cast<int>(unwon - grades.begin()) + 1;
    auto* result = PopupUI::Instance().GetPanel<PanelPopupSagaResult>("PanelPopupChallengeResult");
    result->SetData(stage, CommonDefines::ScoreGrade::Gold, 1000, {});
    UIPopupPanelManager::PlayPopup(result);
  };
  EXPECT_THAT(Play(Mode::Versus, 0.01),
              Contains(HasSubstr("showed a Gold medal, but the save of the account holds None")));
}

}  // namespace
