#pragma once

#include "base/Enum.h"

// The rewards that can be taken once a period; PeriodRewardManager keeps their cool-downs. The tables use the names.
ENUM(PeriodRewardType, None, FreeChip, FreeRoulette, Video, FreeChipVideo, FreeChipVideo_GameResult, VideoAd_FreeSpin,
     VideoAd_FreeClassic, VideoAd_FreeRush, VideoAd_FreeChallenge, VideoAd_FreeTimeRace, VideoAd_FreeBingo,
     SuccessiveVideo, SuccessInGame, Survey, Max);
