/*
 * Shows one of four record blocks, picked from the player's challenge history, and keeps its times
 * current. SetData hides the blocks, takes the latest season's number and end, picks a block and
 * restarts StatusTimer, which then rewrites the countdown and the running time every frame until
 * Clear stops it. SetBestRecoring and the timer look up the player's ranking item by m_period, so
 * SetData has to run before them.
 */
#include "lobby/single/UIObjectTimeRecord.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "social/ranking/RankingManager.h"

namespace {

constexpr std::string_view kTimerName = "status";

// Gives a pointer into the player's own history list, or null when it holds no challenge entry.
// Empty slots in the list are skipped.
const SingleHistory* ChallengeHistory() {
  const auto& histories = UserManager::Instance().LocalUser()->SingleHistories;
  const auto found = std::ranges::find_if(
      histories, [](const auto& history) { return history && history->Type() == Enum_SinglePlayType::Challenge; });
  return found != histories.end() ? found->get() : nullptr;
}

std::string RecordTime(std::int64_t ticks) { return GlobalData::GetChallengeRecordTime(TimeSpan(ticks)); }
std::int64_t ServerNow() { return GlobalData::Instance().GetServerTime().Ticks(); }

// The highlighted term, then the value.
std::string Marked(std::string_view term, std::string_view value) {
  return Format("[FE9D72]{0}[-] {1}", Localization::Get(term), value);
}

}  // namespace

void UIObjectTimeRecord::HideBlocks() {
  for (SceneObject* block :
       {objRecordNone.Get(), objRecording.Get(), objRecordClear.Get(), objRecordClearNoneRank.Get()}) {
    if (block) block->SetActive(false);
  }
}

void UIObjectTimeRecord::SetData() {
  HideBlocks();
  // Only the last branch below sets this to true, so a finished or absent run never lets the timer
  // swap the blocks.
  m_bRanking = false;
  SetSeason();
  const SingleHistory* history = ChallengeHistory();
  const auto show = [](const OptionalRef<SceneObject>& block) {
    if (block) block->SetActive(true);
  };

  if (!history) {
    show(objRecordNone);
  } else if (history->GetChallengeAllClear()) {
    RankingManager& rankings = RankingManager::Instance();
    // The place is asked for only when ranking data is held. Otherwise -1 leads, as a place of 0
    // does, to the block without a rank.
    const int place =
        rankings.GetRankData(Enum_RankingType::Challenge) ? rankings.GetMyRanking(Enum_RankingType::Challenge) : -1;
    if (place > 0) {
      show(objRecordClear);
      if (labelRanking) {
        labelRanking->SetText(Format("[FE9D72]{0}[-] # {1}", Localization::Get("TimeAttackInfo_MyRank"), place));
      }
    } else {
      show(objRecordClearNoneRank);
      const auto item = rankings.GetMyItem(Enum_RankingType::Challenge, m_period);
      if (labelNonRanking) {
        labelNonRanking->SetText(Format("{0} {1}", Localization::Get("TimeAttackInfo_MyRecord"),
                                        RecordTime(item ? item->GetCallengeClearTicks() : 0)));
      }
    }
  } else if (history->GetChallengeNoneClear()) {
    show(objRecordNone);
  } else {
    show(objRecording);
    m_bRanking = true;
  }
  // StatusTimer fetches its ranking item once, at its start, so it is restarted to pick up the
  // item of the current m_period.
  StopSequence(kTimerName);
  StartSequence(kTimerName, StatusTimer());
}

// Takes the challenge season with the highest number: of periods 3, 5 and 4 it keeps 5. With no
// challenge season, m_period and m_date keep their former values.
void UIObjectTimeRecord::SetSeason() {
  const RankProperty* latest = nullptr;
  for (const RankProperty& property : RankingManager::Instance().GetRankProperty()) {
    if (property.rankType != Enum_RankingType::Challenge) continue;
    if (!latest || property.periodNumber > latest->periodNumber) latest = &property;
  }
  if (!latest) return;
  m_period = latest->periodNumber;
  m_date = latest->endDateTicks;
}

void UIObjectTimeRecord::SetBestRecoring() {
  if (!labelBestRecording) return;
  const auto item = RankingManager::Instance().GetMyItem(Enum_RankingType::Challenge, m_period);
  if (item && item->PreviousClearTick > 0) {
    labelBestRecording->SetText(Marked("TimeAttack_BestRecord", RecordTime(item->PreviousClearTick)));
  } else {
    labelBestRecording->SetTerm("TImeAttack_RecordNone");
  }
}

void UIObjectTimeRecord::Clear() { StopSequence(kTimerName); }

Sequence UIObjectTimeRecord::StatusTimer() {
  const auto item = RankingManager::Instance().GetMyItem(Enum_RankingType::Challenge, m_period);
  while (true) {
    if (m_date != 0 && labelResetAfter) {
      labelResetAfter->Node().SetActive(true);
      labelResetAfter->SetText(
          Format("{0} {1}", Localization::Get("RankingChallenge_Popup_ResetAfter"), RecordTime(m_date - ServerNow())));
    }
    if (m_bRanking && item) {
      const std::int64_t start = item->GetStartTimeTicks();
      const std::int64_t elapsed = ServerNow() - start;
      // A start of 0 means no run, and needs its own test because the elapsed time would then be
      // the whole server clock. A start later than the server's time counts as not running too,
      // and the block SetData showed is swapped for the empty one.
      const bool running = start != 0 && TimeSpan(elapsed).TotalSeconds() > 0;
      if (objRecordNone) objRecordNone->SetActive(!running);
      if (objRecording) objRecording->SetActive(running);
      if (running && labelTimer) labelTimer->SetText(Marked("TimeAttackInfo_MyStatus", RecordTime(elapsed)));
    }
    co_await NextFrame();
  }
}
