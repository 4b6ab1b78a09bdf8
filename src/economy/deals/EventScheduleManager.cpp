/*
 * Keeps the list of hot deals built from the table and, at each point of play, turns it into at
 * most one thing on screen. Initialize must run first, since CheckData and CheckDatas only filter
 * the list it builds. PlayScheduledEvent passes the point through CheckData to
 * ExecuteScheduledEvent, and falls back to the login, rating and friend prompts when no deal is
 * due. Advertisement deals may take a detour: AskConsent parks the deal in GlobalData, and
 * OnPrivacyPolicyUpdateResult picks it up when the answer arrives. A deal's showing is recorded
 * when its offer or advertisement is requested, not when consent is asked.
 */
#include "economy/deals/EventScheduleManager.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/DealPurchase.h"
#include "economy/deals/PanelPopupSpecialOffer.h"
#include "economy/deals/PanelPopupSpecialOfferMulti.h"
#include "economy/shop/PanelPopupShop.h"
#include "engine/input/Device.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "services/abtest/VantisManager.h"
#include "services/ads/InterstitialAdManager.h"
#include "services/consent/PanelPopupTargetedAd.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/network/FacebookInterface.h"

namespace {

using PlayType = EventScheduleManager::EventPlayType;
using ExposureType = EventData::ExposureType;
using GameMode = CommonDefines::GameMode;

constexpr int kAnyOs = 0;
constexpr int kAndroid = 1;
constexpr int kABTestOffset = 10;  // the column holds the group's value plus this
constexpr int kFirstRateWin = 3;
// Special values of RatePopUpWinCnt_New. Another number is the spacing, in wins, between prompts
// counted from kFirstRateWin.
constexpr int kRateOnlyOnce = 0;
constexpr int kRateEveryWin = -1;
// Values of RatePopUpExposure. Another number, or no setting at all, puts no limit on the rating
// prompt.
constexpr int kRateNever = 1;
constexpr int kRateOnOldSystems = 2;
constexpr int kNewSystem = 11;

bool IsOffline() { return GlobalData::Instance().game_mode == GameMode::Offline; }

// Empty both when the row is absent and when its text is no number, so each caller chooses its own
// fallback.
std::optional<int> Config(const char* key) {
  const auto row = TableManager::GetData<TableHeader_CommonConfig>(key);
  if (!row) return std::nullopt;
  return Text::TryParse<int>(Text::Trim(row->Value1));
}

bool IsOfferShown(int type) {
  return type == static_cast<int>(PlayType::ShopLink) || DealPurchase::IsBuyDirectly(type);
}

// Takes the last word of the system's name up to its first dot, so a last word of "10.3" gives 10.
// Text that is no number gives -1, which is below kNewSystem and so counts as an old system.
int OsVersion() {
  const std::vector<std::string> words = Text::Split(Device::Current().operatingSystem, ' ');
  const std::string last = words.empty() ? std::string() : words.back();
  const int version = Text::TryParse<int>(last.substr(0, last.find('.'))).value_or(-1);
  Debug::Log(Format("IShareResult osVersion : {0}", version));
  return version;
}

}  // namespace

void EventScheduleManager::BindMessages(MessageBindings& bind) const {
  bind.On(GS2CProtocol::PrivacyPolicyUpdateResult, eMethodSequence::Third,
          &EventScheduleManager::OnPrivacyPolicyUpdateResult);
}

// May run again: the listener is set up once, while the list is rebuilt. The new EventData objects
// start with a fresh m_NewOrder, so the banner rotation starts over too.
void EventScheduleManager::Initialize() {
  if (!Listener().IsInitialized()) Listener().Initialize(*this);
  Clear();
  const int abValue = VantisManager::Instance().GetABTestValue(Enum_ABTest::Interstitial);
  for (const auto& row : TableManager::GetRows<TableHeader_Hotdeal_New3>()) {
    if (row->IsDisplay == 0 || (row->OsId != kAnyOs && row->OsId != kAndroid)) continue;
    const bool isAd = row->HotdealType == static_cast<int>(PlayType::InterstitialAD);
    // Only advertisement deals are split by test group, and 0 in the column admits every group.
    // With a test value of 1, a row holding 11 is kept and one holding 12 is skipped.
    if (isAd && row->ABTest != 0 && row->ABTest != abValue + kABTestOffset) continue;
    DealPtr deal = EventData::GetData(row);
    // Must be asked before the push below; otherwise the deal would find itself in the list and
    // every deal would count as part of a group.
    if (IsAlreadyRegistedMultiItem(row->HotdealGroupID)) deal->m_IsMultiHotDeal = true;
    m_listActivated.push_back(std::move(deal));
  }
  // Until this time RollMiniBanner only repeats the previous banner, and -1 says there is none, so
  // no banner is rolled in the first two hours.
  m_MiniBannerRollRingTime = Clock::Now().AddHours(kFirstBannerHours);
  m_PreBannerID = -1;
}

