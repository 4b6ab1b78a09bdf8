// BasePhase's ways out of the session: the soft restart, quitting, and the boxes that lead to them.

#include "base/Clock.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/UserManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/schedule/ExposureRule.h"
#include "economy/store/InAppManager.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "online/session/Authenticator.h"
#include "online/session/SessionManager.h"
#include "play/match/EventManager.h"
#include "play/match/Timer.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "play/shooting/DragProcessor.h"
#include "services/abtest/VantisManager.h"
#include "services/signin/AppleInterface.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/startup/VersionManager.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/OpenPage.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/friends/FriendVsManager.h"
#include "social/network/FacebookInterface.h"
#include "social/network/PhotoManager.h"

using CommonDefines::MessageType;

namespace {

// The title lets go of it as soon as it starts.
constexpr std::chrono::milliseconds kHeldUntilTheTitle{1000};

// Clears a manager only if it already exists, so that tearing down does not first build one just
// to empty it.
template <class Manager>
void IfExists(void (Manager::*operation)()) {
  if (Manager* manager = Manager::Instance_noneCreate()) (manager->*operation)();
}

// A box that is already up keeps its first text and action, and the new `onOk` is dropped; the box
// is only raised and sounded again. If the landing page box is showing when ProcessError comes in,
// OK still opens the page and quits.
void ShowFatalBox(const std::string& title, const std::string& text, PanelPopupMessage::CallbackVoid onOk) {
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupNetMsg");
  if (!box->IsIn()) box->SetData(MessageType::OK, title, text, std::move(onOk));
  UIPopupPanelManager::PlayTopPopup(box, UIPopupPanelManager::kTopError);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_NOTIFICATION);
}

}  // namespace

// Only a closed connection can be ignored during a lesson. Any other state restarts the game at
// once, without asking the player.
void BasePhase::ProcessNetError(NetworkState state) {
  Debug::LogWarning(Format("ProcessNetError : {0}", state));
  if (state == NetworkState::Close && TutorialManager::Instance().IsSkipNetWarning) return;
  ResetApplication();
}

// Unlike ProcessNetError this waits for the player: the restart runs from the box's OK, and the
// session stays as it is until then.
void BasePhase::ProcessError(const std::string& title, const std::string& text) {
  HapticManager::Instance().Play(HapticManager::Type::Notification_error);
  ShowFatalBox(title, text, &ResetApplication);
}

// The page is opened first, because the quit that follows ends the application.
void BasePhase::ToUpdateLandingPage(const std::string& title, const std::string& text) {
  ShowFatalBox(title, text, [] {
    OpenPage(UrlData::GetLandingPage());
    QuitApplication();
  });
}

void BasePhase::PopupQuit(MessageType type, const std::string& title, const std::string& text) {
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupQuit");
  // With a single OK button there is nothing to decline, so any answer quits, even one that
  // arrives with isOk false. The other types quit only on a yes.
  box->SetData(type, title, text, [type](bool isOk) {
    if (isOk || type == MessageType::OK) QuitApplication();
  });
  UIPopupPanelManager::PlayPopup(box);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_NOTIFICATION);
}

// The order matters: the phase is left while the account and the assets that it uses are still there. The screen
// that was left stays up until the title has been built, rather than a bare frame between them.
void BasePhase::ResetApplication() {
  Graphics::HoldFrame(kHeldUntilTheTitle, Graphics::NextScreen::Apart);
  if (auto* popups = PopupUI::Instance_noneCreate()) popups->StopTouchDefence(PopupUI::ALL);
  IfExists(&FriendVsManager::Clear);
  IfExists(&TutorialManager::Clear);
  IfExists(&Timer::ClearAll);
  IfExists(&PhaseManager::Clear);
  IfExists(&UserManager::ClearAll);
  IfExists(&GlobalData::Clear);
  IfExists(&ResourceManager::Clear);
  IfExists(&EventScheduleManager::Clear);
  IfExists(&SoundManager::StopAll);
  IfExists(&InAppManager::Clear);
  IfExists(&PopupUI::Clear);
  IfExists(&WWWManager::ClearAll);
  IfExists(&VersionManager::Clear);
  IfExists(&Authenticator::Clear);
  IfExists(&SessionManager::Clear);
  IfExists(&PhotoManager::ClearAll);
  IfExists(&VantisManager::Clear);
  IfExists(&ExposureRule::Clear);
  IfExists(&PeriodRewardManager::Clear);
  // This does not go through IfExists, so the mode is set to None on each reset, whether or not
  // the clear above found an instance.
  GlobalData::Instance().game_mode = CommonDefines::GameMode::None;
  // These four are called without an instance, so they run unconditionally and need no check for
  // existence.
  FacebookInterface::Clear();
  AppleInterface::Clear();
  DragProcessor::ClearAll();
  EventManager::Clear();
  // The load comes last, so that it is requested only after the clears above have run and the
  // splash scene does not start on the old session's state.
  Scenes::Load(EnumName(CommonDefines::Scenes::Splash));
}

// Shorter than ResetApplication: no title follows, so no frame is held, no scene is loaded and
// fewer managers are cleared.
void BasePhase::QuitApplication() {
  Debug::Log("Quit");
  // Only the date is kept, so quitting at 09:00 and at 23:00 on one day stores the same number. A
  // soft restart does not write it.
  LocalData::SaveInt64(LocalData::DataType::LastLoginTime, Clock::Now().Date().Ticks());
  IfExists(&UserManager::ClearAll);
  IfExists(&GlobalData::Clear);
  IfExists(&ResourceManager::Clear);
  Engine::Quit();
}
