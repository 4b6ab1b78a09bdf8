#include "shell/ui/PanelPopupFloating.h"

#include "engine/animation/Animation.h"
#include "shell/animation/AniUtility.h"

void PanelPopupFloating::Play() {
  SceneObject& notice = anim->Node();
  if (notice.IsActiveSelf() == m_isOffline) return;
  notice.SetActive(m_isOffline);
  if (m_isOffline) AniUtility::ResetPlay(anim, "FloatingIntro");
}

void PanelPopupFloating::OnCreate() { anim->Node().SetActive(false); }

void PanelPopupFloating::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  Play();
}