void EventScheduleManager::Clear() {
  m_listActivated.clear();
  m_tempList.clear();
}

// More than a query: it also marks the first listed deal of the group. That deal was added when it
// was still alone, so it learns of its siblings only when the second one arrives.
bool EventScheduleManager::IsAlreadyRegistedMultiItem(int HotdealGroupID) {
  const auto found = std::ranges::find_if(
      m_listActivated, [&](const DealPtr& deal) { return deal->targetTableData->HotdealGroupID == HotdealGroupID; });
  if (found == m_listActivated.end()) return false;
  (*found)->m_IsMultiHotDeal = true;
  return true;
}

// Needs a local user, as the pointer is dereferenced unchecked. Collecting also sends requests to
// the server, so even a caller that ignores the result has an effect.
std::vector<EventScheduleManager::DealPtr> EventScheduleManager::Collect(ExposureType type) {
  std::vector<DealPtr> collected;
  const UserData& user = *UserManager::Instance().LocalUser();
  for (const DealPtr& deal : m_listActivated) {
    if (deal->IsExecutable(user, type)) collected.push_back(deal);
  }
  StartServerConditions(collected);
  return collected;
}

// Tells the server about each ConditionClear schedule whose deal has just been collected. It runs
// on every collection and keeps no note of what was already sent.
void EventScheduleManager::StartServerConditions(const std::vector<DealPtr>& collected) {
  for (const auto& schedule : TableManager::GetRows<TableHeader_HotdealEventSchedule>()) {
    if (!Text::Contains(schedule->ExposureRule, "ConditionClear")) continue;
    const bool isCollected = std::ranges::any_of(
        collected, [&](const DealPtr& deal) { return deal->targetTableData->ID == schedule->HotdealTableID; });
    if (isCollected) AccountNetworkFrame::Instance().RequestHotdealConditionUpdate(schedule->ID);
  }
}

std::vector<EventScheduleManager::DealPtr> EventScheduleManager::CheckDatas(ExposureType type) {
  if (IsOffline()) return {};
  return Collect(type);
}

EventScheduleManager::DealPtr EventScheduleManager::CheckData(ExposureType type) {
  if (IsOffline()) return nullptr;
  m_tempList = Collect(type);
  DealPtr picked;
  if (type == ExposureType::Entrance_Main_MiniBanner) {
    picked = RollMiniBanner(m_tempList);
  } else if (!m_tempList.empty()) {
    // The lowest Order wins; among equals min_element returns the first, which is the earlier
    // table row.
    picked =
        *std::ranges::min_element(m_tempList, {}, [](const DealPtr& deal) { return deal->targetTableData->Order; });
  }
  m_tempList.clear();
  return picked;
}

// Rolls a new banner at most once in kBannerRollMinutes and repeats the last one in between. If
// the last one is no longer among the collected deals, there is no banner until the next roll.
EventScheduleManager::DealPtr EventScheduleManager::RollMiniBanner(std::vector<DealPtr>& collected) {
  if (collected.empty()) return nullptr;
  if (Clock::Now() < m_MiniBannerRollRingTime) {
    const auto last = std::ranges::find_if(
        collected, [this](const DealPtr& deal) { return deal->targetTableData->ID == m_PreBannerID; });
    return last != collected.end() ? *last : nullptr;
  }
  // m_NewOrder leads and the table's Order breaks ties. Since a picked deal moves back by its own
  // Order, a low Order returns more often. Two deals with Orders 1 and 2 both start at 100: the
  // first goes to 101, the second then leads and goes to 102, and the first gets the next two
  // turns, at 101 and 102.
  const auto rank = [](const DealPtr& deal) { return std::pair(deal->m_NewOrder, deal->targetTableData->Order); };
  std::ranges::stable_sort(collected, {}, rank);
  const auto first = rank(collected.front());
  std::vector<DealPtr> tied;
  for (const DealPtr& deal : collected) {
    if (rank(deal) == first) tied.push_back(deal);
  }
  DealPtr picked = tied[Random::Range(0, static_cast<int>(tied.size()))];
  picked->m_NewOrder += picked->targetTableData->Order;
  m_MiniBannerRollRingTime = Clock::Now().AddMinutes(kBannerRollMinutes);
  m_PreBannerID = picked->targetTableData->ID;
  return picked;
}

