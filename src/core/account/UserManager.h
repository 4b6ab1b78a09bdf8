#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/CommonDefines.h"
#include "core/Singleton.h"
#include "core/account/UserData.h"

struct HotdealScedule;
struct Pack_NotifyPurchaseInfo;

// Owns the two users that the game knows: the local one and the rival of the current match.
class UserManager : public Singleton<UserManager> {
 public:
  UserManager();
  ~UserManager();

  // Made empty on first use; never none.
  const std::shared_ptr<UserData>& LocalUser();
  const std::shared_ptr<UserData>& RivalUser();
  // Short for the players of the two.
  static const std::shared_ptr<Player>& LocalPlayer() { return Instance().LocalUser()->playerData; }
  static const std::shared_ptr<Player>& RivalPlayer() { return Instance().RivalUser()->playerData; }

  // Who is who
  std::shared_ptr<UserData> GetUserData(std::int64_t id);
  std::shared_ptr<Player> GetPlayerData(std::int64_t id);
  bool IsLocalPlayer(const std::shared_ptr<Player>& player) const;
  bool IsLocalPlayer(std::int64_t id) const;
  std::shared_ptr<UserData> GetFirstTurnUser();
  std::shared_ptr<UserData> GetOtherUser(const std::shared_ptr<UserData>& user);
  std::shared_ptr<Player> GetOtherPlayer(const std::shared_ptr<Player>& player) const;
  bool IsAIPlay();
  // The players that exist, in turn order.
  std::vector<std::shared_ptr<Player>> GetIngamePlayers() const;
  void UpdatePlayerInfo(bool localUser, std::vector<int> equipIds);

  // Emoticons of the current match
  void Init();
  bool IsAvailableSendEmoticon() const;
  // Asking for the local player counts as sending one.
  CommonDefines::EmoticonStateType GetEmotionState(std::int64_t id);
  bool IsBlockedEmoticon = false;

  // Purchases and hot deals, as the server last told them
  void UpdatePurchaseInfo(const Pack_NotifyPurchaseInfo& info);
  bool IsPurchasable(int shopId) const;
  int GetPurchaseAmount() const { return m_purchaseAmount; }
  int GetNonRepurchaseCount() const { return static_cast<int>(m_nonRepurchaseShopIds.size()); }
  void UpdateHotdealSchedule(const std::vector<HotdealScedule>& schedules);
  void UpdateHotdealSchedule(const HotdealScedule& schedule);
  bool IsHotdealSchedule(int scheduleId) const;
  std::optional<HotdealScedule> GetHotdealSchedule(int scheduleId) const;

  // Wipes both players' match state.
  void ClearGameInfos();
  // Ends a match: also drops the rival.
  void Clear();
  // Ends the session: also drops the local user. Hot-deal schedules stay.
  void ClearAll();

 private:
  std::shared_ptr<UserData> m_localUser;
  std::shared_ptr<UserData> m_rivalUser;
  int m_emoticonSendCount = 0;
  int m_purchaseAmount = 0;
  std::vector<int> m_nonRepurchaseShopIds;
  std::vector<HotdealScedule> m_hotdealSchedules;
};
