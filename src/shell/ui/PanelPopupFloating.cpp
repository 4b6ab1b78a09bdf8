/*
 * Shows or hides a connection notice inside a panel that itself stays open. SetData sets the state
 * and SetAlone the layout; Play then switches the notice node, places it and starts its intro.
 * Opening the panel runs Play too, so SetData has to come first.
 */
#include "shell/ui/PanelPopupFloating.h"

#include "core/GlobalData.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Widget.h"
#include "play/match/InGameManager.h"
#include "shell/animation/AniUtility.h"

void PanelPopupFloating::Play() {
  SceneObject& notice = anim->Node();
  // The same state reported twice changes nothing, so the intro does not start again.
  if (notice.IsActiveSelf() == m_isOffline) return;
  notice.SetActive(m_isOffline);
  if (!m_isOffline) return;
  Place();
  AniUtility::ResetPlay(anim, "FloatingIntro");
}

bool PanelPopupFloating::IsShowing() const { return IsIn() && anim->Node().IsActiveSelf(); }

void PanelPopupFloating::SetAlone(bool alone) {
  if (m_isAlone == alone) return;
  m_isAlone = alone;
  if (IsShowing()) Place();
}

void PanelPopupFloating::Place() {
  SceneObject& notice = anim->Node();
  float drop = 0;
  if (InGameManager::Instance_noneCreate()) {
    const bool isBingo = GlobalData::Instance().game_mode == CommonDefines::GameMode::PvP_Bingo;
    drop = isBingo ? inBingoDrop : inPlayDrop;
    // For example, m_lobbyY 500, a drop of 200 and a rise of 50 for standing alone give y = 350.
    if (m_isAlone) drop -= isBingo ? inBingoRiseAlone : inPlayRiseAlone;
  }
  Vec3 at = notice.LocalPosition();
  at.y = m_lobbyY - drop;
  const Widget* screen = notice.Parent() ? notice.Parent()->GetComponent<Widget>() : nullptr;
  const bool isBeside = InGameManager::Instance_noneCreate() && !m_isAlone && inPlayFromBottomBeside > 0 && screen;
  if (isBeside) at.y = inPlayFromBottomBeside - screen->LocalRect().height;
  notice.SetLocalPosition(at);
  notice.SetLocalScale(Vec3(isBeside ? inPlayScaleBeside : 1.f));
}

void PanelPopupFloating::OnCreate() {
  SceneObject& notice = anim->Node();
  // Kept before Place can overwrite it, so that drops never add up.
  m_lobbyY = notice.LocalPosition().y;
  notice.SetActive(false);
}

void PanelPopupFloating::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  Play();
}
