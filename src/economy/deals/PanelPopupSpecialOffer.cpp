/*
 * Shows hot deals one page at a time, with a picture, a price or buy button, and a countdown that
 * disables buying when the time is up. Both ways of filling it, with one deal or with a list, end
 * in ShowCurrent, which loads the page at m_listCurrID through the long SetData. That call chooses
 * what limits the deal, an active schedule or else its weekdays, and RemainingTime then checks
 * that limit every frame. Data is set before the popup opens, so OnIn starts the first countdown,
 * while later page changes restart it themselves.
 */
#include "economy/deals/PanelPopupSpecialOffer.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/DealClock.h"
#include "economy/deals/DealPicture.h"
#include "economy/deals/DealPurchase.h"
#include "economy/deals/EventData.h"
#include "engine/animation/Animation.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

// The faces of the buy button.
constexpr std::string_view kBuyOn = "BtnPopupBlue";
constexpr std::string_view kBuyOff = "BtnPopupGray";
constexpr std::string_view kTimeOut = "Ingame_TimeOut";

}  // namespace

void PanelPopupSpecialOffer::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelPopupSpecialOffer::OnPurchaseItemResult);
}

void PanelPopupSpecialOffer::OnAwake() {
  Super::OnAwake();
  // All four buttons share one handler, which tells them apart by address.
  for (SceneObject* button : {btnBuy, btnClose, btnLeft, btnRight}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupSpecialOffer::OnClickBtn};
  }
}

void PanelPopupSpecialOffer::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  RestartCountdown();
}

// Clearing the store ID makes OnPurchaseItemResult ignore answers that arrive after closing. The
// page list and index stay, so a later SetDatas can return to the same position.
void PanelPopupSpecialOffer::OnOut() {
  Super::OnOut();
  StopSequence("RemainingTime");
  DropDownload();
  m_targetStoreID = 0;
  m_hotdealKey.clear();
  m_bIsScheduleTimer = false;
}

void PanelPopupSpecialOffer::OnFocus() {
  Super::OnFocus();
  UpdateBtnDisplay();
}

void PanelPopupSpecialOffer::OnEventEscape() {
  if (IsIn()) OnClickBtn(*btnClose);
}

// A single deal leaves m_list_data_origin as it was; the countdown therefore also checks the size
// of m_listEventData before it tries to move on to other deals.
void PanelPopupSpecialOffer::SetData(const DealPtr& deal) {
  m_listEventData = {deal};
  m_listCurrID = 0;
  objArrow->SetActive(false);
  ShowCurrent();
}

// Builds the pages in the order of the schedule table, not of the list passed in, and drops deals
// without an active schedule. A deal with two active schedules gets two pages. Returns false, with
// no page loaded, when nothing is left.
bool PanelPopupSpecialOffer::SetDatas(const std::vector<DealPtr>& list) {
  m_list_data_origin = list;
  m_listEventData.clear();
  int current = m_listCurrID;
  for (const auto& schedule : TableManager::GetRows<TableHeader_HotdealEventSchedule>()) {
    if (!DealClock::IsActive(*schedule)) continue;
    for (const DealPtr& deal : list) {
      if (!deal || !deal->targetTableData || deal->targetTableData->ID != schedule->HotdealTableID) continue;
      m_listEventData.push_back(deal);
      // The schedule named in GlobalData decides the opening page; without a match the previous
      // index is kept. If that index was 2 and only two pages remain, the first page is shown.
      if (DealClock::ScheduleKey(*schedule) == GlobalData::Instance().hotdealKey) {
        current = static_cast<int>(m_listEventData.size()) - 1;
      }
    }
  }
  if (m_listEventData.empty()) return false;
  // A shorter list than before must not be read past its end.
  m_listCurrID = current >= 0 && current < std::ssize(m_listEventData) ? current : 0;
  objArrow->SetActive(m_listEventData.size() > 1);
  ShowCurrent();
  return true;
}

