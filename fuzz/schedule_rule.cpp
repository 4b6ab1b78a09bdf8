// The availability rule of an event stage or an offer, as a table row holds it, asked at any moment of the calendar.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "economy/schedule/ExposureRule.h"

namespace {

// A moment of the calendar, from any number.
DateTime Moment(int64_t ticks) {
  const uint64_t span = static_cast<uint64_t>(DateTime::MaxValue().Ticks()) + 1;
  return DateTime(static_cast<int64_t>(static_cast<uint64_t>(ticks) % span));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const DateTime now = Moment(input.Int64());
  // The hot-deal schedule whose handing out a ConditionClear rule counts from.
  const HotdealScedule schedule{.ID = 1, .scheduleID = 7, .createDateTime = Moment(input.Int64())};
  UserManager::Instance().UpdateHotdealSchedule(std::vector{schedule});

  const std::string key = "TableHeader.TableHeader_Hotdeal_7";
  for (const auto& rule : ExposureRule::ParseData(input.Rest())) {
    if (rule->IsActivated(now, key)) rule->GetRemainTime(now, key);
  }
  return 0;
}
