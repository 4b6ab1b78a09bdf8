#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Ref.h"
#include "core/CommonDefines.h"
#include "core/JSONSaga.h"
#include "core/PeriodRewardType.h"
#include "core/Singleton.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"

class EventData;
class SceneObject;
struct Pack_Gift;
struct Pack_NotifyProgressiveVideoADInfo;
struct Pack_UserPeriodicSocialCountInfo;
struct Pack_UserSocialGiftInfo;
struct Pack_UserSocialHistoryInfo;
struct PaybackInfo;
struct UserPeriodicSocialCountInfo;
struct UserSocialGiftInfo;
struct UserSocialHistoryInfo;

// What belongs to the running session rather than to a screen or to the account, and the rules that screens share.
// The bodies of the rules are in core/session/, a file for each subject.
class GlobalData : public Singleton<GlobalData> {
 public:
  using ItemRows = std::vector<RowPtr<TableHeader_ItemBase>>;

  // The screen that asked for consent to targeted ads.
  enum class ShowPolicyType { Title, GateKeeper, Ad, Offerwall, Interstitial };
  // The values of privacy_policy.
  static constexpr std::int16_t kConsentUnanswered = 0;
  static constexpr std::int16_t kConsentDeclined = 1;
  static constexpr std::int16_t kConsentAccepted = 2;

  GlobalData();
  ~GlobalData();

  // Empties the server's lists and forgets the first-purchase reward. Everything else survives a soft restart.
  void Clear();

  // Modes. IsNetPlay follows game_mode, so it holds in the saga even after the offline choice.
  bool IsNetPlay() const;
  bool EnableMode(CommonDefines::PlayRules rule) const;
  int ModeUnlockLevel(CommonDefines::PlayRules rule) const;
  static Enum_GameMode_Type ConvertType(CommonDefines::PlayRules rule);

  // The server's clock
  void SetTimeDiff(DateTime serverUtc);
  DateTime GetServerTime() const;

  // Graphics quality
  void CheckHighQuality();
  bool IsHighQuality() const;
  void SetQualityLevel();
  static int GetConfigValue(std::string_view id);

  // The saga record. The offline choice keeps one of its own.
  std::optional<JSONSaga> GetSagaDataInLocal() const;
  // Outside offline play this also reports a higher count of cleared stages and flushes the deferred purchases.
  void SaveSagaDataInLocal(const JSONSaga& record);
  void CreateSagaDataInLocal();
  // Applies the count of cleared stages that the login answered.
  void ServerData(int maxStage);
  void SetSagaDataSynchronize();
  // Cleared stages of a grade list; of the stored record when it is empty.
  int GetMaxStage(std::string_view grades = {}) const;
  int GetLv() const;
  void SetSagaFirstClear(int grade) { m_sagaFirstClear = grade > 0; }
  bool GetSagaFirstClear() const { return m_sagaFirstClear; }

  // Gifts and social lists from the server
  Pack_Gift& GiftData() { return *m_gifts; }
  Pack_UserSocialGiftInfo& SocialGiftData() { return *m_socialGifts; }
  Pack_UserSocialHistoryInfo& SocialHistory() { return *m_socialHistory; }
  Pack_UserPeriodicSocialCountInfo& SocialCount() { return *m_socialCount; }
  void AddSocialHistory(const std::vector<UserSocialHistoryInfo>& entries);
  void AddSocialGiftInfo(const std::vector<UserSocialGiftInfo>& entries);
  void AddSocialCount(const std::vector<UserPeriodicSocialCountInfo>& entries);
  void RemoveGift(std::int64_t id);
  void RemoveSocialGift(std::int64_t id);
  // Whether the action toward that friend is allowed now.
  bool CheckSocialCoolTime(std::string_view friendId, CommonDefines::ESocialType type);

  // The social network's prompts and rewards
  void SetFacebookLoginCount();
  void UpdatePlayCountForFriendVsPopup();
  // Share rewards left today.
  int FBShareReward();
  bool CheckFacebookApp() const;

  // Unlocked items: take a snapshot before a play, ask for what was unlocked since after it.
  void SetUnlockItemList();
  ItemRows GetUnlockItemList() const;
  ItemRows GetUnlockItem() const;

  // "New" marks of the shop
  void SetNewItemData();
  void SetNewItemViewData(int itemId);
  int GetTotalNewCount() const;
  int GetNewCount(Enum_EquipType type) const;
  bool GetNewItem(int storeId) const;
  bool GetNewIcon() const;
  bool GetNewIcon(Enum_EquipType type) const;

  // Offers and rewards
  void SetPurchaseStoreData(RowPtr<TableHeader_Store_New4> row) { purchase_store_data = std::move(row); }
  // An empty row when no purchase was started.
  RowPtr<TableHeader_Store_New4> GetPurchaseStoreData() const;
  bool IsAvailableFirstPurchaseUI() const;
  bool HaveRouletteTicket(Enum_RouletteType type) const;
  std::string GetRoulettePrice(Enum_RouletteType type) const;
  void ShowPopupGainedItemStatus(const std::map<CommonDefines::EPlayerStat, int>& stats,
                                 const std::map<int, int>& items, const std::vector<PaybackInfo>& paybacks,
                                 Delegate<void()> rouletteCallback = {});

