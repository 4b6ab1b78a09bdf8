/*
 * Turns the match's events into what a mode's panel shows and plays, with the drawing left to
 * virtual methods that a mode overrides. SetData subscribes the panel to the events and OnOut
 * unsubscribes it, so handlers run between those two calls. ActivateData opens each turn by
 * resetting the team data, the arrows, the shared effect layer and the time warning. The clock
 * takes a detour: UpdateTime grades the time left and raises an event, and the panel's own
 * OnTimeoutWarning passes the level on to the effect layer, which may be absent.
 */
#include "hud/common/PanelInGameCommon.h"

#include <algorithm>
#include <array>

#include "core/GlobalData.h"
#include "core/ScoreSounds.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/session/CommonRules.h"
#include "core/tables/TableManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIRoot.h"
#include "hud/common/UIEffectManager.h"
#include "hud/score/ScoreTexts.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/ScoreUpdateData.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/HitData.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"

namespace {

using Sound = AttachedSoundData;
using WarningLevel = CommonDefines::TimeoutWarningLevel;

// Of the rolls 0 to 9999, those up to 5000 take the plain voice and 5001 onwards the "points"
// voice.
constexpr int kLastPlainVoiceRoll = 5000;
constexpr int kShortestCombo = 2;
constexpr std::array kComboVoices{Sound::VO_X10POINT_01, Sound::VO_X10POINT_02, Sound::VO_X10POINT_03,
                                  Sound::VO_X10POINT_04};

// A time equal to checkTime already warns, while zero and below do not. With a checkTime of 0 no
// time can pass the first test, which turns the warning off.
WarningLevel WarningLevelAt(float time, float checkTime) {
  if (time > checkTime || time <= 0) return WarningLevel::None;
  if (time > CommonDefines::GetTimeoutWarningDeepRate()) return WarningLevel::Level1;
  if (GlobalData::Instance().game_mode != CommonDefines::GameMode::PvP_ShootingRace) return WarningLevel::Level2;

  // In a rush, a newcomer's heart beats faster.
  const bool isNewcomer = UserManager::LocalPlayer()->Level < TableManager::GetConfigValue<int>("RushCountSoundLevel");
  if (time > CommonDefines::TIMEOUT_WARNING_RUSH_END) return isNewcomer ? WarningLevel::Level2 : WarningLevel::Level1;
  return isNewcomer ? WarningLevel::Level4 : WarningLevel::Level3;
}

// A combo outranks an inner ten, which outranks the plain score. The combo count must already
// include this shot.
Sound VoiceFor(const ScoreUpdateData& data, int combo, int voiceRoll) {
  // Combo 2 gives index 0 and combo 5 index 3; from 6 on the last voice repeats. The test before
  // it keeps the subtraction from going below zero.
  if (combo >= kShortestCombo) return kComboVoices[std::min<size_t>(combo - kShortestCombo, kComboVoices.size() - 1)];
  if (ScoreTexts::IsInnerTen(data.score, data.arg)) return Sound::VO_X10POINT_00;

  const auto& voices =
      voiceRoll > kLastPlainVoiceRoll ? CommonDefines::SOUND_POINTSCORE_SE : CommonDefines::SOUND_SCORE_SE;
  // The signed size keeps the comparison with an int score honest; a score beyond the table falls
  // back to a fixed voice.
  return data.score < std::ssize(voices) ? voices[data.score] : Sound::VO_X10POINT_03;
}

// Voices without an excited twin, the combo ones among them, pass through unchanged.
Sound Excited(Sound voice) {
  switch (voice) {
    case Sound::VO_8: return Sound::VO_8_EX;
    case Sound::VO_8POINT: return Sound::VO_8POINT_EX;
    case Sound::VO_9: return Sound::VO_9_EX;
    case Sound::VO_9POINT: return Sound::VO_9POINT_EX;
    case Sound::VO_10: return Sound::VO_10_EX;
    case Sound::VO_10POINT: return Sound::VO_10POINT_EX;
    default: return voice;
  }
}

Sound ApplauseFor(int score) {
  if (score >= 10) return Sound::SE_ClapBig;
  if (score >= 8) return Sound::SE_ClapMiddle;
  return score >= 6 ? Sound::SE_ClapNormal : Sound::SE_ClapSmall;
}

}  // namespace

