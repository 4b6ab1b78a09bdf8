/*
 * Runs the closing sequence of a classic match in two stages. Play settles who won, fills the
 * cards and set scores, shows a result bar and starts a clip; the message handlers then bring in
 * trophies, shoot-off panel and voices from the state Play left behind. Clear has to run between
 * two matches, because Play resets neither the counters nor an earlier m_winner. Cards and score
 * columns go by team, while the card backs, the choice of bar and the voice go by the local
 * player.
 */
#include "hud/versus/UIObjectMatchGameResult.h"

#include "base/Format.h"
#include "core/ScoreSounds.h"
#include "core/ShootoffDistance.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"
#include "services/achievements/PlayGameManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"

using EndType = CommonDefines::MatchEndType;
using Sound = AttachedSoundData;

namespace {

const Color kWinnerColor{247 / 255.f, 203 / 255.f, 0, 1};
const Color kLoserColor{1, 1, 1, 1};

// Inside the class this is called as ::Play, since the member Play hides the plain name.
void Play(Sound sound) { SoundManager::Instance().PlaySE(sound); }

void StopAmbience() {
  if (auto* field = FieldManager::Instance_noneCreate()) field->ClearEnvSounds();
}

// With no match manager there is nothing to call unearned, so the answer is false.
bool IsUnearned() {
  const auto* match = InGameManager::Instance_noneCreate();
  return match && match->IsUnearnedWin();
}

}  // namespace

// Any team number other than the local player's yields the rival, so the result is not checked
// against the rival's own TeamIndex.
UIObjectMatchGameResult::PlayerPtr UIObjectMatchGameResult::TeamPlayer(int team) const {
  const PlayerPtr& me = UserManager::LocalPlayer();
  return (me->TeamIndex == team) ? me : UserManager::RivalPlayer();
}

void UIObjectMatchGameResult::Play(EndType end_type, const PlayerPtr& winner, const PlayerPtr& /*loser*/,
                                   bool is_extendmode) {
  m_isExtendMode = is_extendmode;
  objSelf->SetActive(true);
  // The shoot-off panel stays hidden until OnAniEvent_ShowShootOffResult turns it on, and then
  // just for an extended match.
  aniShootOffResult->Node().SetActive(false);

  // A record that names neither player has no winner to show: it reads as a draw.
  const PlayerPtr shownWinner = winner && UserManager::Instance().GetPlayerData(winner->SessionID) ? winner : nullptr;
  if (end_type == EndType::HasWinner && !shownWinner) end_type = EndType::Draw;
  const PlayerPtr& me = UserManager::LocalPlayer();
  // Despite the name this is the index of the last set, not a count: 2 means three sets. Without a
  // winner it is -1, so every set row shows a dash and no trophy is awarded.
  m_playedSetCount = shownWinner ? shownWinner->GetLastSetIndex() : -1;
  // The fallback to the local team gives later lookups a position even when nobody won.
  m_winner_pos_index = shownWinner ? shownWinner->TeamIndex : me->TeamIndex;
  SetPlayerData();
  SetSetScores();
  const bool isMine = shownWinner && UserManager::Instance().IsLocalPlayer(shownWinner);
  if (isMine) {
    if (auto* achievements = PlayGameManager::Instance())
      achievements->AchievementIncrement(eAchievementEvent::WinClassic);
  }
  ::Play(Sound::SE_RESULT_POPUP);

  switch (end_type) {
    case EndType::HasWinner: {
      ::Play(Sound::SE_BRONZEMEDALCROWD);
      m_winner = shownWinner;
      if (isMine) {
        // An unearned win takes precedence over the shoot-off text; an ordinary win has an empty
        // subtitle, which is not looked up in the localization.
        const char* sub = IsUnearned() ? "IngameResult_Quit" : m_isExtendMode ? "IngameResult_ShootOffWin" : "";
        resultData[0].SetActive(true, m_winner_pos_index, *sub ? Localization::Get(sub) : "");
      } else {
        // With teams 0 and 1, 1 - index is the other side: if team 0 won, the losing bar goes to
        // position 1.
        resultData[2].SetActive(true, 1 - m_winner_pos_index,
                                m_isExtendMode ? Localization::Get("IngameResult_ShootOffLose") : "");
      }
      if (m_winner_pos_index >= 0 && m_winner_pos_index < std::ssize(playerData)) {
        playerData[m_winner_pos_index].sprProfile->Node().SetActive(true);
      }
      if (!IsUnearned()) {
        // A last set index of 0 or 1 plays "SetResult2"; from 2 upwards, three sets or more, it is
        // "SetResult". An unearned win skips this and ends with the clip without trophies below.
        AniUtility::SafePlay(aniCtrl, ANI_NAME[m_playedSetCount < 2 ? 1 : 0]);
        return StopAmbience();
      }
      break;
    }
    case EndType::NoPlay:
      ::Play(Sound::SE_ClapSmall);
      resultData[1].SetActive(true, me->TeamIndex, Localization::Get("IngameResult_NoPlay"));
      break;
    case EndType::Draw:
      ::Play(Sound::SE_ClapSmall);
      resultData[1].SetActive(true, me->TeamIndex, "");
      break;
    // Any other ending gets no bar and no clip, but the ambience still stops.
    default: return StopAmbience();
  }
  AniUtility::SafePlay(aniCtrl, ANI_NAME[2]);
  StopAmbience();
}

