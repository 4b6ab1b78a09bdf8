/*
 * Plays the end of a set and then hands control back. Show fills in the scores, starts the clip
 * that fits the winning team and sets a timer of the clip's length; during the clip the event
 * handlers pass trophies to the round profiles, using the stored set index. When the timer runs
 * out, IvkDelay hides the node and calls the callback with the stored extension flag. Clear breaks
 * this off without calling it.
 */
#include "hud/versus/UIObjectSetEndEff.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "hud/versus/UIObjectRoundScoreProfile.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

using Gain = UIObjectRoundScoreProfile::GainState;
using Sound = AttachedSoundData;

void UIObjectSetEndEff::Show(int type, uint8_t set_index, Delegate<void(bool)> callback, bool ready_to_extend) {
  m_callback = std::move(callback);
  m_setIndex = set_index;
  m_bisExtend = ready_to_extend;
  UpdateData(*UserManager::LocalPlayer(), set_index);
  UpdateData(*UserManager::RivalPlayer(), set_index);
  // Sets count from 0 and are shown from 1: index 2 reads as set 3.
  labelSetCount->SetText(Format(Localization::Get("SetNum"), set_index + 1));

  Node().SetActive(true);
  for (int i = 0; i < std::ssize(objResultText); ++i) objResultText[i]->SetActive(i == type);

  // `type` speaks of the local player, but the clips speak of teams. If the local player is team 1
  // and wins, type 0 therefore picks clip 1, the one for team 1.
  const bool isPlayerFirst = UserManager::LocalPlayer()->TeamIndex == 0;
  int ani = 2;
  if (type == 0) {
    SoundManager::Instance().PlaySE(Sound::SE_FINALWIN);
    ani = isPlayerFirst ? 0 : 1;
  } else if (type == 1) {
    SoundManager::Instance().PlaySE(Sound::SE_FINALLOSE);
    ani = isPlayerFirst ? 1 : 0;
  }
  const float length = AniUtility::SafePlay(aniSetEnd, SETEND_ANI_NAMES[ani]);
  // A second Show restarts the wait; the old timer would otherwise hide the node in the middle of
  // the new clip.
  CancelInvoke(&UIObjectSetEndEff::IvkDelay);
  Invoke(&UIObjectSetEndEff::IvkDelay, length);
}

void UIObjectSetEndEff::UpdateData(const Player& player, uint8_t target_set) {
  // A team without a card is skipped, so its score is not shown.
  if (player.TeamIndex < 0 || player.TeamIndex >= std::ssize(playerData)) return;
  playerData[player.TeamIndex].labelScore->SetText(ToText(player.GetScore(target_set)));
}

void UIObjectSetEndEff::IvkDelay() {
  Node().SetActive(false);
  // The callback is taken out before it is called, so it may call Show again and the callback
  // stored then survives.
  auto callback = std::exchange(m_callback, nullptr);
  if (callback) callback(m_bisExtend);
}

void UIObjectSetEndEff::Clear() {
  CancelInvoke(&UIObjectSetEndEff::IvkDelay);
  for (SceneObject* text : objResultText) text->SetActive(false);
  Node().SetActive(false);
  m_setIndex = 0;
  m_callback = nullptr;
  m_bisExtend = false;
}

// Team 0 won the set, whichever side the local player is on: its profile gains the trophy and the
// other plays the failure. OnAniEvent_UpdateRival is the mirror case.
void UIObjectSetEndEff::OnAniEvent_UpdateMine() {
  if (playerData.size() < 2) return;
  playerData[0].profileScore->PlayGainSetScoreAni(m_setIndex, Gain::GainTrophy);
  playerData[1].profileScore->PlayGainSetScoreAni(m_setIndex, Gain::GainFail);
}

void UIObjectSetEndEff::OnAniEvent_UpdateRival() {
  if (playerData.size() < 2) return;
  playerData[0].profileScore->PlayGainSetScoreAni(m_setIndex, Gain::GainFail);
  playerData[1].profileScore->PlayGainSetScoreAni(m_setIndex, Gain::GainTrophy);
}

// The two draw events each give one team its trophy and play no failure, so in a draw both can
// gain one.
void UIObjectSetEndEff::OnAniEvent_DrawMine() {
  if (!playerData.empty()) playerData[0].profileScore->PlayGainSetScoreAni(m_setIndex, Gain::GainTrophy);
}

void UIObjectSetEndEff::OnAniEvent_DrawRival() {
  if (playerData.size() > 1) playerData[1].profileScore->PlayGainSetScoreAni(m_setIndex, Gain::GainTrophy);
}

void UIObjectSetEndEff::OnAniEvent_AppearTrophy() {
  SoundManager::Instance().PlaySE(Sound::SE_SETRESULT_TROPHY_APPEAR);
}

void UIObjectSetEndEff::OnAniEvent_GetTrophySE() { SoundManager::Instance().PlaySE(Sound::SE_SETRESULT_TROPHY_GET); }
