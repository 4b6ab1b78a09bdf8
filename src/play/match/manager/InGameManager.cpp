// Loading and clearing a match, and what others may ask about it.

#include "play/match/InGameManager.h"

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/session/CommonRules.h"
#include "core/tables/FieldRows.h"
#include "core/tables/TableManager.h"
#include "play/cameras/CameraManager.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameUI.h"
#include "play/match/Timer.h"
#include "play/match/WindManager.h"
#include "play/rules/PlayRule.h"
#include "play/shooting/ShooterManager.h"
#include "shell/sound/SoundManager.h"

using CommonDefines::GameMode;

namespace {
// On a field whose rings go higher, such as bingo's, a ten is nothing special to the announcer.
constexpr int kUsualTopScore = 10;
}  // namespace

InGameManager::InGameManager() = default;
InGameManager::~InGameManager() = default;

// No Clear here: in versus play the match's records arrive before it is loaded.
bool InGameManager::Load(const IngameData& gameData, const RowPtr<TableHeader_FieldData>& fieldData) {
  // The players are checked before anything is changed, so this failure leaves the manager as it
  // was.
  const std::vector<PlayerPtr> players = UserManager::Instance().GetIngamePlayers();
  if (players.empty()) {
    Debug::LogError("Not setting Players");
    return false;
  }

  SoundManager::Instance().IsInGameState = true;
  // The same seed goes to the field and to the wind, so both sides of a versus match build the
  // same field and draw the same winds. Single play uses 0.
  const int seed = IsPvPMode() && m_matchInfoData ? m_matchInfoData->randomSeed : 0;
  // A missing field row is given the same negative result as a failed load, so both take the one
  // error path below.
  const int topScore = fieldData ? fieldManger->Load(seed, fieldData) : -1;
  if (topScore < 0) {
    SoundManager::Instance().IsInGameState = false;
    Debug::LogError(Format("Field Load Error ID : {0}", fieldData ? fieldData->ID : 0));
    return false;
  }

  m_activatedData = gameData;
  // Clear leaves this flag alone, so it is here that a new match gets back its right to a last
  // chance.
  m_useItem = false;
  CameraManager::Required().IsZoomMode = true;
  m_activatedPlayRule = PlayRule::GetPlayRule(gameData.rule_type);
  if (!m_activatedPlayRule) return false;

  PlayRule& rule = *m_activatedPlayRule;
  fieldManger->Init();
  InGameUI::Required().Load(gameData, CommonDefines::GetTimeoutWarningTime(), topScore <= kUsualTopScore);
  WindManager::Instance().Init(seed, CommonDefines::MAX_RANDOM_RANGE_WIND);
  rule.SetGameEnv(gameData, *fieldData, players);
  // PositionsOf asks the rule where each player stands, so the rule has to be in place by now.
  scriptShooters->Init(rule.IsApplyFollowingCamera(), rule.IsApplySlowingCamera(), players, PositionsOf(players));
  return true;
}

// The handlers are registered before the first state is set, so events raised by that state
// already reach them. If the record of the match's end has arrived before play begins, the match
// goes straight to its result.
void InGameManager::PlayGame(Delegate<void(bool)> playEnd) {
  m_eventGameEnd = std::move(playEnd);
  InGameUI::Required().Play();
  SetEvents(true);
  SetState(m_matchEndData ? GameState::PlayEndResult : GameState::PlayStart);
}

// Hands forceEnd to the callback that PlayGame stored. The music, the field's sounds and the local
// player's chip are dealt with first, while the match is still loaded.
void InGameManager::ExitInGame(bool forceEnd) {
  m_transition.Stop();
  SoundManager::Instance().IsInGameState = false;
  InGameUI::Required().PlayModeBGM(InGameUI::kStopMusic);
  fieldManger->ClearEnvSounds();
  UserManager::LocalPlayer()->ClearDisplayChip();
  m_eventGameEnd(forceEnd);  // clears the match, so nothing may follow
}

