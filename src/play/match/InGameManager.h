#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/CommonDefines.h"
#include "core/ShootoffDistance.h"
#include "core/VolatileComponentSingleton.h"
#include "core/messages/MatchRecords.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "play/match/IngameData.h"
#include "play/match/ScoreUpdateData.h"
#include "play/rules/RoundInfo.h"

class ArrowObject;
class FieldManager;
class PlayRule;
class Player;
class Shooter;
class ShooterManager;
struct HitData;
struct HitScoreData;
struct ShootData;

// Runs one match: Load, PlayGame, the states below until the end callback, Clear. Every shot becomes a hit record, from
// the server in versus play and built here otherwise, and all records take the same road. The bodies are in
// play/match/manager/, a file for each subject; docs/match.md follows one shot through them.
class InGameManager final : public VolatileComponentSingleton<InGameManager> {
 public:
  NESTED_ENUM(GameState, None, PlayStart, ResetPlayEnvs, RoundStart, ChangePlayer, NetSync, ActivatePlayers,
              WaitForShot, Move, CSTargetFocus, ShootEnd, PlayEnd, ExecPlayEnd, PlayEndResult, GameEnd);
  enum class TimerType { Round = 1, Turn = 2, All = 3 };
  using PlayerPtr = std::shared_ptr<Player>;
  using ShotPtr = std::shared_ptr<ShootData>;

  static constexpr float NETBUSY_SHOWDELAY = 3;

  InGameManager();
  ~InGameManager() override;

  // The life of a match
  bool Load(const IngameData& gameData, const RowPtr<TableHeader_FieldData>& fieldData);
  void PlayGame(Delegate<void(bool forceEnd)> playEnd);
  void ExitInGame(bool forceEnd);
  void Clear();

  // States. The last request wins, but there is no way back from beyond ShootEnd.
  void SetState(GameState state, float delay = 0, bool isArrowStuck = false);
  GameState GetState() const { return m_curr_state; }
  void PlayGameBingo() { SetState(GameState::ChangePlayer); }
  void ProcessReadyToShot();

  // Clocks
  void SetGameTimer(bool enabled) { is_startGame = enabled; }
  void ClearTimer(TimerType type);

  // What the server tells
  void SetMatchInfo(const Pack_MatchInfo& record) { m_matchInfoData = record; }
  void SetMatchRandomInfo(const Pack_MatchRandomStageField& record);
  void SetBingoBlockInfo(const Pack_NotifyBingoBlockInfo& record) { m_bingoBlockData = record; }
  void SetPenaltyEvent(const Pack_TimeOutPenalty& record) { m_penaltyData = record; }
  void SetStartTeamIndex(int index);
  void SetFireEvent(const Pack_HitSync& record);
  void SetPlayerOut();
  void SetGameEnd(const Pack_MatchEnd& endData);

  // What the rival's client relays
  void ProcessPull(int64_t id, bool isPull);
  void SetFire(int64_t id, const ShootData& data);

  // Items and equipment
  void UseGameItem(int itemTableId);
  void UpdateEquipment(bool isLocalPlayer);
  void ApplySensitivity(float rate);

  // The match
  static bool IsPvPMode();
  bool IsGamePlaying() const;
  bool IsExtendedMode() const;
  bool IsAIPlay(int64_t id) const;
  const RoundInfo& GetRoundInfo() const;
  PlayRule* GetPlayRule() const { return m_activatedPlayRule.get(); }  // null between matches
  FieldManager* GetFieldManger() const;
  int GetPvPTableID() const;
  int GetRandomID() const { return m_matchRandomData ? m_matchRandomData->stagePresetID : 0; }
  int GetPanelOffset() const { return m_bingoBlockData ? m_bingoBlockData->panelOffset : 0; }
  // The boards to choose from, by index.
  std::map<int, std::vector<uint16_t>> GetBingoBlockList() const;

  // The turn
  PlayerPtr GetTurnPlayer() const;  // may be none
  bool IsTurnPlayer(int64_t id) const;
  bool IsFirstTurn() const;
  float GetEnvWindRate() const;
  float GetSlowMoveValue() const;
  bool GetWindBreak() const;
  bool GetSlowMove() const;

  // The result: a ScoreGrade in single play, a ResultType in versus play.
  int GetGameResult() const;
  int GetGamePoint() const;
  const std::optional<Pack_MatchEnd>& GetMatchEnd() const { return m_matchEndData; }
  bool IsUnearnedWin() const { return m_matchEndData && m_matchEndData->leftUser; }

  bool is_startGame = false;  // the set clock runs only while the HUD keeps this set
  bool IsPlayerExit = false;  // the rival has left

 private:
  struct Penalty {
    PlayerPtr beneficiary;
    int points = 0;
  };
  static constexpr int kNoItem = -1;

  // InGameManager.cpp
  void SetEvents(bool add);
  void ClearNetValues();
  std::vector<Vec3> PositionsOf(const std::vector<PlayerPtr>& players) const;

