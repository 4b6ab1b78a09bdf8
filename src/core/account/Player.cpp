// Profile, wallet and tickets. The rest of Player is in PlayerItems.cpp and PlayerHearts.cpp.
#include "core/account/Player.h"

#include <limits>
#include <optional>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/PerRun.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/ports/AccountPort.h"

namespace {

constexpr std::int64_t kChipDisplayCap = 9'999'999'999'999'999;
constexpr char kLastStaminaCheckKey[] = "NeedStaminaUpdate";

// With a cap of 9999, an amount of 12000 shows as "9,999+" and exactly 9999 as "9,999". Without a
// cap the amount is shown in full.
std::string CappedAmount(std::int64_t amount, std::optional<std::int64_t> cap) {
  return cap && amount > *cap ? Format("{0:#,0}+", *cap) : Format("{0:#,0}", amount);
}

// The timers of several screens ask every frame; this lets one of them through in each interval.
bool TakeStaminaCheck() {
  const DateTime now = Clock::UtcNow();
  if (const auto lastCheck = Text::TryParse<std::int64_t>(Preferences::GetString(kLastStaminaCheckKey))) {
    const auto interval = ConfigValues::FindSpan("UpdateRequestTime");
    // The very first check, with nothing stored yet, passes without the interval. After that a
    // missing interval row refuses every check.
    if (!interval || now - *interval < DateTime(*lastCheck)) return false;
  }
  // Stored before the caller makes its other tests, so a check that finds no ticket due uses up
  // the interval too.
  Preferences::SetString(kLastStaminaCheckKey, std::to_string(now.Ticks()));
  return true;
}

}  // namespace

std::string Player::NickName() const { return m_nickName.empty() ? std::to_string(SessionID) : m_nickName; }

void Player::SetChip(std::int64_t chip) {
  m_chip = chip;
  PerRun<AccountPort>().UpdateProfile();
}

void Player::SetCash(std::int64_t cash) {
  m_cash = cash;
  PerRun<AccountPort>().UpdateProfile();
}

std::string Player::GetDisplayChip() const {
  // The row only decides whether there is a cap; the limit shown is the constant.
  const bool isCapped = ConfigValues::Has("MaximumChip");
  return CappedAmount(GetDisplayChipValue(), isCapped ? std::optional(kChipDisplayCap) : std::nullopt);
}

std::string Player::GetDisplayCash() const {
  // Without the row the cap is the largest int, so a greater balance shows as "2,147,483,647+".
  return CappedAmount(m_cash, ConfigValues::FindInt("MaximumCash").value_or(std::numeric_limits<int>::max()));
}

std::string Player::GetDisplayStamina() const { return CappedAmount(Stamina, ConfigValues::FindInt("MaximumStamina")); }

int Player::GetDisplayUIArrowCount() const {
  const auto arrows = GetEquipGameItem(Enum_EquipType::Arrow);
  // An empty quiver gives 0 at once, so withheld arrows cannot push the number below zero.
  return arrows && arrows->DurablePoint != 0 ? arrows->DurablePoint - m_withheldArrows : 0;
}

bool Player::NeedStaminaUpdate() {
  if (!TakeStaminaCheck()) return false;

  const auto cycle = ConfigValues::FindSpan("Stamina_Cycle_Time");
  const auto maximum = ConfigValues::FindInt("Stamina_Max");
  if (!cycle || !maximum) return false;

  GlobalData& session = GlobalData::Instance();
  // The flag set below keeps a second request from going out while the first is still marked as
  // pending.
  if (session.request_stamina || StaminaTime.Ticks() <= 0 || Stamina >= *maximum) return false;
  // With a cycle of 10 minutes and a StaminaTime of 12:00, the ticket is due from 12:10 by the
  // server's clock, not the device's.
  if (session.GetServerTime() < StaminaTime + *cycle) return false;
  session.request_stamina = true;
  return true;
}

void Player::ClearPlayInfos() {
  // The cast limits the assignment to the match-state base; profile, wallet and equipment stay as
  // they are.
  static_cast<PlayerMatchState&>(*this) = {};
  // This drops the effects of worn equipment as well, so CalcEquipGameItemEffects has to run
  // before they count again.
  ClearItemEffects(ItemEffectClearType::All);
}
