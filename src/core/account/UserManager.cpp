/*
 * Holds the local user and the rival in two slots, and answers who is who by session id and team
 * index. LocalUser and RivalUser fill an empty slot on demand, while the const methods read the
 * slots as they are and so must cope with null. Emoticon counts last for a match, purchase data
 * until ClearAll, and hot deals until a new list replaces them.
 */
#include "core/account/UserManager.h"

#include <algorithm>

#include "core/account/Player.h"
#include "core/messages/ItemRecords.h"

namespace {

// Returns the slot itself, not a copy, so the reference follows later changes to it.
const std::shared_ptr<UserData>& Ensure(std::shared_ptr<UserData>& user) {
  if (!user) user = UserData::GetEmptyData();
  return user;
}

std::shared_ptr<Player> PlayerOf(const std::shared_ptr<UserData>& user) { return user ? user->playerData : nullptr; }

void Drop(std::shared_ptr<UserData>& user) {
  // Emptied before it is released, so that others who still share this user see no old data.
  if (user) user->Clear();
  user.reset();
}

}  // namespace

UserManager::UserManager() = default;
UserManager::~UserManager() = default;

const std::shared_ptr<UserData>& UserManager::LocalUser() { return Ensure(m_localUser); }

const std::shared_ptr<UserData>& UserManager::RivalUser() { return Ensure(m_rivalUser); }

std::shared_ptr<UserData> UserManager::GetUserData(std::int64_t id) {
  // The call to LocalUser fills the slot, which makes the plain member usable here and in the
  // methods below that begin the same way.
  if (LocalUser()->ID() == id) return m_localUser;
  return m_rivalUser && m_rivalUser->ID() == id ? m_rivalUser : nullptr;
}

std::shared_ptr<Player> UserManager::GetPlayerData(std::int64_t id) { return PlayerOf(GetUserData(id)); }

bool UserManager::IsLocalPlayer(const std::shared_ptr<Player>& player) const {
  return player && IsLocalPlayer(player->SessionID);
}

bool UserManager::IsLocalPlayer(std::int64_t id) const { return m_localUser && m_localUser->ID() == id; }

std::shared_ptr<UserData> UserManager::GetFirstTurnUser() {
  const int localIndex = LocalUser()->playerData->TeamIndex;
  // The lower team index goes first, and a tie goes to the rival. Without a rival the local user
  // has the turn.
  return m_rivalUser && localIndex >= m_rivalUser->playerData->TeamIndex ? m_rivalUser : m_localUser;
}

std::shared_ptr<UserData> UserManager::GetOtherUser(const std::shared_ptr<UserData>& user) {
  // Whoever is not the local user, null included, gets the local user; the local user gets itself
  // back while there is no rival.
  return user == LocalUser() && m_rivalUser ? m_rivalUser : m_localUser;
}

std::shared_ptr<Player> UserManager::GetOtherPlayer(const std::shared_ptr<Player>& player) const {
  return PlayerOf(IsLocalPlayer(player) ? m_rivalUser : m_localUser);
}

// Asking creates an empty rival if there was none, and GetIngamePlayers then lists that one too.
bool UserManager::IsAIPlay() { return RivalUser()->playerData->AILevel > 0; }

std::vector<std::shared_ptr<Player>> UserManager::GetIngamePlayers() const {
  std::vector players{PlayerOf(m_localUser), PlayerOf(m_rivalUser)};
  // Nulls have to go before the sort, which reads TeamIndex through each pointer. The sort is
  // stable, so the local player leads on equal indexes.
  std::erase(players, nullptr);
  std::ranges::stable_sort(players, {}, &Player::TeamIndex);
  return players;
}

void UserManager::UpdatePlayerInfo(bool localUser, std::vector<int> equipIds) {
  (localUser ? LocalUser() : RivalUser())->playerData->EquipIdList = std::move(equipIds);
}

void UserManager::Init() {
  m_emoticonSendCount = 0;
  IsBlockedEmoticon = false;
}

bool UserManager::IsAvailableSendEmoticon() const { return m_emoticonSendCount < CommonDefines::MAX_EMOTICON_COUNT; }

CommonDefines::EmoticonStateType UserManager::GetEmotionState(std::int64_t id) {
  using enum CommonDefines::EmoticonStateType;
  if (!IsLocalPlayer(id)) return IsBlockedEmoticon ? Blocked : Normal;
  // Tested before counting, so exactly MAX_EMOTICON_COUNT requests after Init get Normal and later
  // ones get Limit.
  if (!IsAvailableSendEmoticon()) return Limit;
  ++m_emoticonSendCount;
  return Normal;
}

void UserManager::UpdatePurchaseInfo(const Pack_NotifyPurchaseInfo& info) {
  m_purchaseAmount = info.i32PurchaseAmount;
  m_nonRepurchaseShopIds = info.listPurchasedNonRepurchaseShopID;
}

bool UserManager::IsPurchasable(int shopId) const { return std::ranges::count(m_nonRepurchaseShopIds, shopId) == 0; }

void UserManager::UpdateHotdealSchedule(const std::vector<HotdealScedule>& schedules) {
  m_hotdealSchedules = schedules;
}

void UserManager::UpdateHotdealSchedule(const HotdealScedule& schedule) {
  // A schedule whose ID is already listed is ignored, not updated; only the list overload replaces
  // entries.
  if (std::ranges::count(m_hotdealSchedules, schedule.ID, &HotdealScedule::ID) == 0) {
    m_hotdealSchedules.push_back(schedule);
  }
}

bool UserManager::IsHotdealSchedule(int scheduleId) const { return GetHotdealSchedule(scheduleId).has_value(); }

std::optional<HotdealScedule> UserManager::GetHotdealSchedule(int scheduleId) const {
  // Lookup goes by scheduleID, not by the ID that tells duplicates apart above. The first match is
  // returned as a copy.
  const auto found = std::ranges::find(m_hotdealSchedules, scheduleId, &HotdealScedule::scheduleID);
  if (found == m_hotdealSchedules.end()) return std::nullopt;
  return *found;
}

void UserManager::ClearGameInfos() {
  for (const auto& player : GetIngamePlayers()) player->ClearPlayInfos();
}

void UserManager::Clear() {
  // Comes before the drop, because the rival's player can no longer be reached through its slot
  // afterwards.
  ClearGameInfos();
  Init();
  Drop(m_rivalUser);
}

void UserManager::ClearAll() {
  // Runs while the local user still exists, so that its player's match state is wiped as well.
  Clear();
  Drop(m_localUser);
  UpdatePurchaseInfo({});
}
