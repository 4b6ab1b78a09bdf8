#pragma once

#include <optional>
#include <variant>

#include "core/CommonDefines.h"
#include "core/messages/MatchRecords.h"

struct StageResult {
  CommonDefines::ScoreGrade grade = CommonDefines::ScoreGrade::None;
  int points = 0;
};

struct VersusResult {
  std::optional<Pack_MatchEnd> matchEnd;
  bool isPlayerExit = false;  // the rival left
};

// What a phase is entered with: nothing, the tutorial to replay, or the result of the play that it started.
using PhaseArgument = std::variant<std::monostate, CommonDefines::TutorialType, StageResult, VersusResult>;
