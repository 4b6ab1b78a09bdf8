/*
 * Takes the purchase of a reset from offer to completion, showing one of three blocks at a time:
 * the offer, the time limit or the completion. OnIn copies the season's period and end date, picks
 * the block and starts a per-frame timer that can later switch to the limit or close the panel. A
 * click on the offer goes through Buy, which only sends a request; OnPurchaseItemResult moves on
 * to SetComplete when the answer matches. The click handler runs the stored callback when the
 * player confirms the completion, not when the purchase succeeds.
 */
#include "lobby/timerace/PanelPopupReset.h"

#include "base/Format.h"
#include "core/DurationText.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/RankUserItem.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/PanelPopupShop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/timerace/TimeRaceSeason.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/ranking/RankingManager.h"

namespace {

constexpr std::string_view kTimer = "timer";

void OpenShop(Enum_ShopCategoryType page) {
  if (auto* shop = PopupUI::Instance().GetPanel<PanelPopupShop>("PanelShopBack")) shop->Show(page, false);
}

void ShowLimit(std::string_view text) {
  PanelPopupMessage::ShowOk(Localization::Get("Reset_ChallengeResetLimitTitle"), Localization::Get(text));
}

}  // namespace

int PanelPopupReset::GetStoreID() { return TableManager::GetConfigValue<int>("TimeRaceResetStoreId"); }

void PanelPopupReset::ExecuteCallback() {
  if (m_callback) m_callback();
}

void PanelPopupReset::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnOk, btnClose, btnCompleteOk, btnLimitOk}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupReset::OnClickBtn};
  }
}

void PanelPopupReset::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  m_isComplete = false;
  // With no season known, a fresh panel keeps m_date at 0, so EnalbeReset is false and the limit
  // block shows.
  if (const RankProperty* season = TimeRaceSeason::Latest()) {
    m_period = season->periodNumber;
    m_date = season->endDateTicks;
  }
  // SetComplete hides this button, so each opening has to bring it back.
  btnClose->SetActive(true);
  if (EnalbeReset()) {
    ShowOnly(*objReset);
    store_id = GetStoreID();
    const auto product = TableManager::GetData<TableHeader_Store_New4>(store_id);
    if (product && StaticUtil::IsIAP(store_id)) {
      labelOk->SetText(TableManager::GetIAPValue(product));
    } else if (product && product->Chip > 0) {
      labelOk->SetText(Format("{0:#,0}", product->Chip));
    } else if (product && product->Cash > 0) {
      labelOk->SetText(Format("{0:#,0}", product->Cash));
    }
  } else {
    ShowOnly(*objResetLimit);
  }
  const SingleHistory* history = TimeRaceSeason::History();
  const auto item = TimeRaceSeason::MyItem();
  if (history && history->GetChallengeAllClear() && item) {
    labelMyRecord->SetText(TimeRaceSeason::RecordTime(item->GetCallengeClearTicks()));
  } else {
    labelMyRecord->SetTerm("TImeAttack_RecordNone");
  }
  StartSequence(kTimer, Timer());
}

void PanelPopupReset::OnOut() {
  Super::OnOut();
  StopSequence(kTimer);
}

void PanelPopupReset::OnEventEscape() {
  // Once SetComplete has hidden the button, escape does nothing, and the player leaves by
  // btnCompleteOk, which also runs the callback.
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

bool PanelPopupReset::EnalbeReset() const {
  const TimeSpan limit =
      StaticUtil::StringToTimeSpan(TableManager::GetConfigValue<std::string>("Challenge_Reset_LimitTime"));
  // Both sides are in ticks and the comparison is strict: with a limit of 60 minutes, 61 left
  // allow a reset and exactly 60 do not.
  return m_date - TimeRaceSeason::ServerNow() > limit.Ticks();
}

void PanelPopupReset::ShowOnly(SceneObject& block) {
  for (SceneObject* each : {objReset.Get(), objResetLimit.Get(), objResetComplete.Get()}) {
    each->SetActive(each == &block);
  }
}

void PanelPopupReset::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnOk) return Buy();
  // The panel is told to close first and the callback runs after it; the other closing buttons
  // skip the callback.
  Out();
  if (&button == btnCompleteOk) ExecuteCallback();
}

void PanelPopupReset::Buy() {
  // The panel can stay open across a season change, so the period taken in OnIn is compared again
  // before a purchase is requested.
  if (RankingManager::Instance().GetPeriodKeyFromProperty(Enum_RankingType::Challenge) > m_period) {
    return ShowLimit("NewSeasonStart");
  }
  const SingleHistory* history = TimeRaceSeason::History();
  if (!history || history->AchievementByIndex(0) == Enum_SingleRewardType::None) {
    return ShowLimit("Reset_ChallengeNotAvailable");
  }
  const auto product = TableManager::GetData<TableHeader_Store_New4>(store_id);
  const Player& player = *UserManager::LocalPlayer();
  // A product priced in both currencies must pass both checks; the first shortfall opens the
  // matching shop page and sends no request.
  if (product && product->Cash > 0 && player.Cash() < product->Cash) return OpenShop(Enum_ShopCategoryType::Cash);
  if (product && product->Chip > 0 && player.GetDisplayChipValue() < product->Chip) {
    return OpenShop(Enum_ShopCategoryType::Chip);
  }
  AccountNetworkFrame::Instance().RequestPurchaseItem(store_id, {}, 0);
}

void PanelPopupReset::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  // store_id stays 0 until a reset has been offered, so 0 must not match a packet; m_isComplete
  // keeps a repeated answer from completing twice.
  if (!IsIn() || m_isComplete || packet.shopID != store_id || store_id == 0) return;
  if (StaticUtil::IsIAP(packet.shopID) || packet.errCode != ErrCode::ErrorNone) return;
  SetComplete();
}

void PanelPopupReset::SetComplete() {
  m_isComplete = true;
  ShowOnly(*objResetComplete);
  btnClose->SetActive(false);
  RankingManager::Instance().SetMyItemChallengeReset();
}

Sequence PanelPopupReset::Timer() {
  bool hasShownLimit = false;
  while (true) {
    // Switches the block once if the limit is passed while the panel is open, but not after
    // completion, whose block would be replaced.
    if (!hasShownLimit && !m_isComplete && !EnalbeReset()) {
      ShowOnly(*objResetLimit);
      hasShownLimit = true;
    }
    if (m_date != 0) {
      const TimeSpan left(m_date - TimeRaceSeason::ServerNow());
      if (left.TotalSeconds() <= 0) {
        Out();
        co_return;
      }
      labelRankingResetTime->SetText(GlobalData::GetEndinTime(left));
    } else {
      labelRankingResetTime->SetTerm("TImeAttack_RecordNone");
    }
    co_await NextFrame();
  }
}