// UpdateEnv is virtual, so a mode's override sets itself up here too. The round's warning time is
// not taken from the argument; it comes through SetCheckRoundTime.
void PanelInGameCommon::SetData(int /*maxRound*/, int maxFire, float /*checkRoundTime*/, bool applyExtraScoreVoice) {
  m_bUseExtraScoreVoice = applyExtraScoreVoice;
  AddEvent();
  UpdateEnv(maxFire);
}

void PanelInGameCommon::Clear() {
  m_bUseExtraScoreVoice = false;
  m_nMaxFire = 0;
  m_fCheckRoundTime = 0;
}

void PanelInGameCommon::AddEvent() {
  ClearEvent();  // a match that was loaded but never shown has had no OnOut
  SetEvents(true);
}

// nextPlayer must not be null. With 3 arrows a turn and 1 shot, 2 are left; without a limit the
// maximum is 0 and the number left falls below zero, so an override has to look at the maximum
// first.
void PanelInGameCommon::ActivateData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer) {
  ResetTeamData(roundInfo, nextPlayer, m_nMaxFire);
  UpdateArrow(m_nMaxFire - nextPlayer->GetFireCount(), m_nMaxFire, &roundInfo, nextPlayer);
  if (auto* effects = UIEffectManager::Instance())
    effects->SetMyTurn(UserManager::Instance().IsLocalPlayer(nextPlayer));
  // Ends a warning that the previous turn left running.
  EventManager::ExecuteEvent_TimeoutWarning(WarningLevel::None);
}

void PanelInGameCommon::UpdateTime(float time, float /*rate*/, bool isTurn) {
  // A turn and a round warn at different times. A round whose time was never set stays at 0 and
  // gives no warning.
  CheckTimeoutWarning(time, isTurn ? CommonDefines::GetTimeoutWarningTime() : m_fCheckRoundTime);
}

Camera* PanelInGameCommon::GetUICam() {
  // The camera is looked up until a root is found and then kept. Before that the result is null,
  // and the next call tries again.
  if (const UIRoot* root = m_UICamera ? nullptr : UIRoot::Of(Node())) m_UICamera = root->GetCamera();
  return m_UICamera;
}

void PanelInGameCommon::OnOut() {
  Super::OnOut();
  Clear();
  ClearEvent();
}

void PanelInGameCommon::OnTimeoutWarning(WarningLevel level) {
  // Not forced, so the effect layer drops a level it already shows; the clock can report every
  // frame without restarting the clip.
  if (auto* effects = UIEffectManager::Instance()) effects->ShowTimeoutWarning(level, false);
}

void PanelInGameCommon::OnUpdateScore(const RoundInfo& /*info*/, const PlayerPtr& player, const ScoreUpdateData* data) {
  // Round scores arrive through OnUpdateRoundScore with null data and so never count as a miss
  // here.
  if (player && data && data->score == 0 && UserManager::Instance().IsLocalPlayer(player)) {
    HapticManager::Instance().Play(HapticManager::Type::Notification_error);
  }
}

void PanelInGameCommon::OnRoundEnd(uint8_t setIndex, bool showRoundResult, const PlayerPtr& winner,
                                   bool readyToExtend) {
  if (!showRoundResult) return;
  // No winner means a draw, and only a draw plays the round-end sound here; a win or a loss leaves
  // at the return.
  if (winner) {
    const bool isWon = UserManager::Instance().IsLocalPlayer(winner);
    return ShowRoundEndEff(isWon ? RoundResult::Won : RoundResult::Lost, setIndex, readyToExtend);
  }
  ShowRoundEndEff(RoundResult::Drawn, setIndex, readyToExtend);
  if (auto* effects = UIEffectManager::Instance()) effects->PlaySound(UIEffectManager::AudioClipList::audioRoundEnd);
}

void PanelInGameCommon::OnPlayEnd(bool /*showResult*/, MatchEndType endType, const PlayerPtr& winner,
                                  const PlayerPtr& loser) {
  ShowPlayResult(endType, winner, loser);
}

