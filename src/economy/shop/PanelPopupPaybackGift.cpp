/*
 * Turns paybacks, items and balance changes into one list of entries, sorts it and shows it in a
 * wrapping list whose slots are reused. SetData computes a sort value for each gain, hands the
 * first entry to the optional single-item view and gives the list only a count. The list then asks
 * for each line through OnInitializeItem, which reads m_listData by index, so the entries must
 * stay in place until OnOut empties them.
 */
#include "economy/shop/PanelPopupPaybackGift.h"

#include <algorithm>

#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

namespace {

constexpr int kUnknown = 255;

}  // namespace

// Paybacks are spaced by 10 and plain items by 100, so the same item sorts earlier as a payback: a
// consumable with effect type 4 gets 3 * 10 + 4 = 34 as a payback and 304 otherwise.
int PanelPopupPaybackGift::SortValue(int itemId, bool isPayback) {
  const int step = isPayback ? 10 : 100;
  const auto item = TableManager::GetData<TableHeader_ItemBase>(itemId);
  // An id without a row gives 2550 for a payback and 25500 for an item, which puts it behind the
  // usual kinds instead of dropping it.
  if (!item) return kUnknown * step;
  if (item->ItemType == Enum_ItemType::Equipment) return step + static_cast<int>(item->EquipType);
  const auto effect = TableManager::GetData<TableHeader_ItemEffect>(item->EffectID);
  const int effectType = effect ? static_cast<int>(effect->EffectType) : 0;
  // Consumables and cash get fixed ranks here; other types use their own enum value. An item
  // without an effect row counts as effect type 0.
  const int kind = item->ItemType == Enum_ItemType::ConsumableItem ? 3
                   : item->ItemType == Enum_ItemType::Cash         ? 2
                                                                   : static_cast<int>(item->ItemType);
  return kind * step + effectType;
}

int PanelPopupPaybackGift::SortValue(CommonDefines::EPlayerStat stat) {
  using enum CommonDefines::EPlayerStat;
  switch (stat) {
    case Chip: return 400;
    case Cash: return 200;
    case Stamina: return 500;
    default: return kUnknown * 100;
  }
}

void PanelPopupPaybackGift::Show(const char* panelName, const std::vector<PaybackInfo>& paybacks,
                                 const std::map<int, int>& items,
                                 const std::map<CommonDefines::EPlayerStat, int>& stats) {
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupPaybackGift>(panelName);
  if (!popup) return;
  popup->SetData(paybacks, items, stats);
  UIPopupPanelManager::PlayPopup(popup);
}

void PanelPopupPaybackGift::SetUp() {
  // Both OnCreate and SetData come here, so the handlers are in place whichever runs first, and
  // the flag lets the body run once.
  if (std::exchange(m_isSetUp, true)) return;
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupPaybackGift::OnClickClose};
  if (wrapContent) wrapContent->onInitializeItem = {this, &PanelPopupPaybackGift::OnInitializeItem};
  // Must be read before SetData shrinks the view, or a short list's height would become the limit
  // for later ones.
  if (Widget* view = ListView(); view && m_listHeight <= 0) m_listHeight = view->Height();
}

Widget* PanelPopupPaybackGift::ListView() const {
  SceneObject* view = wrapContent ? wrapContent->Node().Parent() : nullptr;
  return view ? view->GetComponent<Widget>() : nullptr;
}

void PanelPopupPaybackGift::SetData(const std::vector<PaybackInfo>& paybacks, const std::map<int, int>& items,
                                    const std::map<CommonDefines::EPlayerStat, int>& stats) {
  using Kind = UIObjectPaybackGiftItem::Kind;
  SetUp();
  for (const PaybackInfo& payback : paybacks) {
    m_listData.push_back(
        {.sortvalue = SortValue(payback.itemID, true), .kind = Kind::Payback, .dataPaybackInfo = payback});
  }
  for (const auto& [id, amount] : items) {
    m_listData.push_back({.sortvalue = SortValue(id, false), .kind = Kind::Update, .tableid = id, .amount = amount});
  }
  for (const auto& [stat, amount] : stats) {
    m_listData.push_back({.sortvalue = SortValue(stat), .kind = Kind::Stat, .type = stat, .amount = amount});
  }
  // Equal values keep the order of insertion: a cash item with effect type 0 and the Cash stat
  // both have 200, and the item stays first.
  std::ranges::stable_sort(m_listData, {}, &Entry::sortvalue);

  if (scriptItemInfo && !m_listData.empty()) scriptItemInfo->Activate(m_listData.front(), true);
  if (!wrapContent) return;
  // A few gains make a short popup; a long list scrolls in the layout's height.
  if (Widget* view = ListView()) {
    // An empty list still gets the height of one row. With an itemSize of 100 and a limit of 450,
    // three entries give 300 and eight give 450.
    const float rows = static_cast<float>(std::max<size_t>(m_listData.size(), 1)) * wrapContent->itemSize;
    if (m_listHeight <= 0) m_listHeight = view->Height();  // made while hidden, before any layout
    view->SetHeight(std::min(rows, m_listHeight));
  }
  wrapContent->ResetContents(static_cast<int>(m_listData.size()));
}

void PanelPopupPaybackGift::OnInitializeItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  auto* line = slot.GetComponent<UIObjectPaybackGiftItem>();
  if (!line || m_listData.empty()) return;
  // A slot comes back with other indexes as the list scrolls, so its line is remembered only once
  // for OnOut to clear.
  if (std::ranges::find(m_listChilds, line, &Ref<UIObjectPaybackGiftItem>::Get) == m_listChilds.end()) {
    m_listChilds.emplace_back(line);
  }
  const int count = static_cast<int>(m_listData.size());
  // The index may be negative or past the end and is wrapped into range: with five entries, -1
  // gives 4 and 7 gives 2. The check for an empty list above keeps this from dividing by zero.
  line->Activate(m_listData[static_cast<size_t>((realIndex % count + count) % count)], true);
}

void PanelPopupPaybackGift::OnOut() {
  Super::OnOut();
  m_listData.clear();
  for (UIObjectPaybackGiftItem* line : m_listChilds) {
    if (line) line->Clear();
  }
  if (scriptItemInfo) scriptItemInfo->Clear();
}

void PanelPopupPaybackGift::OnEventEscape() {
  // Escape does nothing while the close button is hidden.
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupPaybackGift::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}
