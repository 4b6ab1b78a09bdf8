/*
 * Holds what the modes share: creating a rule, the cursor over sets and turns, the shot keys and
 * the default scoring. A hit record enters through SetNextInfo, which writes where the match goes
 * next without moving it; NeedChangeSet and NeedChangeTurn compare that with the current place,
 * and UpdateSetIndex and UpdateTurnIndex make the move. The cursor does not belong to one rule
 * object but is reached through the static GetRoundData, so Clear resets it for other readers too.
 * SetGameEnv must run before limits or players are used.
 */
#include "play/rules/PlayRule.h"

#include <algorithm>

#include "base/PerRun.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/tables/CellText.h"
#include "play/match/EventManager.h"
#include "play/match/IngameData.h"
#include "play/rules/RuleMatchPoints.h"
#include "play/rules/RuleRandomStage.h"
#include "play/rules/RuleSaga.h"
#include "play/rules/RuleShootingRace.h"
#include "play/rules/RuleStage.h"
#include "play/rules/RulesBingo.h"

using CommonDefines::FireType;

namespace {

// One pass finds the best score and whether it is shared. An equal score empties the leader and a
// higher one sets it again: 5, 5, 7 gives the third player, while 7, 5, 7 gives null. Starting at
// -1 lets a score of 0 lead. No players also gives null.
PlayRule::PlayerPtr SoleLeader(const PlayRule::Players& players, const auto& scoreOf) {
  PlayRule::PlayerPtr leader;
  int best = -1;
  for (const PlayRule::PlayerPtr& player : players) {
    const int score = scoreOf(*player);
    if (score < best) continue;
    leader = score > best ? player : nullptr;
    best = score;
  }
  return leader;
}

}  // namespace

std::unique_ptr<PlayRule> PlayRule::GetPlayRule(CommonDefines::PlayRules type) {
  using enum CommonDefines::PlayRules;
  Debug::LogWarning(Format("GetPlayRule type : {0}", type));
  switch (type) {
    case MatchPoints: return std::make_unique<RuleMatchPoints>();
    case Bingo: return std::make_unique<RulesBingo>();
    case Stage: return std::make_unique<RuleStage>();
    case Saga: return std::make_unique<RuleSaga>();
    case ShootingRace: return std::make_unique<RuleShootingRace>();
    // Both random matches share one class, which tells them apart by the rule type it gets in
    // SetGameEnv.
    case RandomMatch_Classic:
    case RandomMatch_Rush: return std::make_unique<RuleRandomStage>();
    default: return nullptr;
  }
}

Vec3 PlayRule::LoadPosition(std::string_view text) {
  if (CommonDefines::IsEmptyString(text)) return Vec3(0);

  std::string_view rest = text;
  Vec3 position;
  for (int axis = 0; axis < 3; ++axis) {
    // One bad part rejects the whole text: "1,x,3" gives the origin and not a half-read position.
    const std::optional<float> value = Text::TryParse<float>(Text::TakeUntil(rest, ','));
    if (!value) {
      Debug::LogError(Format("An archer's position needs three numbers: \"{0}\"", text));
      return Vec3(0);
    }
    position[axis] = *value;
  }
  return position;
}

RoundInfo& PlayRule::GetRoundData() { return PerRun<RoundInfo>(); }

void PlayRule::SetGameEnv(const IngameData& data, const TableHeader_FieldData& /*field*/, Players players) {
  m_nMaxFireCount = data.fire_per_turn;
  m_nMaxRoundCount = data.max_round;
  m_listPlayers = std::move(players);
}

void PlayRule::ResetData() {
  for (const PlayerPtr& player : m_listPlayers) player->ClearFireCount();
}

void PlayRule::Clear() {
  GetRoundData().Clear();
  m_listPlayers.clear();
  m_dicShotKeys.clear();
  m_nMaxFireCount = 0;
  m_nMaxRoundCount = 0;
  m_firecount_per_set = 0;
}

// A sole player has the turn whatever the team index says. With more, the result is null when no
// player has the current index, so callers must check it.
PlayRule::PlayerPtr PlayRule::GetTurnPlayer() const {
  if (m_listPlayers.empty()) {
    Debug::LogWarning("m_listPlayers == null");
    return nullptr;
  }
  if (m_listPlayers.size() == 1) return m_listPlayers.front();
  const auto found = std::ranges::find(m_listPlayers, GetRoundData().team_index, &Player::TeamIndex);
  return found != m_listPlayers.end() ? *found : nullptr;
}

PlayRule::Players PlayRule::GetPlayablePlayer() const {
  const PlayerPtr player = GetTurnPlayer();
  return player ? Players{player} : Players{};
}