// Also runs while the scene is being torn down, when any of the others may be gone.
void InGameManager::Clear() {
  StopAllSequences();
  ClearTimer(TimerType::All);
  SetProcessingPopup(false);
  if (auto* sound = SoundManager::Instance_noneCreate()) sound->IsInGameState = false;
  if (auto* timer = Timer::Instance_noneCreate()) timer->ClearAll();
  if (auto* wind = WindManager::Instance_noneCreate()) wind->Clear();
  if (auto* ui = InGameUI::Instance_noneCreate()) ui->Clear();
  if (auto* cameras = CameraManager::Instance_noneCreate()) cameras->Off();
  SetEvents(false);

  m_activatedData = {};
  // Both states are written directly and not through SetState, so resetting them sets off no step
  // of the match.
  m_curr_state = m_target_state = GameState::None;
  if (m_activatedPlayRule) m_activatedPlayRule->Clear();
  // From here on the queries that check for a rule give their neutral answers, such as no turn
  // player or a rate of 1.
  m_activatedPlayRule.reset();
  if (scriptShooters) scriptShooters->Clear();
  if (fieldManger) fieldManger->Clear();

  m_eventGameEnd = nullptr;
  m_isRoundTimeOut = false;
  m_fTimeForSync = 0;
  is_startGame = false;
  ClearNetValues();
}

// One list serves for adding and removing, so a handler entered here is also taken off again by
// Clear.
void InGameManager::SetEvents(bool add) {
  EventManager::SetPullEvent({this, &InGameManager::OnPull}, add);
  EventManager::SetShootEvent({this, &InGameManager::OnShoot}, add);
  EventManager::SetHitEvent({this, &InGameManager::OnArrowHit}, add);
  EventManager::SetHitEndEvent({this, &InGameManager::OnHitEnd}, add);
  EventManager::SetHitScoreEvent({this, &InGameManager::OnHitScoreEvent}, add);
  EventManager::SetRoundEndEvent({this, &InGameManager::OnRoundEnd}, add);
  EventManager::SetRoundEndCSEndEvent({this, &InGameManager::OnRoundEndCSEnd}, add);
  EventManager::SetFactorChangeEvent({this, &InGameManager::OnChangeFactor}, add);
}

void InGameManager::ClearNetValues() {
  m_matchInfoData.reset();
  m_matchRandomData.reset();
  m_bingoBlockData.reset();
  m_matchEndData.reset();
  m_penaltyData.reset();
  IsPlayerExit = false;
}

// The positions keep the order of the players, so an index means the same player in both lists.
// Needs a rule.
std::vector<Vec3> InGameManager::PositionsOf(const std::vector<PlayerPtr>& players) const {
  std::vector<Vec3> positions;
  for (const PlayerPtr& player : players) positions.push_back(m_activatedPlayRule->GetPlayerPos(player));
  return positions;
}

void InGameManager::SetMatchRandomInfo(const Pack_MatchRandomStageField& record) {
  Debug::LogWarning(Format("SetMatchRandomInfo : {0}", record.stagePresetID));
  m_matchRandomData = record;
}

// Only turnIndex is named, so the other fields of the record keep their defaults. Without a rule
// the call is ignored.
void InGameManager::SetStartTeamIndex(int index) {
  if (m_activatedPlayRule) m_activatedPlayRule->SetNextInfo({.turnIndex = static_cast<int8_t>(index)});
}

// Ignored without a rule, so a notice that comes after Clear cannot mark the next match.
void InGameManager::SetPlayerOut() {
  if (m_activatedPlayRule) IsPlayerExit = true;
}

// Names the modes that are not versus play and counts the rest as versus, so a new GameMode is
// treated as versus until it is listed here.
bool InGameManager::IsPvPMode() {
  switch (GlobalData::Instance().game_mode) {
    case GameMode::Stage:
    case GameMode::Offline:
    case GameMode::Tutorial:
    case GameMode::Saga: return false;
    default: return true;
  }
}

// Relies on the order of the GameState values: RoundStart is included and PlayEndResult is not. A
// state inserted between them counts as playing.
bool InGameManager::IsGamePlaying() const {
  return m_curr_state >= GameState::RoundStart && m_curr_state < GameState::PlayEndResult;
}