void PanelInGameCommon::ConnectEffects() {
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects) return;
  effects->ShowScope(nullptr);
  effects->SetUICamera(GetUICam());
}

void PanelInGameCommon::CheckTimeoutWarning(float time, float checkTime) {
  EventManager::ExecuteEvent_TimeoutWarning(WarningLevelAt(time, checkTime));
}

// Null data leaves the combo as it was. Otherwise the combo is brought up to date before the voice
// is chosen, so that the second ten in a row is already announced as a combo of 2.
void PanelInGameCommon::PlayScoreSound(const ScoreUpdateData* data, int voiceRoll) {
  if (!data) return;
  const bool isMine = UserManager::Instance().IsLocalPlayer(data->shoot_id);
  // A shot that is not the local player's is booked to the rival, who must exist by then.
  Player& shooter = isMine ? *UserManager::LocalPlayer() : *UserManager::RivalPlayer();

  const bool hasScored = data->target_obj && data->score > 0;
  if (hasScored && data->score >= ScoreTexts::kTen) {
    shooter.IncreaseComboCount();
  } else {
    shooter.ClearComboCount();
  }

  SoundManager& sounds = SoundManager::Instance();
  if (hasScored) {
    const Sound voice = VoiceFor(*data, shooter.GetComboCount(), voiceRoll);
    sounds.PlaySE(m_bUseExtraScoreVoice ? Excited(voice) : voice);
  }
  // Stands outside the test above, so a miss gets the small clap though the announcer stays
  // silent.
  sounds.PlaySE(ApplauseFor(data->score));
}

// One list serves both directions, so a handler added here is also removed by ClearEvent. A
// handler left on a panel that has gone would be called on a dead object.
void PanelInGameCommon::SetEvents(bool add) {
  EventManager::SetShootEvent({this, &Self::OnShoot}, add);
  EventManager::SetHitEvent({this, &Self::OnArrowHit}, add);
  EventManager::SetScoreEvent({this, &Self::OnUpdateScore}, add);
  EventManager::SetRoundScoreEvent({this, &Self::OnUpdateRoundScore}, add);
  EventManager::SetRoundStartEvent({this, &Self::OnRoundStart}, add);
  EventManager::SetRoundEndEvent({this, &Self::OnRoundEnd}, add);
  EventManager::SetNextArrowEvent({this, &Self::OnUpdateArrow}, add);
  EventManager::SetUpdateDurability({this, &Self::OnUpdateDurability}, add);
  EventManager::SetPlayEndEvent({this, &Self::OnPlayEnd}, add);
  EventManager::SetPlayStartEvent({this, &Self::OnPlayStart}, add);
  EventManager::SetPullEvent({this, &Self::OnPull}, add);
  EventManager::SetTimeoutWarning({this, &Self::OnTimeoutWarning}, add);
  EventManager::SetTargetUpdateEvent({this, &Self::OnTargetUpdated}, add);
}

void PanelInGameCommon::OnShoot(int64_t shooterId, const std::shared_ptr<ShootData>& /*data*/) {
  Shoot(UserManager::Instance().IsLocalPlayer(shooterId));
}

void PanelInGameCommon::OnArrowHit(const HitData& data) {
  const TargetObject* target = data.target;
  if (!target || !data.arrow) return;
  const PlayerPtr shooter = UserManager::Instance().GetPlayerData(data.arrow->ShooterID());
  if (!shooter || !target->CheckTeam(shooter->TeamIndex)) return;

  const Vec3 centre = target->transCenter ? target->transCenter->Position() : Vec3(0);
  const Vec3 offset = data.arrow->HeadTrans()->Position() - centre;
  // The offset counts from the centre, hence the factor 2: on a target 120 wide, 30 to the right
  // gives 0.5 and the edge, at 60, gives 1. Nothing is clamped, so a hit outside the face goes
  // beyond 1.
  AddHit(UserManager::Instance().IsLocalPlayer(shooter), 2 * offset.x / target->width, 2 * offset.y / target->height);
}
