/*
 * Stages the result of a rush match. Play settles the winner, the end type and the winner's card
 * index, fills both cards and starts the result clip; the OnAniEvent handlers then reveal the
 * trophy, sounds, result text and photo from those stored values. Card 0 belongs to the local
 * player and card 1 to the rival. Play switches neither bars nor card backgrounds off, so Clear
 * has to run before the screen shows another match.
 */
#include "hud/versus/UIObjectRushGameResult.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "play/match/InGameManager.h"
#include "services/achievements/PlayGameManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"

using EndType = CommonDefines::MatchEndType;
using Sound = AttachedSoundData;

namespace {

void PlaySound(Sound sound) { SoundManager::Instance().PlaySE(sound); }

}  // namespace

// Looks at the winner only and not at the end type, so code that shows an outcome asks HasWinner
// first.
bool UIObjectRushGameResult::IsMineWon() const { return m_winner && UserManager::Instance().IsLocalPlayer(m_winner); }

void UIObjectRushGameResult::Play(EndType end_type, const PlayerPtr& winner, const PlayerPtr& /*loser*/) {
  objSelf->SetActive(true);
  SetPlayerData();
  PlaySound(Sound::SE_RESULT_POPUP);
  PlaySound(Sound::SE_BRONZEMEDALCROWD);
  // A winner that the match does not know is no winner.
  m_winner = winner && UserManager::Instance().GetPlayerData(winner->SessionID) ? winner : nullptr;
  // A HasWinner end without a known winner turns into a Draw, so that SetBar shows the middle bar
  // instead of none. The winner has to be settled before this line and the next, since both read
  // it.
  m_endtype = end_type == EndType::HasWinner && !m_winner ? EndType::Draw : end_type;
  // This is 1 when nobody won too, so the index means something only after HasWinner has answered
  // true.
  m_winner_pos_index = IsMineWon() ? 0 : 1;
  if (HasWinner() && IsMineWon()) {
    if (auto* achievements = PlayGameManager::Instance())
      achievements->AchievementIncrement(eAchievementEvent::WinRush);
  }
  SetBar();
  AniUtility::SafePlay(aniCtrl, "RushResult");
}

void UIObjectRushGameResult::SetPlayerData() {
  for (Sprite* light : sprScoreLight) light->SetColor({0, 0, 0, 1});
  for (Label* label : labelScore) label->SetColor({1, 1, 1, 1});
  const std::array players{UserManager::LocalPlayer(), UserManager::RivalPlayer()};
  // The photos, players and background names hold two entries each; a layout with fewer cards
  // shortens the loop.
  for (int i = 0; i < 2 && i < std::ssize(playerData); ++i) {
    PlayerData& card = playerData[i];
    card.Show(m_photos[i], *players[i], PROFILE_BG_NAME[i]);
    card.labelScore->SetText(ToText(players[i]->GetTotalScore()));
  }
}

// Shows the bar with an empty caption. OnAniEvent_ShowResultText activates the same bar again once
// the words are due.
void UIObjectRushGameResult::SetBar() {
  if (HasWinner()) {
    if (IsMineWon()) return resultData[0].SetActive(true, m_winner_pos_index, "");
    // The losing bar faces the local player: a rival's win gives index 1, and 1 - 1 = 0 is the
    // left side.
    return resultData[2].SetActive(true, 1 - m_winner_pos_index, "");
  }
  if (m_endtype == EndType::Draw || m_endtype == EndType::NoPlay) resultData[1].SetActive(true, 0, "");
}

void UIObjectRushGameResult::OnAniEvent_WinnerEffect() {
  if (!HasWinner()) return;
  AniUtility::ResetPlay(playerData[m_winner_pos_index].aniTrophy);
  PlaySound(Sound::UI_RUSH_POINT);
}

void UIObjectRushGameResult::OnAniEvent_Score() { PlaySound(Sound::UI_CHALLENGERESULT); }

void UIObjectRushGameResult::OnAniEvent_WinSnd() {
  if (HasWinner() && IsMineWon()) PlaySound(Sound::SE_CLASSIC_RESULT_WIN);
}

void UIObjectRushGameResult::OnAniEvent_ShowResultText() {
  const auto* match = InGameManager::Instance_noneCreate();
  const bool isExtended = match && match->IsExtendedMode();
  if (HasWinner()) {
    if (IsMineWon()) {
      // A win because the rival left takes precedence over the shoot-off caption, even in extended
      // mode. An ordinary win has no caption, and then no text is looked up.
      const bool isLeft = match && match->IsUnearnedWin();
      const char* sub = isLeft ? "IngameResult_Quit" : isExtended ? "IngameResult_ShootOffWin" : "";
      resultData[0].SetActive(true, m_winner_pos_index, *sub ? Localization::Get(sub) : "");
      PlaySound(Sound::VO_YOUWIN);
      PlaySound(Sound::SE_GOLDMEDALCROWD);
      PlaySound(Sound::SE_RESULT_WIN);
    } else {
      resultData[2].SetActive(true, 1 - m_winner_pos_index,
                              isExtended ? Localization::Get("IngameResult_ShootOffLose") : "");
      PlaySound(Sound::VO_YOULOSE);
      PlaySound(Sound::SE_SET_CROWD_DRAW);
      PlaySound(Sound::SE_RESULT_LOSE);
    }
    // Filling a card does not switch its background on. Only the winner's is lit here, after Clear
    // has hidden both.
    playerData[m_winner_pos_index].sprProfile->Node().SetActive(true);
  } else if (m_endtype == EndType::NoPlay) {
    resultData[1].SetActive(true, 0, Localization::Get("IngameResult_NoPlay"));
  }
}

// Without a winner nobody's photo grows: a draw must not enlarge the rival's as if it had won.
void UIObjectRushGameResult::PlayPhotoScaleAni() {
  if (!HasWinner()) return;
  AniUtility::ResetPlay(playerData[m_winner_pos_index].aniPhotoScale);
}

void UIObjectRushGameResult::Clear() {
  m_winner = nullptr;
  m_endtype = EndType::None;
  AniUtility::SafeStop(aniCtrl);
  // When hiding, ResultData returns before it looks at the index or the text.
  for (ResultData& bar : resultData) bar.SetActive(false, -1, "");
  for (PlayerData& card : playerData) card.Hide();
  objSelf->SetActive(false);
}
