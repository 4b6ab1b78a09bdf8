/*
 * Keeps what one player does in a match: which shots were started, what they hit, the score
 * records and the item states. Results sit in a map ordered by shot key, and both the earlier-keys
 * query and the scoring loop build on that order. Getters share ownership of the stored result, so
 * a change made through one pointer shows through the others. Started keys live in a set of their
 * own that clearing results leaves alone.
 */
#include "core/account/PlayerMatchState.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"

bool PlayerMatchState::UpdateShotKey(std::uint16_t shotKey) {
  // The insert is also the test: a key already in the set gives false, and the shot being
  // processed stays as it was.
  if (!m_startedShotKeys.insert(shotKey).second) return false;
  m_processingShotKey = shotKey;
  return true;
}

void PlayerMatchState::AddShotData(std::uint16_t shotKey, std::vector<HitInfo> hits, std::uint16_t shootoffDistance,
                                   bool isExtend) {
  // A repeated key keeps its first result, and the last shoot-off distance does not change either.
  if (m_shotResults.contains(shotKey)) {
    Debug::LogError(Format("Same Shot Key Exist !!{0}", shotKey));
    return;
  }
  m_shotResults[shotKey] =
      std::make_shared<ShotResultData>(ShotResultData{std::move(hits), shootoffDistance, isExtend});
  m_lastShootoffDistance = shootoffDistance;
}

std::shared_ptr<PlayerMatchState::ShotResultData> PlayerMatchState::GetShotData(std::uint16_t shotKey) const {
  const auto found = m_shotResults.find(shotKey);
  return found == m_shotResults.end() ? nullptr : found->second;
}

std::shared_ptr<HitInfo> PlayerMatchState::GetShotInfo(std::uint16_t shotKey, int processIndex) const {
  const auto result = GetShotData(shotKey);
  if (!result) {
    Debug::LogError("Hit Packet not arrived!");
    return nullptr;
  }
  if (processIndex < 0 || processIndex >= std::ssize(result->listHitInfos)) {
    Debug::LogError("Hit event Overed!");
    return nullptr;
  }
  // The pointer aims at one hit but shares ownership of the whole result, so the vector stays
  // alive while a caller holds the hit, even after the map entry is erased.
  return {result, &result->listHitInfos[processIndex]};
}

std::vector<std::uint16_t> PlayerMatchState::GetPrevShotKey(std::uint16_t shotKey) const {
  std::vector<std::uint16_t> keys;
  for (const auto& [key, result] : m_shotResults) {
    if (key < shotKey) keys.push_back(key);
  }
  return keys;
}

int PlayerMatchState::ExecuteShotScore(std::uint16_t shotKey) {
  int sum = 0;
  for (const auto& [key, result] : m_shotResults) {
    // Keys ascend, so the first one past shotKey ends the sum: with keys 3, 5 and 9 and shotKey 5,
    // the hits of 3 and 5 count.
    if (key > shotKey) break;
    for (HitInfo& hit : result->listHitInfos) {
      sum += hit.point;
      hit.MarkSpent();
    }
  }
  return sum;
}

void PlayerMatchState::ClearShotData(std::uint16_t shotKey) {
  if (shotKey == kAllShots) {
    m_shotResults.clear();
  } else {
    m_shotResults.erase(shotKey);
  }
  FiredArrow = {};
}

int PlayerMatchState::GetScore(std::uint8_t setIndex) const {
  int sum = 0;
  for (const ScoreRecord& record : m_records) {
    if (record.setIndex == setIndex) sum += record.score;
  }
  return sum;
}

int PlayerMatchState::GetScoreAt(int index) const {
  return index >= 0 && index < GetTotalCount() ? m_records[index].score : 0;
}

std::uint8_t PlayerMatchState::GetLastSetIndex() const {
  // The maximum of an empty range is undefined, hence the test first; 0 then looks the same as
  // records in set 0 alone.
  return m_records.empty() ? 0 : std::ranges::max(m_records, {}, &ScoreRecord::setIndex).setIndex;
}

int PlayerMatchState::GetValidTotalCount() const {
  // A miss has a record but is left out here: scores 9, 0 and 7 give 2, while GetTotalCount gives
  // 3.
  return static_cast<int>(std::ranges::count_if(m_records, [](const ScoreRecord& record) { return record.score > 0; }));
}

bool PlayerMatchState::IsGained(int score) const {
  return std::ranges::count(m_records, score, &ScoreRecord::score) > 0;
}

void PlayerMatchState::SetConsumeItemState(int tableId, Enum_ConsumeItemState state) {
  // None is stored as absence, which is why the getter answers None for an id it does not find.
  if (state == Enum_ConsumeItemState::None) {
    m_consumeItemStates.erase(tableId);
  } else {
    m_consumeItemStates[tableId] = state;
  }
}

Enum_ConsumeItemState PlayerMatchState::GetConsumeItemState(int tableId) const {
  const auto found = m_consumeItemStates.find(tableId);
  return found == m_consumeItemStates.end() ? Enum_ConsumeItemState::None : found->second;
}
