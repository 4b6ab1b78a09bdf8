/*
 * Holds what the versus panels share: player cards, emoticon balloons, the time-out animation, and
 * helpers for the round end and the field result. SetData prepares the panel and ends in the
 * virtual Init, so a derived panel's own setup runs last. Cards and balloons are both indexed by
 * PositionOf, which keeps one player at the same seat in each. Two things run on a delay, the
 * computer's emoticon and the round-end notice; starting either cancels the one still waiting, and
 * they are cancelled separately, by Clear and by ClearFieldEffects.
 */
#include "hud/versus/PanelInGamePvP.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/messages/RmiID.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "hud/common/UIEffectManager.h"
#include "hud/target/UIObjectTargetDistance.h"
#include "hud/versus/UIObjectEmoticon.h"
#include "hud/versus/UIObjectEmoticonMenu.h"
#include "hud/versus/UIObjectProfileIngame.h"
#include "hud/versus/UIObjectRushGameResult.h"
#include "hud/versus/VersusRoundEnd.h"
#include "online/session/MatchNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/field/FieldManager.h"
#include "play/match/AIManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "shell/animation/AniUtility.h"

using CommonDefines::GameMode;
using WarningLevel = CommonDefines::TimeoutWarningLevel;

namespace {

bool SeatsPlayerFirst() {
  const GameMode mode = GlobalData::Instance().game_mode;
  return mode == GameMode::PvP_ShootingRace || mode == GameMode::PvP_Bingo;
}

}  // namespace

std::optional<int> PanelInGamePvP::PositionOf(const Player& player) {
  // In these two modes the seat ignores the team, so the player on this device is at 0 even with a
  // TeamIndex of 1.
  if (SeatsPlayerFirst()) return UserManager::Instance().IsLocalPlayer(player.SessionID) ? 0 : 1;
  // No team yet means no seat; callers then skip the card or balloon instead of indexing with a
  // negative number.
  if (player.TeamIndex < 0) return std::nullopt;
  return player.TeamIndex;
}

void PanelInGamePvP::SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice) {
  m_bUseExtraScoreVoice = applyExtraScoreVoice;
  AddEvent();
  UpdateEnv(maxFire);
  ConnectEffects();
  SetCheckRoundTime(checkRoundTime);
  Init(maxRound);
}

void PanelInGamePvP::Init(int maxRound) {
  if (auto* match = InGameManager::Instance_noneCreate()) match->SetGameTimer(true);
  m_maxRound = maxRound;
  m_bRoundStarted = false;

  UserManager& users = UserManager::Instance();
  const auto first = users.GetFirstTurnUser();
  if (auto* effects = UIEffectManager::Instance()) effects->SetMyTurn(first && first == users.LocalUser());
  const GlobalData& session = GlobalData::Instance();
  // Both players show the same sum: an entry fee of 100 and a rent fee of 20 display as 120 on
  // each side.
  const int stake = session.entry_fee + session.rent_fee;
  UserManager::LocalPlayer()->SetDisplayChip(stake);
  UserManager::RivalPlayer()->SetDisplayChip(stake);

  // The menu gets the rival's seat by the same rule as PositionOf, so the two must change
  // together.
  const int rivalPosition = SeatsPlayerFirst() ? 1 : UserManager::RivalPlayer()->TeamIndex;
  scriptEmoticonMenu->Init({this, &PanelInGamePvP::OnClickEmoticonMenu}, rivalPosition);
  for (UIObjectEmoticon* balloon : scriptEmoticon) balloon->Clear();
}

void PanelInGamePvP::SetProfileData() {
  UserManager& users = UserManager::Instance();
  UpdateProfileData(users.LocalUser());
  UpdateProfileData(users.RivalUser());
}

void PanelInGamePvP::UpdateProfileData(const std::shared_ptr<UserData>& data) {
  if (!data || !data->playerData) return;
  const auto position = PositionOf(*data->playerData);
  // PositionOf has already ruled out negative seats, so only the upper end needs a check.
  if (position && *position < std::ssize(scriptProfile)) scriptProfile[*position]->SetData(data);
}

void PanelInGamePvP::ResetTeamData(const RoundInfo& /*roundInfo*/, const PlayerPtr& nextPlayer, int /*maxFire*/) {
  for (UIObjectProfileIngame* card : scriptProfile) card->SetTurn(nextPlayer);
  m_bRoundStarted = false;
}

void PanelInGamePvP::OnTimeoutWarning(WarningLevel level) {
  PanelInGame::OnTimeoutWarning(level);
  if (!aniTimeoutWarning) return;
  if (level == WarningLevel::None) {
    AniUtility::Reset(aniTimeoutWarning);
  } else if (!aniTimeoutWarning->IsPlaying()) {
    // A warning that rises while the clip is running does not restart it; only None resets it.
    AniUtility::ResetPlay(aniTimeoutWarning);
  }
}

void PanelInGamePvP::Clear() {
  m_bRoundStarted = false;
  PanelInGame::Clear();
  for (UIObjectProfileIngame* card : scriptProfile) card->Clear();
  scriptEmoticonMenu->Clear(true);
  for (UIObjectEmoticon* balloon : scriptEmoticon) balloon->Clear();
  // An answer still waiting out its delay would otherwise open a balloon on a panel that has been
  // cleared.
  StopAIEmoticon();
}

void PanelInGamePvP::BindMessages(MessageBindings& bind) const {
  PanelInGame::BindMessages(bind);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelInGamePvP::OnPlayerData);
  bind.On(GS2CProtocol::MatchCompetitorInfo, eMethodSequence::Third, &PanelInGamePvP::OnCompetitorData);
}

