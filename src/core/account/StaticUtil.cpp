/*
 * Prices repairs and shop rows, and turns table text into time spans and row lists. The functions
 * keep no state of their own: shop and effect rows are looked up in TableManager on each call, and
 * the list readers append to the caller's vector without clearing it. The weekly window check
 * works on its three times alone.
 */
#include "core/account/StaticUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Text.h"
#include "core/account/GameItem.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"

namespace StaticUtil {
namespace {

// Restoring a point costs this share of what a new one is worth.
constexpr float kRecoverPriceRate = 0.1f;

TimeSpan ToSpan(double amount, char unit) {
  switch (unit) {
    case 'w': return TimeSpan::FromDays(amount * 7);
    case 'd': return TimeSpan::FromDays(amount);
    case 'h': return TimeSpan::FromHours(amount);
    case 'm': return TimeSpan::FromMinutes(amount);
    // Seconds land here, since the caller passes no letters but d, h, m, w and s.
    default: return TimeSpan::FromSeconds(amount);
  }
}

}  // namespace

int GetRecoverValue(const GameItem& item, int useCount) {
  const auto row = item.TableInfo();
  if (!row || row->DefaultDurability <= 0) return 0;

  // Prices rest on this very arithmetic: the remainder dropped, single precision, halves to even.
  const int chipsPerPoint = row->ChipsPerUnit / row->DefaultDurability;
  // The wear to pay for is the missing durability plus the coming use: with 100 at full, 90 left
  // and a useCount of 2, that is 12 points. At 1050 chips per unit a point is worth 10, so the
  // price is 10 * 0.1 * 12 = 12.
  const int points = useCount + row->DefaultDurability - item.DurablePoint;
  const float cost = static_cast<float>(chipsPerPoint) * kRecoverPriceRate * static_cast<float>(points);
  // An item far enough above its default durability makes the points negative, and the floor turns
  // that into 0.
  return std::max(static_cast<int>(std::nearbyint(cost)), 0);
}

TimeSpan StringToTimeSpan(std::string_view text) {
  const std::string lower = Text::ToLower(text);
  TimeSpan total;
  std::string_view rest = lower;
  for (size_t end; (end = rest.find_first_of("dhmws ")) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    // The loop step still cuts the text through the space, so a number in front of it is lost: "5
    // 3d" is three days.
    if (rest[end] == ' ') continue;
    int64_t ticks = 0;
    // Tick counts are signed, and their overflow would be undefined, so the sum is checked before
    // it becomes a TimeSpan.
    if (__builtin_add_overflow(total.Ticks(), ToSpan(Text::Parse<double>(rest.substr(0, end)), rest[end]).Ticks(),
                               &ticks)) {
      throw std::out_of_range("The time span is too long");
    }
    total = TimeSpan(ticks);
  }
  return total;
}

void StringToItemEffect(std::string_view ids, std::vector<RowPtr<TableHeader_ItemEffect>>& rows) {
  for (const std::string& id : Text::Split(ids, ',')) {
    if (Text::ToLower(id) == "none") continue;
    if (auto row = TableManager::GetData<TableHeader_ItemEffect>(id)) rows.push_back(std::move(row));
  }
}

void StringToItemBase(std::string_view ids, std::vector<RowPtr<TableHeader_ItemBase>>& rows) {
  for (const std::string& piece : Text::Split(ids, ',')) {
    const auto id = Text::TryParse<int>(piece);
    // A piece that is no number takes the same way out as an unknown id: a null row, not appended.
    if (auto row = id ? TableManager::GetData<TableHeader_ItemBase>(*id) : nullptr) rows.push_back(std::move(row));
  }
}

bool IsIAP(int storeId) {
  const auto row = TableManager::GetData<TableHeader_Store_New4>(storeId);
  return row && (row->IAPforGoogle > 0 || row->IAPforIOS > 0);
}

float GetPrice(const TableHeader_Store_New4& row) {
  // Real money outranks Cash, and Cash outranks Chip; a negative Chip price counts as 0.
  if (IsIAP(row.ID)) return row.IAPforGoogle;
  return static_cast<float>(row.Cash > 0 ? row.Cash : std::max(row.Chip, 0));
}

Enum_ItemType GetPriceType(const TableHeader_Store_New4& row) {
  if (row.Cash > 0) return Enum_ItemType::Cash;
  return row.Chip > 0 ? Enum_ItemType::Chip : Enum_ItemType::Max;
}

bool IsWeeklyEventTime(DateTime now, DateTime start, DateTime end) {
  if (start > end) return false;
  if (now >= start && now < end) return true;
  if (now.DayOfWeek() != start.DayOfWeek()) return false;

  // Moves the window's start to today's date and keeps its length. A window from Monday 10:00 to
  // 12:30 lasts 9000 seconds, so 11:00 on another Monday is inside and 12:30 is not, the end being
  // exclusive. Fractions of a second are dropped.
  const DateTime startToday = now.Date() + TimeSpan(start.Hour(), start.Minute(), start.Second());
  return now >= startToday && now < startToday.AddSeconds(std::trunc((end - start).TotalSeconds()));
}

}  // namespace StaticUtil
