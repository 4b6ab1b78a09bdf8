/*
 * Shows the end of a bingo match: both cards, the lines each side made, a result bar and the
 * sounds. Play fills all of this in and starts an animation, whose events then call the OnAniEvent
 * methods for the line sounds, the result voice and the growing photo. Those methods rely on the
 * winner and the counters kept between calls. Play does not reset them or hide an earlier bar, so
 * Clear has to run between two results.
 */
#include "hud/versus/UIObjectBingoGameResult.h"

#include "core/ScoreSounds.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "hud/versus/UIObjectBingoScoreProfile.h"
#include "play/match/InGameManager.h"
#include "play/rules/RulesBingo.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

using EndType = CommonDefines::MatchEndType;
using Sound = AttachedSoundData;

// Hiding leaves the label's text as it was. The label is optional and is written only when the bar
// is shown.
void UIObjectBingoGameResult::ResultData::SetActive(bool is_active, std::string_view sub_data) {
  for (SceneObject* object : objs) object->SetActive(is_active);
  if (is_active && labelSub) labelSub->SetText(sub_data);
}

void UIObjectBingoGameResult::Play(EndType end_type, const PlayerPtr& winner, const PlayerPtr& /*loser*/) {
  objSelf->SetActive(true);
  SetPlayerData();
  SetSetScores();
  SoundManager::Instance().PlaySE(Sound::SE_RESULT_POPUP);

  UserManager& users = UserManager::Instance();
  // A winner that is neither player is no winner: the match reads as drawn.
  const bool isKnown = winner && users.GetPlayerData(winner->SessionID);
  if (end_type == EndType::HasWinner && !isKnown) end_type = EndType::Draw;
  switch (end_type) {
    case EndType::HasWinner: {
      m_winner = winner;
      const auto* match = InGameManager::Instance_noneCreate();
      // A win is unearned when the rival has left. It gets its own text and the second animation.
      const bool isLeft = match && match->IsUnearnedWin();
      if (users.IsLocalPlayer(winner)) {
        // Card 0 is the local player and card 1 the rival, in the order SetPlayerData fills them.
        // With too few cards the pointer stays null and no photo grows.
        m_winnerData = playerData.empty() ? nullptr : &playerData[0];
        resultData[0].SetActive(true, isLeft ? "YOUR RIVAL HAS QUIT THE GAME" : "");
      } else {
        m_winnerData = playerData.size() < 2 ? nullptr : &playerData[1];
        // Bar 0 is for a win, bar 2 for a loss, and bar 1 is shared by a draw and a match not
        // played.
        resultData[2].SetActive(true, "");
      }
      // The first animation is for a result that was played out. An unearned win, a draw and a
      // match not played use the second.
      AniUtility::SafePlay(aniCtrl, ANI_NAME[isLeft ? 1 : 0]);
      break;
    }
    case EndType::NoPlay:
      resultData[1].SetActive(true, "NO PLAY");
      AniUtility::SafePlay(aniCtrl, ANI_NAME[1]);
      break;
    case EndType::Draw:
      resultData[1].SetActive(true, "Both of you have used all opportunities.");
      AniUtility::SafePlay(aniCtrl, ANI_NAME[1]);
      break;
    // Another end type leaves the cards and lines on show, with no bar and no animation.
    default: break;
  }
}

void UIObjectBingoGameResult::SetPlayerData() {
  const PlayerPtr players[] = {UserManager::LocalPlayer(), UserManager::RivalPlayer()};
  // Stops at two players or at the number of cards, whichever is less.
  for (int i = 0; i < 2 && i < std::ssize(playerData); ++i) {
    playerData[i].labelName->SetText(players[i]->NickName());
    playerData[i].scriptBingoscore->Load(*players[i]);
    playerData[i].scriptBingoscore->UpdateScores(*players[i], true);
  }
}

// Lights as many rows as each side has lines: with 3 against 1, the player's rows 0 to 2 and the
// rival's row 0 come on. Lines beyond the number of rows are not shown.
void UIObjectBingoGameResult::SetSetScores() {
  const int mine = RulesBingo::GetBingoCount(*UserManager::LocalPlayer());
  const int rival = RulesBingo::GetBingoCount(*UserManager::RivalPlayer());
  for (int i = 0; i < std::ssize(bingoResult); ++i) {
    bingoResult[i].objBingoLineMe->SetActive(i < mine);
    bingoResult[i].objBingoLineRival->SetActive(i < rival);
  }
}

// Each call stands for the next row, counted by m_nAniEvent. With two lines made, calls 0 and 1
// add the first and second grade sounds to the trophy sound, and call 2 plays the trophy sound
// alone. It reads the rows that SetSetScores lit, so that must have run first.
void UIObjectBingoGameResult::OnAniEvent_ScoreEffs() {
  SoundManager& sounds = SoundManager::Instance();
  sounds.PlaySE(Sound::SE_RESULT_TROPHY);
  const int k = m_nAniEvent++;
  if (k >= std::ssize(bingoResult) || !bingoResult[k].objBingoLineMe->IsActiveSelf()) return;
  // Lines beyond the last grade sound are still counted but add no sound.
  if (m_nwincount < std::ssize(CommonDefines::SOUND_GRADE_SE))
    sounds.PlaySE(CommonDefines::SOUND_GRADE_SE[m_nwincount]);
  ++m_nwincount;
}

void UIObjectBingoGameResult::OnAniEvent_ShowResultText() {
  // Only the HasWinner case sets m_winner, so a draw or a match not played has no voice here.
  if (!m_winner) return;
  const bool isMine = UserManager::Instance().IsLocalPlayer(m_winner);
  SoundManager::Instance().PlaySE(isMine ? Sound::VO_YOUWIN : Sound::VO_YOULOSE);
  SoundManager::Instance().PlaySE(isMine ? Sound::SE_RESULT_WIN : Sound::SE_RESULT_LOSE);
}

// Nothing grows without a winner: a draw or a match not played has no card to single out.
void UIObjectBingoGameResult::OnAniEvent_PhotoScale() {
  if (!m_winner || !m_winnerData) return;
  AniUtility::ResetPlay(m_winnerData->aniPhotoScale);
}

void UIObjectBingoGameResult::Clear() {
  m_winner = nullptr;
  m_winnerData = nullptr;
  // Both counters must go back to 0, or the next result would start at a later row and a later
  // grade sound.
  m_nAniEvent = 0;
  m_nwincount = 0;
  AniUtility::SafeStop(aniCtrl);
  for (ResultData& bar : resultData) bar.SetActive(false, "");
  for (PlayerData& card : playerData) {
    card.scriptBingoscore->Clear();
    AniUtility::Reset(card.aniPhotoScale);
  }
  // The object is switched off last, once its animations and bars have been reset.
  objSelf->SetActive(false);
}
