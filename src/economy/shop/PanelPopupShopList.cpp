#include "economy/shop/PanelPopupShopList.h"

#include <algorithm>
#include <cmath>

#include "core/account/UserManager.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "social/profile/UIObjectProfile.h"

namespace {

constexpr float kRowPitch = 420;     // a card's height and the gap under it, at the least
constexpr float kColumnPitch = 256;  // a card's width and the gap beside it
constexpr float kRowGap = 16;
constexpr float kColumnGap = 24;
constexpr float kUsualWidth = 720;           // a 9:16 page's
constexpr float kMostWidening = 1.4f;        // a card grows across up to this
constexpr float kSquarest = 0.8f;            // and no wider than this share of its height
constexpr float kMostGrowth = 1.5f;          // past this a card would be more paper than goods
constexpr int kMostColumns = 3;              // the list keeps slots for four rows of three
constexpr Vec2 kArt{140, 136};               // the goods' picture on the shortest card
constexpr float kMostArt = 200;              // as wide as a card's paper
constexpr float kBonusRoom = 28;             // what a card with a bonus badge needs beyond the shortest one
constexpr float kMostEnlarging = 1.3f;       // a lone row of cards on a wide page grows as a whole up to this
constexpr float kMostEnlargingAlone = 1.6f;  // and a lone card, on a tall page too, up to this
constexpr float kSideRoom = 0.92f;           // of the page's width, that a row of enlarged cards may take
constexpr float kTallestCard = 1.75f;        // a card's pitch down over its pitch across, before it grows instead

}  // namespace

void PanelPopupShopList::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  if (scriptProfile) bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelPopupShopList::UpdateProfile);
}

void PanelPopupShopList::OnAwake() {
  Super::OnAwake();
  wrapContent->onInitializeItem = {this, &PanelPopupShopList::OnInitializeItem};
  if (btnClose) TouchArea::Of(*btnClose).onClick = {this, &PanelPopupShopList::OnClickClose};
}

void PanelPopupShopList::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  LoadData(false);
  if (const std::string action = EventAction(); !action.empty()) GoogleAnalytics::SendEvent("Store", action);
  UpdateProfile();
}

void PanelPopupShopList::OnFocus() {
  Super::OnFocus();
  UpdateProfile();
}

void PanelPopupShopList::OnOut() {
  Super::OnOut();
  m_listData.clear();
}

