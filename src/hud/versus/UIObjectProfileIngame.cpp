/*
 * Binds a profile card to a player, picks its local or rival sprites and animates it as the turn
 * passes. SetData sets the player that SetTurn later compares with, and Clear releases it.
 */
#include "hud/versus/UIObjectProfileIngame.h"

#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "shell/animation/AniUtility.h"

void UIObjectProfileIngame::OnCreate() {
  // The card takes a touch, so that it does not fall through to the bow, but opens nothing.
  if (btnProfile) TouchArea::Of(*btnProfile).onClick = {this, [](SceneObject&) {}};
}

void UIObjectProfileIngame::SetData(const User& data) {
  UIObjectProfileBase::SetData(data);
  // Empty data still reaches the base class, but the player and sprites set here stay as they
  // were.
  if (!data) return;
  m_targetplayer = data->playerData;
  const int index = UserManager::Instance().IsLocalPlayer(m_targetplayer) ? 0 : 1;
  if (sprBG) sprBG->SetSpriteName(PROFILE_BG_NAME[index]);
  if (sprEff) sprEff->SetSpriteName(PROFILE_EFF_NAME[index]);
}

void UIObjectProfileIngame::SetTurn(const std::shared_ptr<Player>& next_player) {
  if (!aniCtrl) return;
  // A null next player is nobody's turn, even on a card that has no player yet.
  const bool isMine = next_player && next_player == m_targetplayer;
  if (isMine) {
    AniUtility::ResetPlay(aniCtrl, ANI_NAME[0]);
  } else if (m_isTurnActivated) {
    AniUtility::ResetPlay(aniCtrl, ANI_NAME[1]);
  }
  m_isTurnActivated = isMine;
}

void UIObjectProfileIngame::Clear() {
  UIObjectProfileBase::Clear();
  AniUtility::Reset(aniCtrl, ANI_NAME[0]);
  m_targetplayer = nullptr;
  m_isTurnActivated = false;
}