// The deal has to outlive the popup, because its showing is recorded only once the answer comes
// back through OnPrivacyPolicyUpdateResult.
void EventScheduleManager::AskConsent(const DealPtr& deal) {
  GlobalData::Instance().m_eventData = deal;
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupTargetedAd>("PanelPopupTargetedAd");
  popup->SetPopupContext("interstitial");
  UIPopupPanelManager::PlayPopup(popup);
}

// The deal may be null: a consent answer can arrive with none parked, and then there is nothing to
// record.
void EventScheduleManager::ShowInterstitial(const DealPtr& deal) {
  if (InterstitialAdManager* ads = InterstitialAdManager::Instance()) ads->ShowInterstitial();
  if (deal) deal->SavePlayRecord();
}

// Each kind of deal takes its own way out. A shop link opens the shop without recording a showing,
// and types that are neither a link, an advertisement nor an offer do nothing.
void EventScheduleManager::ExecuteScheduledEvent(const DealPtr& deal) {
  if (!deal || !deal->targetTableData) return;
  const TableHeader_Hotdeal_New3& row = *deal->targetTableData;
  if (row.HotdealType == static_cast<int>(PlayType::InterstitialAD)) {
    return GlobalData::Instance().ShowTargerAdInterstitialPopup() ? AskConsent(deal) : ShowInterstitial(deal);
  }
  if (row.HotdealType == static_cast<int>(PlayType::MiniShopLink)) {
    if (const auto category = DealPurchase::ShopCategoryOf(row.StoreTableID)) PanelPopupShop::Open(*category, false);
    return;
  }
  if (!IsOfferShown(row.HotdealType)) return;
  if (deal->m_IsMultiHotDeal) {
    auto* group = PopupUI::Instance().GetPanel<PanelPopupSpecialOfferMulti>("PanelPopupSpecialOfferMulti");
    // The group popup gets the group's ID rather than this deal, yet the showing is recorded on
    // this deal alone.
    group->SetData(row.HotdealGroupID);
    if (!group->IsIn()) UIPopupPanelManager::PlayPopup(group);
  } else {
    auto* offer = PopupUI::Instance().GetPanel<PanelPopupSpecialOffer>("PanelPopupSpecialOffer");
    offer->SetData(deal);
    if (!offer->IsIn()) UIPopupPanelManager::PlayPopup(offer);
  }
  deal->SavePlayRecord();
}

// SetDatas must come first: it fills the popup and returns false when no listed deal has an active
// schedule, in which case nothing opens. No showing is recorded on this path.
void EventScheduleManager::ExecuteScheduledEvents(const std::vector<DealPtr>& list) {
  auto* offer = PopupUI::Instance().GetPanel<PanelPopupSpecialOffer>("PanelPopupSpecialOffer");
  if (offer->SetDatas(list) && !offer->IsIn()) UIPopupPanelManager::PlayPopup(offer);
}

// A due deal outranks every prompt, and at most one prompt follows. The rating may appear at any
// point, the other two only at the main entrance. ShowFaceBookLogin and ShowRateup use up their
// turn when they return true, so the popup must follow at once.
void EventScheduleManager::PlayScheduledEvent(ExposureType type) {
  if (const DealPtr deal = CheckData(type)) return ExecuteScheduledEvent(deal);
  GlobalData& global = GlobalData::Instance();
  if (type == ExposureType::Entrance_Main && ShowFaceBookLogin()) {
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupFacebookGift"));
    ++global.popup_cnt;
    return;
  }
  if (ShowRateup()) return UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRate"));
  if (type == ExposureType::Entrance_Main && ShowFriendVsCheck()) {
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupVsFriend"));
    // Starting the count again makes the player finish another full run of games before the next
    // friend prompt.
    global.iPlayCount = 0;
    ++global.iFriendVSPopUpCount;
  }
}

