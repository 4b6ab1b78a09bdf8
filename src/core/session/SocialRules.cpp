// GlobalData's gift and friend lists, and the prompts of the social network.
#include <algorithm>

#include "base/Clock.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/SocialRecords.h"
#include "core/ports/SocialPort.h"
#include "engine/input/Device.h"

namespace {

// Appends each incoming entry in place of the held ones with its key.
template <class Entry, class KeyOf>
void Merge(std::vector<Entry>& held, std::vector<Entry> incoming, KeyOf keyOf) {
  // A replaced entry moves to the end: keys 1, 2, 3 with an incoming 2 become 1, 3, 2. If a batch
  // repeats a key, its last entry stays.
  for (Entry& entry : incoming) {
    // The comparison needs the key of the incoming entry, so it has to come before the move below.
    std::erase_if(held, [&](const Entry& other) { return keyOf(other) == keyOf(entry); });
    held.push_back(std::move(entry));
  }
}

// The view points into the entry, so a key must not be kept beyond the entry's life.
std::pair<std::string_view, CommonDefines::ESocialType> CoolTimeKey(const UserSocialHistoryInfo& entry) {
  return {entry.strFriendFBID, entry.eSocialType};
}

}  // namespace

void GlobalData::AddSocialHistory(const std::vector<UserSocialHistoryInfo>& entries) {
  Merge(m_socialHistory->listUserSocialHistoryInfo, entries, CoolTimeKey);
}

void GlobalData::AddSocialGiftInfo(const std::vector<UserSocialGiftInfo>& entries) {
  Merge(m_socialGifts->listUserSocialGiftInfo, entries, [](const auto& gift) { return gift.i64GiftID; });
}

// Keeps one count per owner, which lets FBShareReward stop at the first match.
void GlobalData::AddSocialCount(const std::vector<UserPeriodicSocialCountInfo>& entries) {
  Merge(m_socialCount->listUserPeriodicSocialCountInfo, entries, [](const auto& count) { return count.i64OwnerID; });
}

void GlobalData::RemoveGift(std::int64_t id) {
  std::erase_if(m_gifts->list, [id](const GiftInfo& gift) { return gift.id == id; });
}

void GlobalData::RemoveSocialGift(std::int64_t id) {
  std::erase_if(m_socialGifts->listUserSocialGiftInfo, [id](const auto& gift) { return gift.i64GiftID == id; });
}

// True means that the action is free again, which includes a friend with no entry for this type.
// This is more than a query, because an expired entry is removed. A reset time equal to the
// present counts as expired.
bool GlobalData::CheckSocialCoolTime(std::string_view friendId, CommonDefines::ESocialType type) {
  auto& history = m_socialHistory->listUserSocialHistoryInfo;
  const auto entry = std::ranges::find(history, std::pair(friendId, type), CoolTimeKey);
  if (entry == history.end()) return true;
  if (DateTime(entry->i64ResetCoolTimeTicks) > Clock::UtcNow()) return false;
  history.erase(entry);
  return true;
}

void GlobalData::SetFacebookLoginCount() {
  // The count stands still while the prompt is due.
  if (!show_facebook_login) ++facebook_login_count;
  const auto interval = ConfigValues::FindInt("FacebookLogInByPlay");
  if (!interval) return;
  // With an interval of 3, counts 1 and 2 leave the flag alone and count 3 sets it. An interval of
  // 0 must not reach the modulo, and the count itself then serves as the remainder.
  const int remainder = *interval == 0 ? facebook_login_count : facebook_login_count % *interval;
  if (remainder == 0) show_facebook_login = true;
}

void GlobalData::UpdatePlayCountForFriendVsPopup() {
  if (PerRun<SocialPort>().IsLoggedIn()) ++iPlayCount;
}

// Gives the shares that can still be rewarded: a limit of 3 with 1 counted leaves 2. Without a
// configured limit the result is 0, and without a count for the local user it is the full limit.
int GlobalData::FBShareReward() {
  const auto limit = ConfigValues::FindInt("FacebookShareRewardLimitPerDay");
  if (!limit) return 0;
  const auto& counts = m_socialCount->listUserPeriodicSocialCountInfo;
  const auto own =
      std::ranges::find(counts, UserManager::Instance().LocalUser()->ID(), &UserPeriodicSocialCountInfo::i64OwnerID);
  return own == counts.end() ? *limit : *limit - own->i32Count;
}

bool GlobalData::CheckFacebookApp() const {
  return std::ranges::count(Device::Current().installedPackages, std::string("com.facebook.katana")) > 0;
}