// Trophy labels start at "0" because the counts are added later, set by set, by the message
// handlers.
void UIObjectMatchGameResult::SetPlayerData() {
  for (PlayerData& card : playerData) card.labelTrophy->SetText("0");
  UserManager& users = UserManager::Instance();
  for (const PlayerPtr& player : {UserManager::LocalPlayer(), UserManager::RivalPlayer()}) {
    // A player without a valid team has no card to fill and is passed over rather than indexing
    // outside the list.
    if (player->TeamIndex < 0 || player->TeamIndex >= std::ssize(playerData)) continue;
    PlayerData& card = playerData[player->TeamIndex];
    card.Show(m_photos[player->TeamIndex % 2], *player, PROFILE_BG_NAME[users.IsLocalPlayer(player) ? 0 : 1]);
    // kNoDistance marks a player with no shoot-off shot; it becomes a dash and is never converted
    // to a distance.
    const uint16_t distance = player->LastShootoffDistance();
    card.labelShootoffDistance->SetText(distance == PlayerMatchState::kNoDistance
                                            ? std::string("-")
                                            : Format("{0:F2}", CommonDefines::GetShootoffDistance(distance)));
  }
}

// The columns follow the teams, so "mine" is team 0's score even when the local player is on team
// 1.
void UIObjectMatchGameResult::SetSetScores() {
  const PlayerPtr first = TeamPlayer(0);
  const PlayerPtr second = TeamPlayer(1);
  for (int k = 0; k < std::ssize(setResult); ++k) {
    Label& mine = *setResult[k].labelScoreMe;
    Label& rival = *setResult[k].labelScoreRival;
    // Sets after the last one played get dashes in the plain colour, which also overwrites
    // whatever an earlier match left there.
    if (k > m_playedSetCount) {
      for (Label* label : {&mine, &rival}) {
        label->SetText("-");
        label->SetColor(kLoserColor);
      }
      continue;
    }
    const int a = first->GetScore(static_cast<uint8_t>(k));
    const int b = second->GetScore(static_cast<uint8_t>(k));
    mine.SetText(ToText(a));
    rival.SetText(ToText(b));
    // Both comparisons include equality, so a 27-27 set lights both scores, while 28-27 lights
    // just the first.
    mine.SetColor(a >= b ? kWinnerColor : kLoserColor);
    rival.SetColor(b >= a ? kWinnerColor : kLoserColor);
  }
}

// Handles one set per call and moves on by itself, so the clip has to send this once for each set,
// in order. The counter advances even when the call returns early.
void UIObjectMatchGameResult::OnAniEvent_ScoreEffs() {
  const int k = m_aniCount++;
  if (k > m_playedSetCount || playerData.size() < 2) return;
  const int a = TeamPlayer(0)->GetScore(static_cast<uint8_t>(k));
  const int b = TeamPlayer(1)->GetScore(static_cast<uint8_t>(k));
  // A tied set gives a trophy to both sides, matching the colours in SetSetScores: sets of 28-27
  // and 27-27 end as 2 trophies to 1. The labels change later, in OnTrophyEvent.
  if (a >= b) {
    ++m_summedTrophy1;
    AniUtility::ResetPlay(playerData[0].aniTrophy);
  }
  if (b >= a) {
    ++m_summedTrophy2;
    AniUtility::ResetPlay(playerData[1].aniTrophy);
  }
  // The graded sounds may run out before the sets do; the trophy sound plays regardless.
  if (k < std::ssize(CommonDefines::SOUND_GRADE_SE)) ::Play(CommonDefines::SOUND_GRADE_SE[k]);
  ::Play(Sound::SE_RESULT_TROPHY);
}

void UIObjectMatchGameResult::OnTrophyEvent() {
  if (playerData.size() < 2) return;
  playerData[0].labelTrophy->SetText(ToText(m_summedTrophy1));
  playerData[1].labelTrophy->SetText(ToText(m_summedTrophy2));
}

void UIObjectMatchGameResult::OnAniEvent_ShowShootOffResult() {
  if (!m_isExtendMode) return;
  aniShootOffResult->Node().SetActive(true);
  // The clip is chosen by whether team 0 won, not by whether the local player did.
  AniUtility::ResetPlay(aniShootOffResult, ANI_SHOOTOFF_NAME[m_winner_pos_index == 0 ? 0 : 1]);
}

void UIObjectMatchGameResult::OnAniEvent_ShowResultText() {
  // m_winner is set just in the HasWinner case, so after Clear a null here covers both a draw and
  // a match without play.
  if (!m_winner) return ::Play(Sound::VO_DRAW);
  if (UserManager::Instance().IsLocalPlayer(m_winner)) {
    ::Play(Sound::VO_YOUWIN);
    ::Play(Sound::SE_RESULT_WIN);
    return ::Play(Sound::SE_GOLDMEDALCROWD);
  }
  ::Play(Sound::VO_YOULOSE);
  ::Play(Sound::SE_RESULT_LOSE);
  ::Play(Sound::SE_SET_CROWD_DRAW);
}

void UIObjectMatchGameResult::PlayPhotoScaleAni() {
  if (!m_winner || m_winner->TeamIndex < 0 || m_winner->TeamIndex >= std::ssize(playerData)) return;
  AniUtility::ResetPlay(playerData[m_winner->TeamIndex].aniPhotoScale);
}

// Returns the counters and the winner to their starting values, which the next Play relies on.
// m_playedSetCount and m_winner_pos_index are left alone, as Play assigns both before use.
void UIObjectMatchGameResult::Clear() {
  m_winner = nullptr;
  m_aniCount = 0;
  m_isExtendMode = false;
  m_summedTrophy1 = m_summedTrophy2 = 0;
  AniUtility::SafeStop(aniCtrl);
  for (ResultData& bar : resultData) bar.SetActive(false, -1, "");
  for (PlayerData& card : playerData) card.Hide();
  AniUtility::SafeStop(aniShootOffResult);
  aniShootOffResult->Node().SetActive(false);
  objSelf->SetActive(false);
  for (ProfilePhoto& photo : m_photos) photo.Clear();
}
