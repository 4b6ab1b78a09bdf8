#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "core/CommonDefines.h"
#include "core/messages/MatchRecords.h"
#include "core/tables/RowsFwd.h"
#include "play/rules/RoundInfo.h"

class Player;
struct IngameData;

// What differs between the modes: who shoots from where, how a hit counts, when a set ends, who wins and how long the
// pauses are. The match owns the flow and asks its rule at fixed points.
class PlayRule {
 public:
  using RoundInfo = ::RoundInfo;
  using PlayerPtr = std::shared_ptr<Player>;
  using Players = std::vector<PlayerPtr>;
  enum class PlayStep { None, NextShot, ChangeTeam, ChangeSet };

  // Null for an id that has no rule.
  static std::unique_ptr<PlayRule> GetPlayRule(CommonDefines::PlayRules type);
  // Reads "x,y,z". An empty text is the origin; so is a malformed one, with an error logged.
  static Vec3 LoadPosition(std::string_view text);
  // One match runs at a time, and everything reads this one cursor.
  static RoundInfo& GetRoundData();

  virtual ~PlayRule() = default;

  // Setting up
  virtual void SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players);
  void UpdateEnvData(int maxFireCount) { m_nMaxFireCount = maxFireCount; }
  virtual void ResetData();  // at each set's start
  void Clear();

  // Who shoots, and from where
  virtual PlayerPtr GetTurnPlayer() const;
  virtual Players GetPlayablePlayer() const;
  virtual Vec3 GetPlayerPos(const PlayerPtr& /*player*/) const { return Vec3(0); }
  virtual bool IsChangePlayerPos() const { return false; }

  // Shots, turns and sets
  virtual CommonDefines::FireType GetCurrFireType(const Player& player) const;
  virtual PlayStep ProcessShotEnd(const Player& /*player*/, bool /*isRoundTimeout*/, bool /*isGameEnd*/) const {
    return PlayStep::None;
  }
  void NextArrow(Player& player) const;
  void SetNextInfo(const Pack_HitSync& record);
  bool NeedChangeSet() const;
  bool NeedChangeTurn() const;
  void UpdateSetIndex();
  void UpdateTurnIndex();
  bool IsValidShot(uint16_t shotKey) const;
  uint16_t GetLastSetShotKey(uint8_t set) const;  // 65535 for a set without shots
  // The shoot-off has been announced; it has begun.
  bool IsExtend() const { return m_setExtendedMode; }
  bool IsExtended() const;

  // For a hit record that is built on the device
  virtual uint8_t CalcNextTeamIndex() const;
  virtual uint8_t CalcNextSetIndex(bool isTimeout) const;
  uint16_t CalcNextShotCount() const;

  // Scores. The extra pair is the award for the other side's time-out.
  virtual int AddRecord(Player& target, int score, Player* extraTarget = nullptr, int extraScore = 0);
  virtual int GetTotalPoints(const Player& /*player*/, int score) const { return score; }
  virtual int GetScore(const Player& player, uint8_t set) const;
  int GetTotalScore() const;  // the highest
  virtual void UpdateRoundScores(const PlayerPtr& /*winner*/, const PlayerPtr& /*loser*/, bool /*isDraw*/) {}

  // Endings. A tie has no winner.
  virtual bool IsUpdateRoundScore(const std::optional<Pack_MatchEnd>& /*endData*/) const { return false; }
  virtual PlayerPtr GetRoundWinner(uint8_t set) const;
  virtual bool IsGameEnd(bool existResult) const;
  virtual bool IsLastItem() const { return false; }
  virtual PlayerPtr GetWinner() const;
  virtual CommonDefines::ScoreGrade GetResultScoreState() const { return CommonDefines::ScoreGrade::None; }
  virtual bool IsShowResult() const { return false; }

  // Staging; times in seconds
  virtual bool IsPlayRapidBGM() const { return false; }
  virtual bool IsApplyFollowingCamera() const { return true; }
  virtual bool IsApplySlowingCamera() const { return true; }
  virtual bool IsRivalShotStop(const PlayerPtr& /*player*/) const { return false; }
  virtual float GetRoundStartDelay() const { return 0; }
  virtual float GetChangePlayerDelay() const { return 0; }
  virtual float GetPlayEndDelay(CommonDefines::MatchEndType /*endType*/) const { return 0; }
  static constexpr float GetHitScoreStartDelay() { return 0.55f; }
  static constexpr float GetTargetFocusCSDelay(bool isArrowAttached) { return isArrowAttached ? 1.7f : 1.2f; }

 protected:
  PlayRule() = default;

  int m_nMaxFireCount = 0;
  int m_nMaxRoundCount = 0;
  Players m_listPlayers;  // in team order

 private:
  bool m_setExtendedMode = false;
  std::map<uint8_t, uint16_t> m_dicShotKeys;  // the last shot of each set
  int m_firecount_per_set = 0;                // learnt from the shot that closes the first set
};