// Two separate chances. An even Login_Count gives one, and show_login_popup stops it from
// repeating even after Initialize. The flag in GlobalData gives another, used up when read; it is
// left untouched if the first chance applies.
bool EventScheduleManager::ShowFaceBookLogin() {
  if (IsOffline() || FacebookInterface::IsLoggedIn()) return false;
  if (!show_login_popup && Preferences::HasKey("Login_Count") && Preferences::GetInt("Login_Count") % 2 == 0) {
    show_login_popup = true;
    return true;
  }
  GlobalData& global = GlobalData::Instance();
  if (!global.show_facebook_login) return false;
  global.show_facebook_login = false;
  return true;
}

bool EventScheduleManager::ShowRateup() {
  if (IsOffline()) return false;
  const std::optional<int> level = Config("RatePopUpLevel");
  if (!level || UserManager::LocalPlayer()->Level < *level || Preferences::HasKey("RateClose")) return false;
  const std::optional<int> step = Config("RatePopUpWinCnt_New");
  if (!step) return false;
  const int wins = GlobalData::Instance().market_rate_count;
  // One prompt per win count. Both numbers start from the same idea of "none yet": with
  // rate_win_count at 0, a player without wins is not asked.
  if (wins == rate_win_count) return false;
  const int exposure = Config("RatePopUpExposure").value_or(0);
  if (exposure == kRateNever || (exposure == kRateOnOldSystems && OsVersion() >= kNewSystem)) return false;
  // A step of 5 asks at 3, 8 and 13 wins. The zero step is caught first, so the remainder is never
  // taken by zero.
  const bool isDue = *step == kRateOnlyOnce   ? wins == kFirstRateWin
                     : *step == kRateEveryWin ? true
                                              : (wins - kFirstRateWin) % *step == 0;
  if (!isDue) return false;
  rate_win_count = wins;
  return true;
}

bool EventScheduleManager::ShowFriendVsCheck() const {
  if (IsOffline() || UserManager::LocalPlayer()->FBUserID.empty()) return false;
  const GlobalData& global = GlobalData::Instance();
  // Without their settings, the level and play limits drop to 0 and hold nobody back, while a
  // missing maximum becomes 0 and keeps the prompt from showing.
  return UserManager::LocalPlayer()->Level >= Config("FriendChallengeLeadPopUpLevel").value_or(0) &&
         global.iPlayCount >= Config("FriendChallengeLeadPopUpByPlay").value_or(0) &&
         global.iFriendVSPopUpCount < Config("FriendChallengeLeadPopUpMax").value_or(0);
}

// Only prepares the consent question. Other deals are left alone and unrecorded, as is an
// advertisement that needs no question.
void EventScheduleManager::CheckPreloadEventIngameResult(GameMode mode) {
  ExposureType point = ExposureType::Result;
  switch (mode) {
    case GameMode::Stage: point = ExposureType::Result_TimeRace; break;
    case GameMode::PvP_Match: point = ExposureType::Result_Classic; break;
    case GameMode::PvP_Bingo: point = ExposureType::Result_Bingo; break;
    case GameMode::PvP_ShootingRace: point = ExposureType::Result_Rush; break;
    case GameMode::Saga: point = ExposureType::Result_Challenge; break;
    default: break;
  }
  const DealPtr deal = CheckData(point);
  if (!deal || deal->targetTableData->HotdealType != static_cast<int>(PlayType::InterstitialAD)) return;
  if (!GlobalData::Instance().ShowTargerAdInterstitialPopup()) return;
  // The deal is remembered here too, so that the answer records its showing and no older deal's.
  AskConsent(deal);
}

void EventScheduleManager::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer) {
  GlobalData& global = GlobalData::Instance();
  // Other consent questions share this answer, so only one asked for an interstitial is handled
  // here.
  if (answer.code != ErrCode::ErrorNone || global.show_policy_type != GlobalData::ShowPolicyType::Interstitial) return;
  // Even after a refusal the advertisement is shown if the setting is 1; a missing setting
  // compares unequal and leads to the message below.
  if (global.privacy_policy == GlobalData::kConsentAccepted || Config("ConsentTargetedInterstitialAfterNo") == 1) {
    Debug::Log("Request Interstitial for NetEvent");
    // Taking the deal out of GlobalData keeps a later answer from recording the same showing
    // twice.
    ShowInterstitial(std::exchange(global.m_eventData, nullptr));
    return;
  }
  PanelPopupMessage::ShowOk({}, Localization::Get("ConsentTargetedInterstitialNo"));
}
