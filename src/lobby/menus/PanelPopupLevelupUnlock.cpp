/*
 * Shows newly unlocked items in a row of slots and leads from them to the equipment screen. OnIn
 * copies the item list, shows as many slots as there are items and asks for the icons; OnSetIcon
 * puts each arriving texture into the slots whose item names it. A press on a slot or on the shop
 * button opens the equipment screen through OpenEquipment, while OK keeps the base popup's
 * behaviour. Slot i stands for m_listData[i] throughout.
 */
#include "lobby/menus/PanelPopupLevelupUnlock.h"

#include <algorithm>

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/tables/ItemRows.h"
#include "economy/equipment/PanelEquipment.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"
#include "play/phases/TutorialManager.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

// The distance between the centres of neighbouring slots.
constexpr float kSlotSpacing = 138;
constexpr bool kHideBelow = true;

// The texture's name: the part of the icon's id after "#".
std::string TextureOf(const TableHeader_ItemBase& item) {
  // "icons#bow" gives "bow". An id without "#" gives an empty name, which OnSetIcon never matches.
  const std::vector<std::string> halves = Text::Split(item.IconID, '#');
  return halves.size() > 1 ? halves[1] : std::string();
}

}  // namespace

void PanelPopupLevelupUnlock::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnShop).onClick = {this, &PanelPopupLevelupUnlock::OnClickBtn};
  for (const Ref<SceneObject>& slot : objIcon)
    TouchArea::Of(*slot).onClick = {this, &PanelPopupLevelupUnlock::OnClickBtn};
}

void PanelPopupLevelupUnlock::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  GlobalData& global = GlobalData::Instance();
  // Copied before the global list is set anew; the icons and the clicks work from this copy.
  m_listData = global.GetUnlockItemList();
  global.SetUnlockItemList();
  // Items beyond the number of slots are not shown: 5 items in 3 slots fill 3.
  const size_t filled = std::min(m_listData.size(), objIcon.size());
  std::vector<std::string> asked;  // an icon shown twice is fetched once, and fills both slots
  for (size_t i = 0; i < objIcon.size(); ++i) {
    objIcon[i]->SetActive(i < filled);
    // The surplus slot has been hidden just above and has no item to read.
    if (i >= filled) continue;
    const TableHeader_ItemBase& item = *m_listData[i];
    if (std::ranges::find(asked, item.IconID) != asked.end()) continue;
    asked.push_back(item.IconID);
    ResourceManager::Instance().GetImage(ObjType::ItemIcons, item.IconID, {this, &PanelPopupLevelupUnlock::OnSetIcon},
                                         SaveFlag::None, static_cast<int>(item.EquipType));
  }
  SetIconAlign(static_cast<int>(filled));
}

// Centres the row around 0: three slots stand at -138, 0 and 138, two at -69 and 69, one at 0.
// Other counts keep the positions of the layout.
void PanelPopupLevelupUnlock::SetIconAlign(int count) {
  std::vector<float> xs;
  switch (count) {
    case 3: xs = {-kSlotSpacing, 0, kSlotSpacing}; break;
    case 2: xs = {-kSlotSpacing / 2, kSlotSpacing / 2}; break;
    case 1: xs = {0}; break;
    default: return;
  }
  for (size_t i = 0; i < xs.size() && i < objIcon.size(); ++i) objIcon[i]->SetLocalPosition({xs[i], 0, 0});
}

// Only the items that have a slot: an item that two shop rows sell is listed twice.
void PanelPopupLevelupUnlock::OnSetIcon(bool /*is_default*/, std::shared_ptr<Texture> texture,
                                        const std::string& /*res_name*/) {
  if (!texture) return;
  // Limited by the pictures as well, since there may be fewer of them than slots.
  const size_t filled = std::min({m_listData.size(), objIcon.size(), texIcon.size()});
  for (size_t i = 0; i < filled; ++i) {
    const std::string name = TextureOf(*m_listData[i]);
    // The loop goes on after a match, because an icon requested once may belong to several slots.
    // A texture whose name fits no item changes nothing.
    if (!name.empty() && name == texture->name) texIcon[i]->SetTexture(texture);
  }
}

void PanelPopupLevelupUnlock::OnClickBtn(SceneObject& button) {
  if (&button == btnOk) return Super::OnClickBtn(button);
  if (&button == btnShop) {
    SoundManager::Instance().PlayBtnSE(button);
    // The shop button leads to the first item. With an empty list it only makes its sound, and the
    // popup stays open.
    if (!m_listData.empty()) OpenEquipment(m_listData.front());
    return;
  }
  const auto slot = std::ranges::find(objIcon, &button, [](const Ref<SceneObject>& each) { return each.Get(); });
  const auto index = static_cast<size_t>(slot - objIcon.begin());
  // A button that is no slot gives the end iterator and is ignored, as is a slot without an item.
  if (slot != objIcon.end() && index < m_listData.size()) OpenEquipment(m_listData[index]);
}

void PanelPopupLevelupUnlock::OpenEquipment(const RowPtr<TableHeader_ItemBase>& item) {
  auto* screen = PopupUI::Instance().GetPanel<PanelEquipment>("PanelEquipment");
  UIPopupPanelManager::PlayPopup(screen, kHideBelow);
  if (screen && item) {
    // While the equipment tutorial is still to be played, the item id is not set beforehand; the
    // later selection call is made in both cases.
    if (!TutorialManager::Instance().IsNeedPlayTutorial(TutorialManager::Type::Equipment)) screen->SetItemId(item->ID);
    screen->SetItemDetailData();
    screen->InvokeSetSelectedItemToId(item->ID);
  }
  // This popup closes even when no equipment screen was found.
  Out();
}
