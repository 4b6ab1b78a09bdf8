#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Format.h"

// The vocabulary of the web-analytics events. Members are sent by name.
namespace AnalyticsDefine {

ENUM(Category, User, ClassicStart, ClassicEnd, RushStart, RushEnd, ChallengeStart, ChallengeEnd, TimeRaceStart,
     TimeRaceEnd, EquipShop, Store);
ENUM(Action, StartGame, PlayRoulette, Stage, Open);
ENUM(LabelValue, Free, Gold, Luxury, Cash);
ENUM(PlayTypeLabelValue, Player, AI, Rematch);
ENUM(WinLoseLabelValue, noplay, win, lose, draw, success, fail);

// "Stage<value>" for the start or end of a match; else the value itself if it is a text, or "".
std::string GetAcionValue(Category type, const FormatArg& value);
// How a match ended; "" for the other categories.
std::string GetLabelValue(Category type, PlayTypeLabelValue value, WinLoseLabelValue winlose, int extendCount);

}  // namespace AnalyticsDefine