// The handler takes no packet and reads the card's data from UserManager, so the records there
// have to be up to date before it runs.
void PanelInGamePvP::OnPlayerData() { UpdateProfileData(UserManager::Instance().LocalUser()); }

void PanelInGamePvP::OnCompetitorData() { UpdateProfileData(UserManager::Instance().RivalUser()); }

// The first twenty picks of a match are shown and sent; after that the balloon says that none are left.
void PanelInGamePvP::OnClickEmoticonMenu(int type) {
  UserManager& users = UserManager::Instance();
  // Read before the balloon plays, so that the decision to send rests on the state before this
  // pick. The balloon plays either way, but a pick that is not available is not sent.
  const bool isAvailable = users.IsAvailableSendEmoticon();
  const int64_t myId = UserManager::LocalPlayer()->SessionID;
  if (auto* ui = InGameUI::Instance_noneCreate()) ui->PlayEmoticon(myId, type);
  if (isAvailable && GlobalData::Instance().IsNetPlay()) MatchNetworkFrame::Instance().RequestPlayEmoticon(myId, type);
}

UIObjectEmoticon* PanelInGamePvP::BalloonAt(int position) const {
  return position >= 0 && position < std::ssize(scriptEmoticon) ? scriptEmoticon[position].Get() : nullptr;
}

void PanelInGamePvP::PlayEmoticon(int64_t srl, Enum_Emoticon type) {
  const auto row = TableManager::GetEmoticonData(type);
  if (!row) return;
  UserManager& users = UserManager::Instance();
  const auto player = users.GetPlayerData(srl);
  if (!player) return;
  // A player without a seat, or a seat without a balloon, shows nothing, yet the computer may
  // still answer below.
  if (const auto position = PositionOf(*player)) {
    if (UIObjectEmoticon* balloon = BalloonAt(*position)) balloon->Activate(users.GetEmotionState(srl), row);
  }
  if (users.IsAIPlay()) {
    AnswerWithAIEmoticon(AIManager::Instance().GetEmoticon(AIManager::AI_EMOTICON_TYPE::RETURN_EMOTICON));
  }
}

void PanelInGamePvP::AnswerWithAIEmoticon(int answer) {
  if (answer == AIManager::kNoReaction) return;
  StartAIEmoticon(static_cast<Enum_Emoticon>(answer));
}

void PanelInGamePvP::StartAIEmoticon(Enum_Emoticon type) {
  // Stopping the waiting sequence first means that quick picks by the player get one answer, with
  // the delay counted from the latest.
  m_aiEmoticon.Stop();
  m_aiEmoticon = StartSequence(AIEmoticon(type, AIManager::Instance().GetDelayTime()));
}

Sequence PanelInGamePvP::AIEmoticon(Enum_Emoticon type, float delay) {
  co_await Seconds(delay);
  PlayAIEmoticon(type);
}

// The opponent's emoticons are not counted against the player's.
void PanelInGamePvP::PlayAIEmoticon(Enum_Emoticon type) {
  const auto row = TableManager::GetEmoticonData(type);
  if (!row) return;
  // Outside rush and bingo the rival takes the seat the player does not: with the player on team 0
  // the balloon is 1, with the player on team 1 it is 0. The balloon is activated directly rather
  // than through PlayEmoticon, so the computer does not answer itself.
  const bool isRivalSecond = SeatsPlayerFirst() || UserManager::LocalPlayer()->TeamIndex == 0;
  if (UIObjectEmoticon* balloon = BalloonAt(isRivalSecond ? 1 : 0)) {
    balloon->Activate(CommonDefines::EmoticonStateType::Normal, row);
  }
}

void PanelInGamePvP::ShowTargetDistance(UIObjectTargetDistance& distance) {
  const auto* field = FieldManager::Instance_noneCreate();
  const float farthest = field ? field->GetMaxTargetDistance() : 0;
  // Without a field the distance counts as 0, which hides the display just as a field without
  // targets does.
  if (farthest > 0) return distance.Activate(farthest);
  distance.Clear();
}

void PanelInGamePvP::PlayRoundEnd(SceneObject& roundEndEff) {
  const float length = VersusRoundEnd::Show(roundEndEff, GetUICam());
  // A notice left from an earlier round end is dropped before the new one is set, or the match
  // would hear of the end twice.
  CancelRoundEnd();
  Invoke(&PanelInGamePvP::IvkRoundEndOver, length);
}

void PanelInGamePvP::CancelRoundEnd() { CancelInvoke(&PanelInGamePvP::IvkRoundEndOver); }

void PanelInGamePvP::PlayFieldResult(UIObjectRushGameResult& result, MatchEndType endType, const PlayerPtr& winner,
                                     const PlayerPtr& loser) {
  if (auto* field = FieldManager::Instance_noneCreate()) field->ClearEnvSounds();
  result.Play(endType, winner, loser);
}

void PanelInGamePvP::ClearFieldEffects(SceneObject& startEff, SceneObject& roundEndEff,
                                       UIObjectTargetDistance& distance, UIObjectRushGameResult& result) {
  startEff.SetActive(false);
  roundEndEff.SetActive(false);
  distance.Clear();
  result.Clear();
  // Once the cut scene is hidden its delayed notice must go too, or the match would be told of a
  // round end after the cleanup.
  CancelRoundEnd();
}

void PanelInGamePvP::IvkRoundEndOver() { EventManager::ExecuteEvent_RoundEndCSEnd(); }

void PanelInGamePvP::OnAniEventReady() { VersusRoundEnd::PlayVoice(AttachedSoundData::VO_READY); }
void PanelInGamePvP::OnAniEventGo() { VersusRoundEnd::PlayVoice(AttachedSoundData::VO_GO); }
void PanelInGamePvP::OnAniEventFinish() { VersusRoundEnd::PlayVoice(AttachedSoundData::VO_FINISH); }
