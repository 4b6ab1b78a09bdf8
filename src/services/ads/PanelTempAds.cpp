/*
 * Runs the TestAds screen, stops game time while it is shown, and passes its outcome to
 * AdsManager.
 */
#include "services/ads/PanelTempAds.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "services/ads/AdsManager.h"

void PanelTempAds::OnStart() { m_timeScale = Time::Scale(); }

void PanelTempAds::SetActiveAds(bool value) {
  if (SetShown(value) && !value) AdsManager::Instance().AdSuccessEvent(AdsManager::AdKind::Interstitial);
}

void PanelTempAds::AdsFailed() {
  if (SetShown(false)) AdsManager::Instance().AdFailedEvent(AdsManager::kErrorNoAds);
}

void PanelTempAds::AdsClosed() {
  if (SetShown(false)) AdsManager::Instance().AdClosedEvent();
}

bool PanelTempAds::SetShown(bool isShown) {
  if (!m_screen) m_screen = Scenes::Find("TestAds", Include::Inactive);
  // False keeps the callers from reporting an outcome for a screen that does not exist.
  if (!m_screen) return false;
  m_screen->SetActive(isShown);
  // Restores the scale read in OnStart, not the one in force when the screen opened.
  Time::SetScale(isShown ? 0 : m_timeScale);
  return true;
}
