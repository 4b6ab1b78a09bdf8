/*
 * Shows the end of the maintenance in local time and checks every second whether it has passed.
 * Going offline answers the callback and closes the panel, while the end of the wait restarts the
 * game.
 */
#include "shell/ui/boxes/PanelPopupMaintenance.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "play/phases/BasePhase.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIPopupPanelManager.h"

void PanelPopupMaintenance::Show(DateTime utctime, Delegate<void(bool)> callback) {
  // Kept in local time, since it is both displayed and compared with Clock::Now(): 10:00 UTC at an
  // offset of two hours becomes 12:00.
  m_endTime = utctime + Clock::UtcOffset(Clock::UtcNow());
  if (m_endTime <= Clock::Now()) return callback(false);
  m_callback = std::move(callback);
  labelRemainTime->SetText(Format("{0} {1}", m_endTime.ToString("d"), m_endTime.ToString("HH:mm")));
  UIPopupPanelManager::PlayPopup(this);
}

void PanelPopupMaintenance::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  TouchArea::Of(*btnOffline).onClick = {this, &PanelPopupMaintenance::OnClickOffline};
  InvokeRepeating(&PanelPopupMaintenance::IvkUpdateTime, 0, 1);
}

void PanelPopupMaintenance::OnOut() {
  Super::OnOut();
  // Without this, a player who went offline would still be restarted at the end time.
  CancelInvoke(&PanelPopupMaintenance::IvkUpdateTime);
}

void PanelPopupMaintenance::OnClickOffline(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  m_callback(true);
  Out();
}

void PanelPopupMaintenance::IvkUpdateTime() {
  if (m_endTime >= Clock::Now()) return;
  Out();
  BasePhase::ResetApplication();
}
