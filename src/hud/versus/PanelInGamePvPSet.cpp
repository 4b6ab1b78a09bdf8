/*
 * Runs the panel for a match of sets, including the shoot-off and the emoticons an AI rival
 * answers with. A set's end goes through a chain: ShowRoundEndEff starts the effect, its
 * completion calls OnSetEndEffCompleted, and IvkEndEff then reports the end to the event manager
 * after any shoot-off intro. The shoot-off flag set along the way makes later turns show the
 * description until the player gives input. Clear breaks the chain by cancelling the delayed call.
 */
#include "hud/versus/PanelInGamePvPSet.h"

#include <cmath>

#include "base/Random.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "hud/items/UIObjectIngame.h"
#include "hud/target/UIObjectTargetDistance.h"
#include "hud/turn/UIObjectTurn.h"
#include "hud/versus/UIObjectMatchGameResult.h"
#include "hud/versus/UIObjectMatchRoundScoreBoard.h"
#include "hud/versus/UIObjectSetEndEff.h"
#include "hud/versus/UIObjectShootOffEff.h"
#include "play/field/FieldManager.h"
#include "play/match/AIManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/ScoreUpdateData.h"
#include "play/match/WindManager.h"
#include "play/rules/RoundInfo.h"
#include "shell/sound/SoundManager.h"

using Sound = AttachedSoundData;
using WarningLevel = CommonDefines::TimeoutWarningLevel;
using AIType = AIManager::AI_EMOTICON_TYPE;

namespace {

// The comparison is strict, so a shown wind of exactly 3.5 still counts as low.
constexpr float kHighWind = 3.5f;
constexpr float kLeastShownWind = 0.1f;

// The board seats players by team index: a local player with index 1 makes TeamPlayer(0) the
// rival.
PanelInGamePvP::PlayerPtr TeamPlayer(int team) {
  const auto& me = UserManager::LocalPlayer();
  return me->TeamIndex == team ? me : UserManager::RivalPlayer();
}

// Without a match manager the answer is false. The lookup does not create one.
bool IsExtended() {
  const auto* match = InGameManager::Instance_noneCreate();
  return match && match->IsExtendedMode();
}

// The wind as the HUD shows it: two decimals, halves to even, never below a tenth.
float ShownWind(float wind) {
  // Taking off 0.05 first shifts the value down: 3.56 gives 3.51 and 3.55 gives 3.5, so only the
  // first is above the high-wind limit. A wind of 0.12 gives 0.07 and is raised to 0.1.
  const float rounded = std::nearbyint((wind - 0.05f) * 100) / 100;
  return std::max(rounded, kLeastShownWind);
}

}  // namespace

void PanelInGamePvPSet::Init(int maxRound) {
  PanelInGamePvPTurn::Init(maxRound);
  scriptRoundScoreBoard->SetData(TeamPlayer(0), TeamPlayer(1));
  scriptResult->Clear();
  scriptShootOffEff->Clear();
  scriptDistance->Clear();
}

void PanelInGamePvPSet::OnRoundStart(const RoundInfo& info) {
  // Counts 0 to 2 pick the voices for sets 1 to 3. A higher count has no voice and leaves
  // m_bRoundStarted as it was, while the board is updated either way.
  if (info.set_count < SoundSetNoti.size()) {
    SoundManager::Instance().PlaySE(SoundSetNoti[info.set_count]);
    m_bRoundStarted = true;
  }
  scriptRoundScoreBoard->UpdateRound(info.set_count, IsExtended());
}

void PanelInGamePvPSet::OnTargetUpdated() { ShowTargetDistance(*scriptDistance); }

void PanelInGamePvPSet::UpdateTime(float time, float rate, bool isTurn) {
  PanelInGamePvPTurn::UpdateTime(time, rate, isTurn);
  if (isTurn) scriptRoundScoreBoard->UpdateTimer(rate);
}

void PanelInGamePvPSet::OnTimeoutWarning(WarningLevel level) {
  PanelInGamePvPTurn::OnTimeoutWarning(level);
  // Outside a turn UpdateTime no longer touches this timer, so it is zeroed here.
  if (level == WarningLevel::None) scriptRoundScoreBoard->UpdateTimer(0);
}

void PanelInGamePvPSet::OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) {
  PanelInGamePvPTurn::OnUpdateScore(info, player, data);
  if (data) PlayScoreSound(data, Random::Range(0, kVoiceRolls));
  scriptRoundScoreBoard->UpdateScore(info.set_count, player, data);
  // Only a score of exactly 10 in a match against the AI gets an answer, whichever side shot it.
  if (data && player && data->score == 10 && UserManager::Instance().IsAIPlay()) AnswerTenWithEmoticon(*player);
}

void PanelInGamePvPSet::AnswerTenWithEmoticon(const Player& shooter) {
  // The length drops the wind's direction, and the shooter's own rate goes into the wind that is
  // judged. The same field can thus be high wind for one player and low for the other.
  const float wind = ShownWind(glm::length(WindManager::Instance().GetActivatedWind(shooter.WindPowerRate())));
  const bool isMine = UserManager::Instance().IsLocalPlayer(shooter.SessionID);
  const AIType type = wind > kHighWind ? (isMine ? AIType::HIGH_WIND_PLAYER : AIType::HIGH_WIND_AI)
                                       : (isMine ? AIType::LOW_WIND_PLAYER : AIType::LOW_WIND_AI);
  AnswerWithAIEmoticon(AIManager::Instance().GetEmoticon(type));
}

