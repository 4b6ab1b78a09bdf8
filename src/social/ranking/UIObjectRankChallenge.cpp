/*
 * Turns a row's clear time into text, where 0 ticks means not finished and gives a placeholder
 * instead of a zero duration.
 */
#include "social/ranking/UIObjectRankChallenge.h"

#include "core/GlobalData.h"
#include "core/account/RankUserItem.h"
#include "engine/widgets/Label.h"

std::string UIObjectRankChallenge::ClearTime(std::int64_t ticks) {
  return ticks == 0 ? "-D -H -M -S" : GlobalData::GetChallengeRecordTime(TimeSpan(ticks));
}

void UIObjectRankChallenge::ShowValue(const RankUserItem& user) {
  labelTime->SetText(ClearTime(user.GetCallengeClearTicks()));
}