void PanelPopupSpecialOffer::ShowCurrent() {
  const DealPtr& deal = m_listEventData[m_listCurrID];
  if (!deal || !deal->targetTableData) return;
  const TableHeader_Hotdeal_New3& row = *deal->targetTableData;
  SetData(row.HotdealType, row.StoreTableID, row.ImgID, row.DayOfWeek, row.ID);
}

void PanelPopupSpecialOffer::SetData(int type, int store_id, const std::string& img_name,
                                     const std::string& strDayofWeek, int hotdeal_id) {
  // The popup is reused: an earlier deal's schedule must not time this one out.
  m_bIsScheduleTimer = false;
  m_hotdealKey.clear();
  m_useUtc = false;

  m_targetStoreID = store_id;
  m_playType = type;
  // Has to run while m_url still names the previous picture, because DropDownload works on that
  // field.
  DropDownload();
  m_url = UrlData::GetHotdealUrl() + img_name;
  // The previous deal's picture stays hidden until OnWWWCallback delivers the new one.
  texImage->Node().SetActive(false);
  m_DayResult = GlobalData::GetCurrentDayOfWeek(strDayofWeek);

  // An active schedule takes precedence over the weekday rule. With several active for the same
  // deal, the last in the table supplies the key and the clock.
  for (const auto& schedule : TableManager::GetRows<TableHeader_HotdealEventSchedule>()) {
    if (schedule->HotdealTableID != hotdeal_id || !DealClock::IsActive(*schedule)) continue;
    m_bIsScheduleTimer = true;
    m_hotdealKey = DealClock::ScheduleKey(*schedule);
    m_useUtc = DealClock::UsesUtc(*schedule);
  }

  objTimer->SetActive(true);
  if (m_bIsScheduleTimer) {
    m_ts = DealClock::RemainTime(m_hotdealKey, m_useUtc);
    objTimer->SetActive(m_ts > TimeSpan());
    ShowTime(m_ts);
  } else if (m_DayResult == DealClock::kNotToday) {
    labelRemainTimeNumber->SetTerm(kTimeOut);
  } else if (m_DayResult == DealClock::kUntilProductEnds) {
    m_EndTime = DealClock::ProductEnd(store_id).value_or(DateTime());
  } else if (m_DayResult == DealClock::kEveryDay) {
    labelRemainTimeNumber->SetText({});
    objTimer->SetActive(false);  // a clock with nothing to count
  } else {
    // Only the end is set here; the label gets its first text from RemainingTime.
    m_EndTime = DealClock::WeekdayWindowEnd(m_DayResult, strDayofWeek);
  }

  UpdateBtnDisplay();
  WWWManager::Instance().LoadWWWAsync(m_url, {this, &PanelPopupSpecialOffer::OnWWWCallback});
  // Every page starts out buyable, and RemainingTime takes that back if the deal is over, so the
  // countdown is restarted only after this.
  EnableOkButton(true);
  // The countdown of an earlier page may have ended.
  if (IsIn()) RestartCountdown();
}

// The running sequence is stopped first so that two countdowns never write to the same label and
// button.
void PanelPopupSpecialOffer::RestartCountdown() {
  StopSequence("RemainingTime");
  StartSequence("RemainingTime", RemainingTime());
}

// Deals bought directly show their price, and others show the plain buy object. The currency icon
// is hidden first, so it does not linger from an earlier page.
void PanelPopupSpecialOffer::UpdateBtnDisplay() {
  const bool isDirect = DealPurchase::IsBuyDirectly(m_playType);
  objBuy->SetActive(!isDirect);
  labelPrice->Node().SetActive(isDirect);
  sprMoneyType->Node().SetActive(false);
  if (isDirect) DealPurchase::ShowPrice(m_targetStoreID, *labelPrice, *sprMoneyType);
}

void PanelPopupSpecialOffer::EnableOkButton(bool enable) {
  m_isBuyEnabled = enable;
  TouchArea::Of(*btnBuy).SetEnabled(enable);
  if (auto* face = btnBuy->GetComponent<Sprite>()) face->SetSpriteName(enable ? kBuyOn : kBuyOff);
}

