#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "core/Singleton.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"

class GameItem;
namespace AccountWebAPI {
struct CResponseLogin;
}

// The account back end. It keeps on the account server whatever must outlive the device, and settles on the device
// what a socket server would: the local account changes only once the server has accepted the write.
//
// Every operation blocks until it is done. Callbacks run before it returns, may re-enter it, and may be empty.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  using Done = Delegate<void(bool success)>;
  template <class Packet>
  using Receiver = Delegate<void(const Packet&)>;

  enum class Payment { FromBalance, ReportedByStore };
  // A write that got no answer (a time-out, a closed connection, a body that does not read) may have been carried out.
  enum class Outcome { Accepted, Refused, Unanswered };

  static std::string DeviceID();

  // Signing in
  void Login(const Done& callback);
  void LoadEquip(int bow, int arrow, int scope, int gear);
  // Links the account to this device.
  void ChangeDevice(const Done& callback);

  // The writes. Counts and balances are absolute. After the offline choice these succeed without a request...
  void TrySendBuyItem(int id, int count, const Done& callback, bool isDelay = false);
  void TrySendEquipItem(int bow, int arrow, int scope, int gear, const Done& callback);
  void TrySendUpdateChip(std::int64_t chip, const Done& callback);
  void TrySendUpdateCash(std::int64_t cash, const Done& callback);
  void TrySendUpdateHeart(int heart, const Done& callback);
  void TrySendClearStage(int stage, const Done& callback);
  void TrySendDelete(const Done& callback);
  // ...and these are sent regardless.
  void TrySendSurveyReward(bool value, const Done& callback);
  void TrySendAdSeqCount(int count, DateTime lastAdTime, const Done& callback);
  void ChangeTutorialStep(int tutorialStep, const Done& callback);

  // Write the new balance and, once it is accepted, give it to the local player.
  bool UpdateChip(std::int64_t value);
  bool UpdateCash(std::int64_t value);
  // Deletes the account on the server; the caller wipes the device.
  bool RequestDelete();
  // Sends the deferred item writes. Those that fail are dropped.
  void ProcessDelayItems();
  // Refreshes the balances that the screens show.
  void UpdateProfile();

  // Settlements, in NetworkManagerSettlements.cpp
  void RequestPurchaseItem(const Receiver<Pack_PurchaseItems>& callback, int shopTableId,
                           Payment payment = Payment::FromBalance);
  void UpdateArrowCount();
  // Records the equipment that the local player already wears.
  void RequestEquipItemChange(const Receiver<Pack_ErrCode>& callback, const Pack_ListInt32& packet);
  void RequestUseItem(const Receiver<Pack_UseItem>& callback, int tableId);
  void RequestRecoverItem(const Receiver<Pack_ErroCodeInt32>& callback, int tableId);
  // The switch lives on the device only, so the callback is never called.
  void RequestItemAutoRecoverUpdate(const Receiver<Pack_ErroCodeInt32>& callback, const Pack_ItemUpdate& pack);
  void RequestItemAutoRecover(int tableId);
  std::shared_ptr<GameItem> GetMyItem(int tableId) const;
  // Only checks the reward; the caller grants it.
  void RequestRecvPeriodReward(const Receiver<Pack_PeriodResult>& callback, int id);
  void SAGAStartWithVideoAd(const Receiver<Pack_ErrCode>& callback);

  // The daily ladder of video ads, in NetworkManagerVideoAds.cpp
  void RequestRewardProgressiveVideoAD(int sequenceId);
  void ExecuteAd();
  void NotifyRefreshProgressiveVideoAdInfo();
  void ResetTimeForce();
  // The next daily reset, on the local clock. Starts a new day when the stored one has passed.
  DateTime GetNextDate();
  void UpdateAdInfo(int adSeqCount, std::int64_t lastAdFileTime);

 private:
  struct Purse {
    static Purse OfLocalPlayer();
    void TakeFromLocalPlayer() const;

    std::int64_t chip = 0;
    std::int64_t cash = 0;
  };

  // Each notes its outcome in m_lastWrite.
  bool WriteItem(int id, int count);
  bool WriteChip(std::int64_t chip);
  bool WriteCash(std::int64_t cash);
  bool WriteAdSeqCount(int count, DateTime lastAdTime);
  bool Noted(Outcome outcome);
  bool IsLastWriteUnanswered() const { return m_lastWrite == Outcome::Unanswered; }

  void LoadAccount(const AccountWebAPI::CResponseLogin& account);
  std::optional<UpdateOrAddNotify> Purchase(int shopTableId, Payment payment);
  bool BuyItem(int tableId, int count, Purse price);
  bool BuyCurrency(Purse amount, Purse price);
  bool WritePrice(Purse price);
  bool Repair(int tableId);
  // Whether every balance that grows was written. After a failure one may have grown: see TakeBack.
  bool Grant(Purse amount);
  // Returns to an earlier balance: on the server if it answers, on the device in any case. Only after a refusal: a
  // write that got no answer may have been paid for.
  void TakeBack(Purse earlier);
  // What a settlement whose last write got no answer tells the player. The next login brings the server's account.
  void ReportUnconfirmed(std::string_view what) const;

  void OnAdClosed(bool isReward);
  bool IsAdSequenceExpired() const;
  void RestartAdSequence();
  bool RecordAdStep();

  OrderedMap<int, int> delayItems;  // item id -> its latest count
  bool is_reward_reset = false;     // the day's reset happened in this run, so a login keeps the local step
  int _sequence_id = 0;             // the last step that was rewarded
  int _req_sequence_id = 0;
  DateTime _start_time;  // of the latest ad, in UTC
  Outcome m_lastWrite = Outcome::Accepted;
  bool m_isAccountElsewhere = false;  // the last login found the account on another device
};