void PanelInGamePvPSet::ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) {
  // Goes past the turn panel's version, whose one extra step is the ActivateTurnEff call made on
  // the next line.
  PanelInGamePvP::ResetTeamData(roundInfo, nextPlayer, maxFire);
  ActivateTurnEff(roundInfo, nextPlayer, maxFire);
  scriptRoundScoreBoard->UpdateTurn(nextPlayer);
  scriptIngameItem->UpdateData(nextPlayer);
  // The flag was set when the last set ended in a shoot-off, but the text waits until a turn
  // begins.
  if (m_bShootOffDescEnable) objShootOffDesc->SetActive(true);
}

void PanelInGamePvPSet::ActivateTurnEff(const RoundInfo& /*roundInfo*/, const PlayerPtr& nextPlayer, int argument) {
  // Shots already made plus one is the arrow now due. With a limit of 3, two shots give arrow 3,
  // while three shots give 4, which is logged and brought back to 3.
  int curr = nextPlayer->GetFireCount() + 1;
  CheckCorrectArrowCount(curr, argument);
  // The mark is optional, so a panel without one skips this and still handles the music.
  if (UIObjectTurn* mark = MarkOf(nextPlayer)) mark->Activate(curr, argument, nextPlayer, m_bRoundStarted);

  // The last set has music of its own, which a turn brings back up.
  SoundManager& sounds = SoundManager::Instance();
  AudioSource* music = sounds.GetSourceBGM();
  const auto clip = sounds.GetCurrentBGMClip();
  if (music && clip && clip->name.find("BGM_LASTSET") != std::string::npos) {
    music->SetVolume(1);
    // Play is called only when the music has stopped, so a track still running just gets its
    // volume back and does not start over.
    if (!music->IsPlaying()) music->Play();
  }
}

// Press and release both count as input. Clearing the flag as well as hiding the text keeps the
// next turn from showing it again.
void PanelInGamePvPSet::SetInputed(bool /*pressed*/) {
  m_bShootOffDescEnable = false;
  objShootOffDesc->SetActive(false);
}

void PanelInGamePvPSet::ShowRoundEndEff(RoundResult type, uint8_t setIndex, bool readyToExtend) {
  // The order must match the numeric values of RoundResult, 0 for a win, 1 for a loss and 2 for a
  // draw, because the cast value is the index.
  static constexpr std::array kCrowd{Sound::SE_SET_CROWD_WIN, Sound::SE_SET_CROWD_LOSE, Sound::SE_SET_CROWD_DRAW};
  const int index = static_cast<int>(type);
  SoundManager::Instance().PlaySE(kCrowd[index]);
  // The same index picks the effect. The extension flag travels with it and comes back as the
  // argument of the completion callback.
  scriptSetEndEff->Show(index, setIndex, {this, &PanelInGamePvPSet::OnSetEndEffCompleted}, readyToExtend);
}

void PanelInGamePvPSet::OnSetEndEffCompleted(bool ready_to_extend) {
  float wait = 0;
  if (ready_to_extend) {
    // Show returns how long the intro lasts, which delays the end of the round below. Without a
    // shoot-off the wait stays 0.
    wait = scriptShootOffEff->Show();
    scriptRoundScoreBoard->PlayShootoffStartEff();
    m_bShootOffDescEnable = true;
  }
  if (UserManager::Instance().IsAIPlay()) {
    const auto* match = InGameManager::Instance_noneCreate();
    // With no match manager the scores of set 0 are compared.
    const uint8_t set = match ? match->GetRoundInfo().set_count : 0;
    const int mine = UserManager::LocalPlayer()->GetScore(set);
    const int rival = UserManager::RivalPlayer()->GetScore(set);
    const AIType type = mine > rival   ? AIType::SET_END_PLAYER
                        : rival > mine ? AIType::SET_END_AI
                                       : AIType::SET_END_DRAW;
    AnswerWithAIEmoticon(AIManager::Instance().GetEmoticon(type));
  }
  // An earlier call still pending is dropped first, so that the round's end is not reported twice.
  CancelInvoke(&PanelInGamePvPSet::IvkEndEff);
  Invoke(&PanelInGamePvPSet::IvkEndEff, wait);
}

// Takes the shoot-off intro down before the event goes out, so it is gone when listeners react to
// the end of the round.
void PanelInGamePvPSet::IvkEndEff() {
  scriptShootOffEff->Clear();
  EventManager::ExecuteEvent_RoundEndCSEnd();
}

void PanelInGamePvPSet::ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) {
  // Open item popups are closed first so that they do not stay up with the result.
  scriptIngameItem->CloseAllPopup();
  scriptResult->Play(endType, winner, loser, IsExtended());
}

void PanelInGamePvPSet::Clear() {
  PanelInGamePvPTurn::Clear();
  scriptRoundScoreBoard->Clear();
  scriptSetEndEff->Clear();
  scriptResult->Clear();
  scriptShootOffEff->Clear();
  // Without this a delayed IvkEndEff could still report a round's end after the panel was cleared.
  CancelInvoke(&PanelInGamePvPSet::IvkEndEff);
  m_bShootOffDescEnable = false;
  objShootOffDesc->SetActive(false);
  scriptDistance->Clear();
  StopAIEmoticon();
}