void PanelPopupSpecialOffer::ShowTime(TimeSpan span) {
  labelRemainTimeNumber->SetText(GlobalData::GetHotDealRecordTime(span));
}

// Reads the clock anew each frame instead of subtracting, so skipped frames cause no drift. Each
// co_return leaves the button in its final state until the countdown is restarted.
Sequence PanelPopupSpecialOffer::RemainingTime() {
  while (true) {
    if (!m_bIsScheduleTimer) {
      if (m_DayResult == DealClock::kNotToday) co_return EnableOkButton(false);
      if (m_DayResult == DealClock::kEveryDay) co_return EnableOkButton(true);
      const TimeSpan left = m_EndTime - Clock::Now();
      // Exactly zero still counts as running; the deal times out only once the end has passed.
      if (left < TimeSpan()) {
        labelRemainTimeNumber->SetTerm(kTimeOut);
        co_return EnableOkButton(false);
      }
      ShowTime(left);
    } else if (DealClock::IsActive(m_hotdealKey, m_useUtc)) {
      // A schedule without an end counts down nothing, and does not expire for that.
      m_ts = DealClock::RemainTime(m_hotdealKey, m_useUtc);
      objTimer->SetActive(m_ts > TimeSpan());
      // An expired schedule in a list of several deals rebuilds the pages so that the remaining
      // ones can take over; the popup times out only when none are left.
      if (m_ts > TimeSpan()) ShowTime(m_ts);
    } else if (m_list_data_origin.size() > 1 && m_listEventData.size() > 1) {
      if (!SetDatas()) {
        labelRemainTimeNumber->SetTerm(kTimeOut);
        co_return EnableOkButton(false);
      }
    } else {
      objTimer->SetActive(true);
      labelRemainTimeNumber->SetTerm(kTimeOut);
      co_return EnableOkButton(false);
    }
    co_await NextFrame();
  }
}

void PanelPopupSpecialOffer::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose) return Out();
  if (&button == btnBuy) {
    // The flag is checked here as well as on the touch area, so no purchase starts from a
    // timed-out page.
    if (m_isBuyEnabled) DealPurchase::OnBuy(m_targetStoreID, m_playType);
    return;
  }
  if (m_listEventData.size() < 2) return;
  const int count = static_cast<int>(m_listEventData.size());
  // Adding count - 1 steps back without going negative. With three pages, left from 0 gives 2 and
  // right from 2 gives 0.
  m_listCurrID = (m_listCurrID + (&button == btnRight ? 1 : count - 1)) % count;
  AniUtility::ResetPlay(animScroll);
  ShowCurrent();
}

void PanelPopupSpecialOffer::OnPurchaseItemResult(const Pack_PurchaseItems& answer) {
  // The test for 0 matters once the popup is closed: the stored ID is then 0, and an answer with
  // shop ID 0 would otherwise match.
  if (answer.errCode != ErrCode::ErrorNone || answer.shopID != m_targetStoreID || m_targetStoreID == 0) return;
  PanelPopupMessage::ShowOk(
      Localization::Get("MessageBox_HotdealPurchaseComplete_Title"),
      Format(Localization::Get("MessageBox_HotdealPurchaseComplete_Info"), DealPurchase::DisplayName(answer.shopID)),
      {this, &PanelPopupSpecialOffer::OnPurchaseConfirmed});
}

void PanelPopupSpecialOffer::OnWWWCallback(const WWWManager::WWWObject& request) {
  // The image becomes visible only if Take returns a texture for the current m_url; otherwise it
  // stays hidden and the rest of the page works without it.
  if (auto texture = DealPicture::Take(request, m_url)) {
    texImage->SetTexture(texture);
    texImage->Node().SetActive(true);
  }
}

void PanelPopupSpecialOffer::DropDownload() { DealPicture::Drop(m_url); }
