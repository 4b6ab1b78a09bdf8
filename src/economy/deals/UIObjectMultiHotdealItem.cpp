/*
 * Runs one card of the group offer from filling to cover. SetData resets the card, loads its
 * picture and then either covers it at once or opens it for buying and starts a repeated check.
 * CheckTimeState updates the countdown and covers the card when its day or window ends, while
 * CheckState covers it after a purchase. m_IsBuyOk and m_isChecking rise together in SetData and
 * fall together in ShowCover and Clear.
 */
#include "economy/deals/UIObjectMultiHotdealItem.h"

#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/DealClock.h"
#include "economy/deals/DealPicture.h"
#include "economy/deals/DealPurchase.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "shell/startup/UrlData.h"

namespace {

// A localization key, passed to SetTerm and not shown as it stands.
constexpr std::string_view kTimeOut = "Ingame_TimeOut";

}  // namespace

void UIObjectMultiHotdealItem::OnDestroy() {
  Clear();
  Super::OnDestroy();
}

void UIObjectMultiHotdealItem::SetData(int StoreTableID, const std::string& ImgID, int HotdealType,
                                       const std::string& strDayOfWeek) {
  // Cards are reused for other rows, so the old sequence, end time and picture address must go
  // before the new values are written.
  Clear();
  m_StoreTableID = StoreTableID;
  m_DayOfWeek = strDayOfWeek;
  m_playType = HotdealType;
  const auto product = TableManager::GetData<TableHeader_Store_New4>(StoreTableID);
  m_productID = product ? product->ProductID : std::string();
  // Taken once, before a download can replace it; later calls put it back so that the previous
  // product's picture does not show while the new one loads.
  if (!m_defaultTex) m_defaultTex = texImage->GetTexture();
  texImage->SetTexture(m_defaultTex);
  if (labelPackageName) labelPackageName->SetText(DealPurchase::DisplayName(StoreTableID));
  labelRemainingTime->SetText({});
  m_url = UrlData::GetHotdealUrl() + ImgID;
  WWWManager::Instance().LoadWWWAsync(m_url, {this, &UIObjectMultiHotdealItem::OnWWWCallback});
  goCoverPurchased->SetActive(false);
  goCoverTimeout->SetActive(false);
  btnBuy->SetActive(true);
  labelRemainingTime->Node().SetActive(true);
  UpdateBtnDisplay();

  // Sold out is tested before the day, so a bought product shows as purchased even on a day when
  // it is not on offer.
  if (!UserManager::Instance().IsPurchasable(StoreTableID)) return ShowCover(true, {});
  const int day = GlobalData::GetCurrentDayOfWeek(strDayOfWeek);
  if (day == DealClock::kNotToday) return ShowCover(false, kTimeOut);
  // An every-day deal gets no end time, and its time line stays empty.
  if (day != DealClock::kEveryDay) {
    m_EndTime = DealClock::WeekdayWindowEnd(day, strDayOfWeek);
    m_hasEndTime = true;
  }
  m_IsBuyOk = true;
  m_isChecking = true;
  // At once, and then from the first frame on.
  if (CheckTimeState()) StartSequence("IvkCheckTimeState", IvkCheckTimeState());
}

void UIObjectMultiHotdealItem::UpdateBtnDisplay() {
  labelPrice->SetText({});
  DealPurchase::ShowPrice(m_StoreTableID, *labelPrice, *sprMoneyType);
}

void UIObjectMultiHotdealItem::ShowCover(bool isSoldOut, std::string_view term) {
  goCoverPurchased->SetActive(isSoldOut);
  goCoverTimeout->SetActive(!isSoldOut);
  // The cover takes the button's place and says what the time line would, so neither stays to be read or pressed.
  btnBuy->SetActive(false);
  labelRemainingTime->Node().SetActive(false);
  term.empty() ? labelRemainingTime->SetText({}) : labelRemainingTime->SetTerm(term);
  m_IsBuyOk = false;
  m_isChecking = false;
  StopSequence("IvkCheckTimeState");
}

bool UIObjectMultiHotdealItem::CheckTimeState() {
  if (GlobalData::GetCurrentDayOfWeek(m_DayOfWeek) == DealClock::kNotToday) {
    // When the day has passed, a product that can still be bought gets the time-out cover, and one
    // that can't gets the purchased cover.
    const bool isBuyable = UserManager::Instance().IsPurchasable(m_StoreTableID);
    ShowCover(!isBuyable, isBuyable ? kTimeOut : std::string_view());
    return false;
  }
  if (!m_hasEndTime) return true;
  const TimeSpan left = m_EndTime - Clock::Now();
  // A card with exactly zero time left still counts as open; the next check closes it.
  if (left < TimeSpan()) {
    ShowCover(false, kTimeOut);
    return false;
  }
  labelRemainingTime->SetText(GlobalData::GetHotDealRecordTime(left));
  return true;
}

Sequence UIObjectMultiHotdealItem::IvkCheckTimeState() {
  while (m_isChecking && CheckTimeState()) co_await Seconds(kCheckInterval);
}

void UIObjectMultiHotdealItem::CheckState() {
  // Skips empty cards and those already covered, so a time-out cover is not turned into a
  // purchased one.
  if (m_StoreTableID == 0 || !m_isChecking) return;
  if (!UserManager::Instance().IsPurchasable(m_StoreTableID)) ShowCover(true, {});
}

void UIObjectMultiHotdealItem::Clear() {
  m_IsBuyOk = false;
  m_isChecking = false;
  StopSequence("IvkCheckTimeState");
  m_hasEndTime = false;
  m_EndTime = {};
  // Zero marks the card as empty for CheckState.
  m_StoreTableID = 0;
  DealPicture::Drop(m_url);
}

void UIObjectMultiHotdealItem::OnWWWCallback(const WWWManager::WWWObject& request) {
  if (auto texture = DealPicture::Take(request, m_url)) texImage->SetTexture(texture);
}