  // MatchTurns.cpp
  Sequence ChangeState(float delay, bool isArrowStuck);
  void EnterState(bool isArrowStuck);
  void ProcessRoundStart();
  void ProcessChangePlayer();
  void ProcessNetSync();
  void ProcessWaitForShot();
  void ProcessTargetFocus(bool isArrowStuck);
  void ProcessShootEnd();
  void ProcessLocateShooter(const PlayerPtr& player);
  void ProcessActivateShooter(const PlayerPtr& player);
  bool IsSetOver() const { return m_matchEndData || m_isRoundTimeOut; }
  void AbandonShot();
  void SetProcessingPopup(bool show, const PlayerPtr& player = nullptr);
  void IvkProcessingPopup();

  // MatchEnding.cpp
  void ProcessRoundEnd(uint8_t setIndex);
  void OnRoundEnd(uint8_t setIndex, bool showResult, const PlayerPtr& winner, bool readyToExtend);
  void OnRoundEndCSEnd();
  void ProcessPlayEnd();
  void ProcessExecPlayEnd();
  bool OfferLastItem();
  void OnCallbackContinueGame(bool useItem, Enum_ItemType type, int value);
  void ProcessPlayEndResult();

  // MatchClocks.cpp
  void StartTimeCheck(int maxTime, bool isRoundTime);
  Sequence RunSetClock(float maxTime);
  Sequence RunTurnClock(float maxTime);
  void OnSetTimeOut();
  void OnTurnTimeOut(const PlayerPtr& player);

  // MatchShots.cpp
  void OnPull(int64_t id, bool isPull);
  void OnShoot(int64_t id, const ShotPtr& shot);
  HitSync GetHitSync(const PlayerPtr& shooter, const ShootData& shot) const;
  uint16_t GetShootoffDistance(const PlayerPtr& shooter, const ShootData& shot) const;
  Pack_HitSync MakeLocalRecord(int64_t id, HitSync hit) const;
  void CheckScoreAfterMatchEnd(std::vector<HitInfo>& hits) const;
  void ProcessFireEvent(Pack_HitSync record);
  void ProcessOwnVersusRecord(const PlayerPtr& shooter, const Pack_HitSync& record, const ShotPtr& shot);
  void ProcessAIRecord(const PlayerPtr& shooter, Pack_HitSync record);
  void ProcessAIShot(Shooter& archer, const PlayerPtr& player, uint16_t shotKey);
  void ProcessSetFire(int64_t id, const ShotPtr& shot, bool isRelayed);
  void CheckNeedSkipArrow(const PlayerPtr& player, uint16_t shotKey);
  void OnMakeArrowEvent(float time, const ShotPtr& shot, const PlayerPtr& shooter);
  void AdjustPlayerPosInShotData(ShootData& shot, const PlayerPtr& shooter, bool isOutgoing) const;

  // MatchScoring.cpp
  void OnArrowHit(const HitData& hit);
  void OnHitScoreEvent(const HitScoreData& hit);
  void OnHitEnd(ArrowObject* arrow);
  void ProcessHitEnd(ArrowObject& arrow);
  bool ProcessDelayedShotEvent(const PlayerPtr& shooter);
  Sequence coDelayPlayScore(float delay, PlayerPtr shooter, ScoreUpdateData data);
  Sequence DelayActivateShooter(float delay, PlayerPtr shooter);
  void ShowScore(const PlayerPtr& player, int score, CommonDefines::ScoreUpdateArgument argument);
  void ApplyScoreImmediately(const PlayerPtr& player, int score);
  void ApplyStackedSetScores(uint8_t setIndex);
  Penalty ExtractPenaltyData();

  // MatchItems.cpp
  void ProcessItemEffect(const PlayerPtr& player, int itemTableId = kNoItem);
  void BringTargetCloseItemEffect(const Player& player, bool activate);
  void OnChangeFactor(const RowPtr<TableHeader_RoundFactorGroup>& factor);

  Ref<FieldManager> fieldManger;
  Ref<ShooterManager> scriptShooters;

  GameState m_curr_state = GameState::None;
  GameState m_target_state = GameState::None;  // None while no transition is pending
  SequenceHandle m_transition;
  SequenceHandle m_setClock;
  SequenceHandle m_turnClock;
  IngameData m_activatedData;
  std::unique_ptr<PlayRule> m_activatedPlayRule;
  Delegate<void(bool)> m_eventGameEnd;
  float m_fTimeForSync = 0;  // the game clock when the wait for the server began
  int m_nTimerState = 0;     // TimerType bits
  bool m_isRoundTimeOut = false;
  bool m_useItem = false;  // the last chance has been taken

  std::optional<Pack_MatchInfo> m_matchInfoData;
  std::optional<Pack_MatchRandomStageField> m_matchRandomData;
  std::optional<Pack_NotifyBingoBlockInfo> m_bingoBlockData;
  std::optional<Pack_MatchEnd> m_matchEndData;
  std::optional<Pack_TimeOutPenalty> m_penaltyData;

  COMPONENT(InGameManager, Component, fieldManger, scriptShooters);
};
