#include "shell/ui/PanelPopupFloating.h"

#include "core/GlobalData.h"
#include "engine/animation/Animation.h"
#include "play/match/InGameManager.h"
#include "shell/animation/AniUtility.h"

void PanelPopupFloating::Play() {
  SceneObject& notice = anim->Node();
  if (notice.IsActiveSelf() == m_isOffline) return;
  notice.SetActive(m_isOffline);
  if (!m_isOffline) return;
  float drop = 0;
  if (InGameManager::Instance_noneCreate()) {
    drop = GlobalData::Instance().game_mode == CommonDefines::GameMode::PvP_Bingo ? inBingoDrop : inPlayDrop;
  }
  Vec3 at = notice.LocalPosition();
  at.y = m_lobbyY - drop;
  notice.SetLocalPosition(at);
  AniUtility::ResetPlay(anim, "FloatingIntro");
}

void PanelPopupFloating::OnCreate() {
  SceneObject& notice = anim->Node();
  m_lobbyY = notice.LocalPosition().y;
  notice.SetActive(false);
}

void PanelPopupFloating::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  Play();
}
