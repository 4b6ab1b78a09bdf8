#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/Ref.h"
#include "core/messages/HitInfo.h"
#include "core/tables/TableEnums.h"

class ArrowObject;
struct ShootData;

// The part of a Player that lives for one match: shot results, scores and counters.
class PlayerMatchState {
 public:
  static constexpr std::uint16_t kNoDistance = 0xFFFF;
  static constexpr std::uint16_t kAllShots = 0xFFFF;

  struct ShotResultData {
    std::vector<HitInfo> listHitInfos;
    std::uint16_t shootoffDistance = kNoDistance;
    bool is_extend = false;
  };

  // Starts processing a shot. False when this match has seen the key before.
  bool UpdateShotKey(std::uint16_t shotKey);
  void ClearShotProcess() { m_processingShotKey = 0; }
  bool IsGetShotResult() const { return m_processingShotKey != 0; }
  std::uint16_t GetActivatedShotKey() const { return m_processingShotKey; }

  // Results of shots. What the getters hand out is the stored record itself, and outlives ClearShotData.
  void AddShotData(std::uint16_t shotKey, std::vector<HitInfo> hits, std::uint16_t shootoffDistance, bool isExtend);
  std::shared_ptr<ShotResultData> GetShotData(std::uint16_t shotKey) const;
  std::shared_ptr<HitInfo> GetShotInfo(std::uint16_t shotKey, int processIndex) const;
  // The stored keys below `shotKey`, ascending.
  std::vector<std::uint16_t> GetPrevShotKey(std::uint16_t shotKey) const;
  // Spends every hit stored up to `shotKey` and returns their points.
  int ExecuteShotScore(std::uint16_t shotKey);
  // Drops one result, or kAllShots, and forgets the arrow in flight.
  void ClearShotData(std::uint16_t shotKey);
  std::uint16_t LastShootoffDistance() const { return m_lastShootoffDistance; }

  int GetFireCount() const { return m_fireCount; }
  void IncreaseFireCount() { ++m_fireCount; }
  void ClearFireCount() { m_fireCount = 0; }
  int GetComboCount() const { return m_comboCount; }
  void IncreaseComboCount() { ++m_comboCount; }
  void ClearComboCount() { m_comboCount = 0; }

  // One record for each scored shot
  void AddRecord(std::uint8_t setIndex, int score) { m_records.push_back({setIndex, score}); }
  int GetScore(std::uint8_t setIndex) const;
  int GetScoreAt(int index) const;
  std::uint8_t GetLastSetIndex() const;
  int GetTotalCount() const { return static_cast<int>(m_records.size()); }
  int GetValidTotalCount() const;
  bool IsGained(int score) const;

  // The match total; in bingo, the bit set of completed lines.
  int GetTotalScore() const { return m_totalScore; }
  void SetTotalScore(int score) { m_totalScore = score; }
  void AddToTotalRecord(int point) { m_totalScore += point; }

  void AddKillMark(int targetId) { m_killedTargets.push_back(targetId); }
  void AddBingoData(std::vector<std::uint16_t> cells) { m_bingoBoard = std::move(cells); }
  const std::vector<std::uint16_t>& GetBingoData() const { return m_bingoBoard; }

  void SetConsumeItemState(int tableId, Enum_ConsumeItemState state);
  Enum_ConsumeItemState GetConsumeItemState(int tableId) const;

  // Parked here by the match
  std::shared_ptr<ShootData> SavedShootData;
  Ref<ArrowObject> FiredArrow;
  int SummedScore = 0;

 private:
  struct ScoreRecord {
    std::uint8_t setIndex;
    int score;
  };

  std::set<std::uint16_t> m_startedShotKeys;
  std::uint16_t m_processingShotKey = 0;
  std::map<std::uint16_t, std::shared_ptr<ShotResultData>> m_shotResults;
  std::uint16_t m_lastShootoffDistance = kNoDistance;
  int m_fireCount = 0;
  int m_comboCount = 0;
  std::vector<ScoreRecord> m_records;
  int m_totalScore = 0;
  std::vector<int> m_killedTargets;
  std::vector<std::uint16_t> m_bingoBoard;
  std::map<int, Enum_ConsumeItemState> m_consumeItemStates;
};
