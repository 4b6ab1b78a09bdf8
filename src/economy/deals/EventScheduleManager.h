#pragma once

#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "core/CommonDefines.h"
#include "core/Singleton.h"
#include "economy/deals/EventData.h"
#include "online/session/MessageListener.h"

struct Pack_PrivacyPolicyUpdateResult;

// Holds the hot deals of the running game, picks the one to show at each point of play and shows it: an offer popup,
// a link into the shop or an interstitial. At the lobby, with no deal due, it may ask for a login, a rating or a
// friend battle instead.
class EventScheduleManager final : public Singleton<EventScheduleManager>, public IMessageListener {
 public:
  using DealPtr = std::shared_ptr<EventData>;
  using ExposureType = EventData::ExposureType;

  // The values of the HotdealType column.
  enum class EventPlayType {
    None = 0,
    InterstitialAD = 1,
    ShopLink = 2,
    BuyDirectly = 3,
    MiniShopLink = 4,
    MiniBuyDirectly = 5,
    FBLogin = 6,
    ShowRateUp = 7,
  };

  static constexpr int kFirstBannerHours = 2;
  static constexpr int kBannerRollMinutes = 3;

  // After the tables and the A/B-test answer are in.
  void Initialize();
  void Clear();
  void ClearADEvent() {}

  bool IsAlreadyRegistedMultiItem(int HotdealGroupID);
  // Every deal that may show now at the point, in table order; empty offline.
  std::vector<DealPtr> CheckDatas(ExposureType type);
  DealPtr CheckData(ExposureType type);
  DealPtr GetScheduledEvent(ExposureType type) { return CheckData(type); }
  void PlayScheduledEvent(ExposureType type);
  void PlayScheduledEvents(ExposureType type) { CheckDatas(type); }
  void ExecuteScheduledEvent(const DealPtr& deal);
  void ExecuteScheduledEvents(const std::vector<DealPtr>& list);
  // At the end of a match: asks for consent before an advertisement deal of the result.
  void CheckPreloadEventIngameResult(CommonDefines::GameMode mode);

  bool ShowFaceBookLogin();
  bool ShowRateup();
  bool ShowFriendVsCheck() const;

  void BindMessages(MessageBindings& bind) const override;
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer);

  const std::vector<DealPtr>& Activated() const { return m_listActivated; }

 private:
  std::vector<DealPtr> Collect(ExposureType type);
  DealPtr RollMiniBanner(std::vector<DealPtr>& collected);
  static void StartServerConditions(const std::vector<DealPtr>& collected);
  static void ShowInterstitial(const DealPtr& deal);
  static void AskConsent(const DealPtr& deal);

  std::vector<DealPtr> m_listActivated;
  std::vector<DealPtr> m_tempList;
  DateTime m_MiniBannerRollRingTime;
  int m_PreBannerID = -1;
  bool show_login_popup = false;
  int rate_win_count = 0;
};