bool InGameManager::IsExtendedMode() const { return m_activatedPlayRule && m_activatedPlayRule->IsExtended(); }

bool InGameManager::IsAIPlay(int64_t id) const {
  const PlayerPtr player = UserManager::Instance().GetPlayerData(id);
  return player && player->AILevel > 0;
}

const RoundInfo& InGameManager::GetRoundInfo() const { return PlayRule::GetRoundData(); }

FieldManager* InGameManager::GetFieldManger() const { return fieldManger; }

// In versus play the id comes from the match's record and is 0 until that arrives. Otherwise it is
// the id selected in the global data.
int InGameManager::GetPvPTableID() const {
  if (!IsPvPMode()) return GlobalData::Instance().selected_pvp_id;
  return m_matchInfoData ? m_matchInfoData->pvpTableID : 0;
}

// Cuts the flat list of numbers into consecutive boards of equal size, keyed from 0: 50 numbers
// for 2 boards give board 0 the first 25 and board 1 the rest. Empty until the record arrives.
std::map<int, std::vector<uint16_t>> InGameManager::GetBingoBlockList() const {
  if (!m_bingoBlockData) return {};

  const int count = TableManager::GetConfigValue<int>("SelectBingoBoardAmount");
  const std::vector<uint16_t>& numbers = m_bingoBlockData->blockList;
  std::map<int, std::vector<uint16_t>> boards;
  for (int index = 0; index < count; ++index) {
    // The division drops a remainder, so with 51 numbers and 2 boards the last number is on
    // neither. It stays inside the loop, which a count of 0 never enters, so there is no division
    // by zero.
    const size_t size = numbers.size() / count;
    const auto first = numbers.begin() + index * size;
    boards[index].assign(first, first + size);
  }
  return boards;
}

InGameManager::PlayerPtr InGameManager::GetTurnPlayer() const {
  return m_activatedPlayRule ? m_activatedPlayRule->GetTurnPlayer() : nullptr;
}

// False for every id while nobody holds the turn.
bool InGameManager::IsTurnPlayer(int64_t id) const {
  const PlayerPtr player = GetTurnPlayer();
  return player && player->SessionID == id;
}

bool InGameManager::IsFirstTurn() const {
  const PlayerPtr player = GetTurnPlayer();
  return player && player->TeamIndex == 0;
}

// Without a turn player the rate is 1, which leaves a wind multiplied by it unchanged.
float InGameManager::GetEnvWindRate() const {
  const PlayerPtr player = GetTurnPlayer();
  return player ? player->WindPowerRate() : 1;
}

float InGameManager::GetSlowMoveValue() const {
  const PlayerPtr player = GetTurnPlayer();
  return player ? player->SlowMoveValue() : 1;
}

bool InGameManager::GetWindBreak() const {
  const PlayerPtr player = GetTurnPlayer();
  return player && player->WindBreak();
}

bool InGameManager::GetSlowMove() const {
  const PlayerPtr player = GetTurnPlayer();
  return player && player->SlowMove();
}

// What the number means depends on the mode: the tutorial gives 0, other single play gives the
// rule's result score state, and versus play gives a ResultType seen from the local player's side.
int InGameManager::GetGameResult() const {
  using CommonDefines::ResultType;
  if (GlobalData::Instance().game_mode == GameMode::Tutorial) return 0;
  if (!IsPvPMode()) return m_activatedPlayRule ? static_cast<int>(m_activatedPlayRule->GetResultScoreState()) : 0;

  UserManager& users = UserManager::Instance();
  // A record that has not arrived and a winner id that matches no player both end up as no winner,
  // and so as a draw.
  const PlayerPtr winner = m_matchEndData ? users.GetPlayerData(m_matchEndData->winnerSessionID) : nullptr;
  if (!winner) return static_cast<int>(ResultType::Draw);
  return static_cast<int>(users.IsLocalPlayer(winner) ? ResultType::Win : ResultType::Lose);
}

// Follows the turn, so in a match of two the answer changes to the other player's total when the
// turn passes.
int InGameManager::GetGamePoint() const {
  const PlayerPtr player = GetTurnPlayer();
  return player ? player->GetTotalScore() : 0;
}