void PanelPopupShopList::OnEventEscape() {
  if (btnClose && btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupShopList::SetProductType(Enum_ProductFamily family) {
  m_productFamily = family;
  if (!labelTitle) return;
  if (family == Enum_ProductFamily::Hearts) labelTitle->SetTerm("CategoryHeart");
  if (family == Enum_ProductFamily::Tickets) labelTitle->SetTerm("CategoryTicket");
}

void PanelPopupShopList::LoadData(bool /*reflesh*/) {
  m_listData.clear();
  const UserManager& users = UserManager::Instance();
  for (const TableManager::StoreItem& entry : TableManager::GetStoreItems(itemType)) {
    if (!users.IsPurchasable(entry.store->ID)) continue;
    if (m_productFamily != Enum_ProductFamily::none && entry.store->ProductFamily != m_productFamily) continue;
    m_listData.push_back(entry.store);
  }
  std::ranges::stable_sort(m_listData, {}, &TableHeader_Store_New4::DisplayOption);
  FitToView();
  wrapContent->ResetContents(static_cast<int>(m_listData.size()));
  if (objEmptyNoti) objEmptyNoti->SetActive(m_listData.empty());
}

// A wide screen has a column more rather than two narrow ones, and a tall one taller rows rather than an empty band.
// The list begins at its top, so the rows share the height instead of the list being centred.
// The window may change its shape while the page stands.
void PanelPopupShopList::OnLateUpdate() {
  if (!scroll || !IsIn() || scroll->Size() == m_fittedView) return;
  FitToView();
  wrapContent->ResetContents(static_cast<int>(m_listData.size()));
}

void PanelPopupShopList::FitToView() {
  if (!scroll) return;
  const Vec2 view = m_fittedView = scroll->Size();
  // No more columns than the rows need, so that a lone card stands in the middle and the last row is as full as it
  // can be: four cards make two rows of two rather than three and a lone one.
  const int cards = std::max(1, static_cast<int>(m_listData.size()));
  const int fit = std::clamp(static_cast<int>(view.x / kColumnPitch), 2, kMostColumns);
  const int fewestRows = (cards + fit - 1) / fit;
  const int columns = (cards + fewestRows - 1) / fewestRows;
  wrapContent->columnLimit = columns;
  const int rows = std::max(1, wrapContent->RowsFor(static_cast<int>(m_listData.size())));
  const int rowsInView = std::max(1, static_cast<int>(view.y / kRowPitch));
  // A lone row on a wide page would be tall cards over an empty band: the cards grow as a whole instead, name,
  // goods and price with them, as wide as the page allows.
  // Rows that all stand in a tall page would be narrow, tall cards: past the shape that they have at 9:16, they too
  // grow as a whole, as far as the page's width allows.
  const float widest = view.x * kSideRoom / (columns * kColumnPitch);
  float enlarging = 1;
  if (rows == 1) {
    enlarging = std::clamp(std::min(widest, view.y / (kRowPitch * kMostGrowth)), 1.f,
                           columns == 1 ? kMostEnlargingAlone : kMostEnlarging);
  } else if (rows <= rowsInView) {
    enlarging = std::clamp(std::min(widest, view.y / rows / (kColumnPitch * kTallestCard)), 1.f, kMostEnlarging);
  }
  const float pitch = std::clamp(view.y / enlarging / std::min(rows, rowsInView), kRowPitch, kRowPitch * kMostGrowth);
  // A page wider than 9:16 whose rows cannot grow as a whole, for want of height, has its cards grow across instead,
  // into the room that the usual page lacks, so that its columns do not stand in a narrow strip between bare sides.
  const float across = view.x * kSideRoom / (columns * enlarging) / kColumnPitch;
  const float beyondUsual = 1 + std::max(0.f, view.x - kUsualWidth) / (columns * enlarging * kColumnPitch);
  const float widening =
      std::clamp(std::min({across, beyondUsual, pitch * kSquarest / kColumnPitch}), 1.f, kMostWidening);
  wrapContent->itemSize = static_cast<int>(pitch * enlarging);
  wrapContent->otherItemSize = static_cast<int>(kColumnPitch * widening * enlarging);
  // A taller card has a larger picture of its goods, so that it is not mostly empty paper.
  const float art = std::clamp(kArt.y + pitch - kRowPitch - kBonusRoom, kArt.y, kMostArt);
  for (SceneObject* slot : wrapContent->Node().Children()) {
    slot->SetLocalScale({enlarging, enlarging, 1});
    if (auto* card = slot->GetComponent<Widget>()) {
      card->SetSize({std::floor(kColumnPitch * widening) - kColumnGap, std::floor(pitch) - kRowGap});
    }
    SceneObject* picture = slot->FindDescendant("art");
    if (auto* frame = picture ? picture->GetComponent<Widget>() : nullptr) frame->SetSize({std::max(kArt.x, art), art});
  }
}

void PanelPopupShopList::UpdateProfile() {
  if (scriptProfile && IsIn()) scriptProfile->SetData(UserManager::Instance().LocalUser());
}

void PanelPopupShopList::OnInitializeItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  auto* card = slot.GetComponent<UIObjectShopItem>();
  if (!card || m_listData.empty()) return;
  const int count = static_cast<int>(m_listData.size());
  card->Activate(m_listData[static_cast<size_t>((realIndex % count + count) % count)]);
}

void PanelPopupShopList::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  m_callback();
  Out();
}

std::string PanelPopupShopList::EventAction() const {
  if (itemType != Enum_ItemType::Stamina) return eventAction;
  switch (m_productFamily) {
    case Enum_ProductFamily::Tickets: return "Stamina";
    case Enum_ProductFamily::Hearts: return "Heart";
    default: return {};
  }
}