  // Comma lists of weekdays, 0 being Sunday
  static bool IsHaveDayOfWeek(int day, std::string_view days);
  static int GetContinuousDay(int dayOfWeek, std::string_view days);
  // The first entry that is -1, 7 or today; -2 when there is none.
  static int GetCurrentDayOfWeek(std::string_view days);

  // Whether to ask for consent to targeted ads now. Asking counts.
  bool ShowTargerAdPopup();
  bool ShowTargerAdInterstitialPopup();
  bool ShowTargetAdPopupSession();

  // The ladder of progressive video ads
  void SetProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& info);
  int SequenceID() const { return m_sequenceId; }
  DateTime SequenceResetTime() const { return m_sequenceResetTime; }
  DateTime LastAdTime() const { return m_lastAdTime; }
  void SetLastAdTime(DateTime time) { m_lastAdTime = time; }

  // Display texts
  static std::string GetEndinTime(TimeSpan span);
  static std::string GetChallengeRecordTime(TimeSpan span);
  static std::string GetHotDealRecordTime(TimeSpan span);
  static std::string GetHotDealRecordTimeShort(TimeSpan span);
  static std::string GetRewardCenterTime(TimeSpan span);
  static std::string GetShortValue(std::int64_t value);
  static std::string GetItemEffect(Enum_EffectType type, int value);

  // The next play, as the screen that starts it chose it
  CommonDefines::GameMode game_mode = CommonDefines::GameMode::None;
  CommonDefines::GameMode game_mode2 = CommonDefines::GameMode::None;  // the choice at start-up: Offline or None
  int selected_stage_index = 0;                                        // from 1
  int selected_timerace_index = 0;
  int selected_pvp_id = 0;
  int selected_free_stage_id = 0;  // a versus stage whose entry a video paid for
  int reward_chip = 0;
  int entry_fee = 0;
  int rent_fee = 0;
  bool bSagaWithFreeVideo = false;  // entered for a video, so a clear gives no heart back
  bool isFpsCtrl = false;
  bool isNewFpsCtrl = true;

  // The current play and its result
  bool show_intro_camera = false;
  bool action_pullbow = true;
  int pre_level = 0;  // before the play, for the level-up check after it
  std::int64_t saga_start_tick = 0;
  int saga_score = 0;
  int rush_point = 0;
  int curStageID = 0;
  CommonDefines::ScoreGrade curGrade = CommonDefines::ScoreGrade::None;
  bool challenge_move_event = false;  // the saga map owes its move to the next stage

  // The account
  int max_server_stage = 0;
  bool sagadata_download_complete = false;
  bool addheart_and_start = false;  // start the stage once the hearts are refilled
  bool request_stamina = false;     // a request for tickets is under way
  bool HaveFristPurchaseReward = false;
  bool IsSurvey = false;
  bool IsAvailableRankInThisVersion = false;

  // Notes that screens leave for one another
  RowPtr<TableHeader_Store_New4> purchase_store_data;
  std::string hotdealKey;
  int RewardCenterItemMaxCount = 6;
  int popup_cnt = 0;
  int new_option_cnt = 0;
  int market_rate_count = 0;
  int facebook_login_count = 0;
  int iFriendVSPopUpCount = 0;
  int iPlayCount = 0;
  bool show_facebook_login = false;
  bool show_free_roulette = false;
  bool show_offlinepopup = false;
  bool EquipFacebookShareEnabled = true;
  bool IsFirstMainMenu = true;
  bool IsActiveNewsFeed = false;

  // Consent to targeted ads, and what waits for the answer
  std::int16_t privacy_policy = kConsentUnanswered;
  int privacy_policy_not_now_count = 0;
  ShowPolicyType show_policy_type = ShowPolicyType::Title;
  std::shared_ptr<EventData> m_eventData;
  PeriodRewardType privacy_policy_pvp_stage_type{};
  std::pair<Ref<SceneObject>, int> privacy_policy_pvp_stage_callback_key;  // the card's target and its stage

 private:
  void ReportClearedStages(int count);
  bool ShouldAskConsent(std::string_view intervalKey);

  std::unique_ptr<Pack_Gift> m_gifts;
  std::unique_ptr<Pack_UserSocialGiftInfo> m_socialGifts;
  std::unique_ptr<Pack_UserSocialHistoryInfo> m_socialHistory;
  std::unique_ptr<Pack_UserPeriodicSocialCountInfo> m_socialCount;
  TimeSpan m_timeDiff;
  ItemRows m_unlockSnapshot;
  bool m_sagaFirstClear = false;
  int m_sequenceId = 0;
  DateTime m_sequenceResetTime;
  DateTime m_lastAdTime;

  // The saga map reads the record several times a frame, so it is deciphered only when its stored text changes.
  mutable std::string m_storedSagaText;
  mutable std::optional<JSONSaga> m_storedSaga;
  mutable std::set<CommonDefines::GameMode> m_sagaAsideRead;  // the records kept aside are read once a run
};