// With 3 shots a set and 5 sets, a fire count of 3 is SetEnd in sets 0 to 3 and GameEnd in set 4,
// while counts 1 and 2 are Normal.
FireType PlayRule::GetCurrFireType(const Player& player) const {
  if (player.GetFireCount() != m_nMaxFireCount) return FireType::Normal;
  // As bytes, so that a stage without sets never reaches its last one.
  const auto lastSet = static_cast<uint8_t>(m_nMaxRoundCount - 1);
  return GetRoundData().set_count == lastSet ? FireType::GameEnd : FireType::SetEnd;
}

// The count is raised first, so the event carries the new number.
void PlayRule::NextArrow(Player& player) const {
  player.IncreaseFireCount();
  EventManager::ExecuteEvent_NextArrow(player.GetFireCount());
}

void PlayRule::SetNextInfo(const Pack_HitSync& record) {
  m_setExtendedMode = record.extendMatch;
  RoundInfo& round = GetRoundData();
  round.next_team_index = record.turnIndex;
  round.next_set = record.setCount;
  round.fire_count = record.arrowCount;
  // The set's length is taken once, from the first record that names another set. NeedChangeSet
  // compares the cursor's fields, so next_set must already be written above.
  if (m_firecount_per_set == 0 && NeedChangeSet()) m_firecount_per_set = record.arrowCount;

  // The shot that closes a set belongs to it, although its record already names the next one.
  const bool closesSet = m_firecount_per_set > 0 && record.arrowCount % m_firecount_per_set == 0;
  // With 6 shots a set, record 12 already names set 2, but (12 - 1) / 6 puts it in set 1; record
  // 13 closes nothing and goes to set 2 as named.
  const uint8_t set = closesSet ? (record.arrowCount - 1) / m_firecount_per_set : record.setCount;
  m_dicShotKeys[set] = record.arrowCount;
}

bool PlayRule::NeedChangeSet() const { return GetRoundData().next_set != GetRoundData().set_count; }
bool PlayRule::NeedChangeTurn() const { return GetRoundData().next_team_index != GetRoundData().team_index; }
// After this NeedChangeSet is false until another record names a new set, so ask it before moving.
void PlayRule::UpdateSetIndex() { GetRoundData().set_count = GetRoundData().next_set; }
void PlayRule::UpdateTurnIndex() { GetRoundData().team_index = GetRoundData().next_team_index; }

// A shot counts for the current set when its key is not above the last one recorded there. A set
// without records accepts none.
bool PlayRule::IsValidShot(uint16_t shotKey) const {
  const auto last = m_dicShotKeys.find(GetRoundData().set_count);
  return last != m_dicShotKeys.end() && last->second >= shotKey;
}

uint16_t PlayRule::GetLastSetShotKey(uint8_t set) const {
  const auto last = m_dicShotKeys.find(set);
  return last != m_dicShotKeys.end() ? last->second : Player::kAllShots;
}

// Sets count from 0, so with 5 regular sets the shoot-off begins at set_count 5.
bool PlayRule::IsExtended() const { return m_setExtendedMode && GetRoundData().set_count >= m_nMaxRoundCount; }

uint8_t PlayRule::CalcNextTeamIndex() const { return GetRoundData().next_team_index; }
uint8_t PlayRule::CalcNextSetIndex(bool /*isTimeout*/) const { return GetRoundData().next_set; }
uint16_t PlayRule::CalcNextShotCount() const { return GetRoundData().fire_count + 1; }

// The set gets the raw score, while the total gets what GetTotalPoints makes of it. A rule that
// returns 0 there, as RuleMatchPoints does, keeps set scores without raising the total. The extra
// pair is not used in this version.
int PlayRule::AddRecord(Player& target, int score, Player* /*extraTarget*/, int /*extraScore*/) {
  target.AddRecord(GetRoundData().set_count, score);
  target.AddToTotalRecord(GetTotalPoints(target, score));
  return score;
}

int PlayRule::GetScore(const Player& player, uint8_t set) const { return player.GetScore(set); }

int PlayRule::GetTotalScore() const {
  int best = 0;
  for (const PlayerPtr& player : m_listPlayers) best = std::max(best, player->GetTotalScore());
  return best;
}

// The score is read through the virtual GetScore, so a rule that redefines a set's score also
// changes who wins it.
PlayRule::PlayerPtr PlayRule::GetRoundWinner(uint8_t set) const {
  return SoleLeader(m_listPlayers, [&](const Player& player) { return GetScore(player, set); });
}

PlayRule::PlayerPtr PlayRule::GetWinner() const {
  return SoleLeader(m_listPlayers, [](const Player& player) { return player.GetTotalScore(); });
}

bool PlayRule::IsGameEnd(bool /*existResult*/) const {
  // With 5 sets this is true from set_count 4 on. A limit of 0 means that the number of sets never
  // ends the game.
  return m_nMaxRoundCount != 0 && GetRoundData().set_count >= m_nMaxRoundCount - 1;
}
