/*
 * Fills the shop's category menu and decides which of its extras show. OnIn gives each cell its
 * category row, then sets the no-ads guide, the heart loading mark and the badges. A click on a
 * cell goes through OnEventClick to the callback, which the owner must set before each showing
 * because OnOut drops it. The first-purchase button is also refreshed by two messages while the
 * page stands.
 */
#include "economy/shop/PanelPopupShopMain.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "core/DurationText.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/UserManager.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "services/abtest/VantisManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

// All conditions must hold: a test value of at least 1, nothing purchased so far, a configured
// exposure time and a readable start time. A missing or malformed value hides the guide.
bool PanelPopupShopMain::IsNoAdsGuideShown() {
  if (VantisManager::Instance().GetABTestValue(Enum_ABTest::Interstitial) < 1) return false;
  if (UserManager::Instance().GetPurchaseAmount() > 0) return false;
  const std::string exposure = TableManager::GetConfigValue<std::string>("NoAdsGuideExposureTime");
  if (exposure.empty()) return false;
  // Whatever its key suggests, the stored number is used as a point in time in ticks, not as a
  // duration.
  const auto firstStart = Text::TryParse<std::int64_t>(LocalData::LoadString(LocalData::DataType::TotalPlayTime));
  if (!firstStart) return false;
  const std::int64_t hoursSince = (Clock::UtcNow().Ticks() - *firstStart) / TimeSpan::kTicksPerHour;
  // Both sides are cut to whole hours. For 24 hours the guide is still hidden after 23 hours and
  // 59 minutes and shows at 24; a setting of 1.5 hours counts as 1.
  return static_cast<std::int64_t>(StaticUtil::StringToTimeSpan(exposure).TotalHours()) <= hoursSince;
}

void PanelPopupShopMain::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::NotifyFirstPurchaseReward, eMethodSequence::Third, &PanelPopupShopMain::RefreshPurchaseReward);
  bind.On(GS2CProtocol::RecvFirstPurchaseRewardResult, eMethodSequence::Third,
          &PanelPopupShopMain::RefreshPurchaseReward);
}

void PanelPopupShopMain::OnAwake() {
  Super::OnAwake();
  if (btnPurchaseReward) TouchArea::Of(*btnPurchaseReward).onClick = {this, &PanelPopupShopMain::OnClickPurchaseReward};
}

void PanelPopupShopMain::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  size_t found = 0;
  for (size_t cell = 0; cell < menuData.size(); ++cell) {
    const auto row = TableManager::GetData<TableHeader_StoreCategory_New>(static_cast<int>(cell) + 1);
    // Row ids start at 1 and must have no gap, as the first missing one ends the filling. With six
    // cells and rows 1 to 4 and 6, cells 0 to 3 are filled and the last two are cleared.
    if (!row) break;
    menuData[cell]->SetData({this, &PanelPopupShopMain::OnEventClick}, row);
    found = cell + 1;
  }
  for (size_t cell = found; cell < menuData.size(); ++cell) menuData[cell]->Clear();
  GoogleAnalytics::SendEvent("Store", "Open");

  if (objAds) objAds->SetActive(IsNoAdsGuideShown());
  if (objHeartLoading) {
    objHeartLoading->SetActive(!GlobalData::Instance().sagadata_download_complete);
    // The wait is started only if the mark is on, so a page opened after the download has nothing
    // to poll.
    if (objHeartLoading->IsActiveSelf()) StartSequence("HeartLoading", HideHeartLoadingWhenLoaded());
  }
  if (objEquipmentBadge) {
    objEquipmentBadge->SetActive(GlobalData::Instance().GetNewIcon());
    RefreshPurchaseReward();
  }
}

// The hearts are known once the saga's record has arrived, which may happen while the menu shows.
Sequence PanelPopupShopMain::HideHeartLoadingWhenLoaded() {
  while (!GlobalData::Instance().sagadata_download_complete) co_await NextFrame();
  // Needs no null check, since OnIn starts this sequence only when the object exists.
  objHeartLoading->SetActive(false);
}

void PanelPopupShopMain::OnOut() {
  Super::OnOut();
  // The page may close before the data arrives, and the wait must not outlive it.
  StopSequence("HeartLoading");
  m_callback = {};
}

void PanelPopupShopMain::RefreshPurchaseReward() {
  if (!btnPurchaseReward) return;
  const GlobalData& global = GlobalData::Instance();
  const bool isShown = global.IsAvailableFirstPurchaseUI();
  btnPurchaseReward->SetActive(isShown);
  // A hidden button never counts as active, so the effect goes off with it. Otherwise a waiting
  // reward switches between the active and the normal look, one of the two at a time.
  const bool isActive = isShown && global.HaveFristPurchaseReward;
  if (objPurchaseRewardEffect) objPurchaseRewardEffect->SetActive(isActive);
  if (objPurchaseRewardActive) objPurchaseRewardActive->SetActive(isActive);
  if (objPurchaseRewardNormal) objPurchaseRewardNormal->SetActive(!isActive);
}

void PanelPopupShopMain::OnEventClick(const TableHeader_StoreCategory_New& row) { m_callback(row); }

void PanelPopupShopMain::OnClickPurchaseReward(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupPurchaseReward"));
}
