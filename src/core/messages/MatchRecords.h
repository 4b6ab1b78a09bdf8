/*
 * Describes the bodies that take a match from request to end, including the shots and the bingo
 * panel. HitSync is the shared core of a shot: Pack_HitRequest carries it alone, and Pack_HitSync
 * adds the session and the state of the turn. A change to HitSync or HitInfo therefore alters both
 * bodies.
 */
#pragma once

// Message bodies of matches, shots and bingo.

#include <cstdint>
#include <vector>

#include "base/Fields.h"
#include "core/CommonDefines.h"
#include "core/messages/HitInfo.h"

struct Pack_MatchRequest {
  int pvpTableID = 0;
  FIELDS(pvpTableID);
};

struct Pack_MatchInfo {
  int pvpTableID = 0;
  std::uint8_t panelOffset = 0;
  int randomSeed = 0;  // both sides draw their wind and targets from it
  std::vector<std::int16_t> myNumList{};
  std::vector<std::int16_t> competitorNumList{};
  FIELDS(pvpTableID, panelOffset, randomSeed, myNumList, competitorNumList);
};

// FIELDS is empty, so the body has no bytes and the message number alone carries the meaning. The
// record still needs FIELDS to be accepted as a packet.
struct Pack_MatchStart {
  FIELDS();
};

struct Pack_MatchRandomStageField {
  int stagePresetID = 0;
  FIELDS(stagePresetID);
};

struct Pack_MatchEnd {
  bool reMatch = false;
  bool leftUser = false;
  CommonDefines::MatchEndType endType{};
  std::int64_t winnerSessionID = 0;
  int youEarnedChip = 0;
  int youExtraChip = 0;
  bool needPropertyUpdate = false;
  FIELDS(reMatch, leftUser, endType, winnerSessionID, youEarnedChip, youExtraChip, needPropertyUpdate);
};

struct Pack_TimeOutPenalty {
  std::int64_t meriteSessionID = 0;
  std::uint8_t point = 0;
  FIELDS(meriteSessionID, point);
};

struct MatchUserCountInfo {
  int tableID = 0;
  int waitUserCount = 0;
  int playUserCount = 0;
  FIELDS(tableID, waitUserCount, playUserCount);
};

struct Pack_MatchUserCount {
  std::vector<MatchUserCountInfo> lists{};
  FIELDS(lists);
};

// A shot with two hits takes 2 + 4 + 2 * 6 + 1 = 19 bytes. The sum of the points is not sent; it
// is worked out from shotedList when asked for.
struct HitSync {
  std::uint16_t distanceFromCenter = 0;  // 65535 when the arrow struck no target
  std::vector<HitInfo> shotedList{};     // every target the arrow scored on, in order
  bool timeOut = false;

  // Wraps around beyond 255.
  std::uint8_t SumPoints() const;

  FIELDS(distanceFromCenter, shotedList, timeOut);
};

struct Pack_HitRequest {
  HitSync hit{};
  FIELDS(hit);
};

struct Pack_HitSync {
  std::int64_t hitSessionID = 0;
  HitSync hit{};
  std::int8_t turnIndex = 0;
  std::uint8_t setCount = 0;
  std::uint16_t arrowCount = 0;
  bool extendMatch = false;
  FIELDS(hitSessionID, hit, turnIndex, setCount, arrowCount, extendMatch);
};

// Carries only the hits, without the distance and the time-out flag of HitSync, so a miss is an
// empty list of 4 bytes.
struct Pack_SingleHitRequest {
  std::vector<HitInfo> _hitList{};
  FIELDS(_hitList);
};

struct Pack_NotifyBingoBlockInfo {
  std::uint8_t panelOffset = 0;
  std::vector<std::uint16_t> blockList{};
  FIELDS(panelOffset, blockList);
};

// Identical in layout to Pack_NotifyBingoBlockInfo. The separate type keeps the opponent's panel
// from being passed where one's own is expected.
struct Pack_NotifyOpponentBingoBlockInfo {
  std::uint8_t panelOffset = 0;
  std::vector<std::uint16_t> blockList{};
  FIELDS(panelOffset, blockList);
};

struct Pack_SelectBingoBlockRequest {
  int selectBlockOffset = 0;
  FIELDS(selectBlockOffset);
};
