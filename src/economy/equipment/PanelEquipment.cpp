/*
 * Runs the equipment screen: it lists items by kind and shelf, shows the chosen one, and lets the
 * player equip, buy, repair or share it. LoadData builds the id lists and rows that the recycling
 * lists draw from, and SetItemDetail fills the detail side from m_selectedItemID. LoadData blanks
 * that side, so SetItemDetail has to follow it. Changes of kind or tab also schedule a centring
 * step, which may pick another item. Equipping changes the local player, and UploadEquipment sends
 * the result when the screen is left; purchases and repairs are sent at once and shown after the
 * answer.
 */
#include "economy/equipment/PanelEquipment.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/CommonDefines.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/ItemIcons.h"
#include "core/LocalData.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableDataManager.h"
#include "core/tables/TableManager.h"
#include "economy/equipment/ObjectEquipmentInfo.h"
#include "economy/equipment/RenderTextureManager.h"
#include "economy/equipment/UIObjectEquipment.h"
#include "economy/equipment/UIObjectEquipmentIngame.h"
#include "economy/shop/PanelPopupShopRecharge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "hud/tutorial/PanelPopupEquipTutorial.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/session/MatchNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/match/EventManager.h"
#include "play/phases/TutorialManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/ShortListFit.h"
#include "shell/visual/TallScreenGrowth.h"
#include "social/network/FacebookInterface.h"
#include "social/profile/UIObjectProfile.h"

namespace {

using enum Enum_EquipType;

constexpr float kCentreDelay = 0.01f;
constexpr float kSlotPitch = 172, kWellPadding = 12, kWellWidth = 188;  // as the lists and the well have them
constexpr float kLargestSlot = 1.25f;
constexpr float kSlotGrowthSpan = 1600;  // of extra height, for slots a quarter larger: a 9:21 screen has 400
// The order ties several arrays together: wrapContent, btnItem, tabEquip and objBadge use the same
// positions, so a new kind needs its place in each of them.
constexpr Enum_EquipType kKinds[] = {Bow, Arrow, Crosshair, Arm};
// ListOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> kNoItems;

// Relies on the enum running from Bow to Arm without gaps, with Bow as 1, so that
// kKinds[IndexOfKind(kind)] is kind again. Check the range first: a value of 0 would wrap to a
// huge size_t.
size_t IndexOfKind(Enum_EquipType kind) { return static_cast<size_t>(kind) - 1; }

// Dereferences without a test, so a local player must exist whenever this screen runs.
Player& Local() { return *UserManager::LocalPlayer(); }

// Callers take a null result to mean that the player does not own the item.
std::shared_ptr<GameItem> Owned(int itemId) { return FindItem(UserManager::Instance().LocalUser()->Items, itemId); }

void OpenRewardCentre() { UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRewardCenter2")); }

std::string Amount(std::int64_t amount) { return Format("{0:#,0}", amount); }

}  // namespace

// Set-up

void PanelEquipment::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelEquipment::OnPurchaseItemResult);
  bind.On(GS2CProtocol::RecoverItemResult, eMethodSequence::Third, &PanelEquipment::OnRecoverItemResult);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelEquipment::OnLocalPlayerData);
  bind.On(GS2CProtocol::GiftInfos, eMethodSequence::Third, &PanelEquipment::OnRewardGiftInfos);
  bind.On(GS2CProtocol::NotifyUserSocialGiftInfo, eMethodSequence::Third, &PanelEquipment::OnUserSocialGiftInfo);
  bind.On(GS2CProtocol::ShareFaceBookAck, eMethodSequence::Third, &PanelEquipment::OnShareFacebookAck);
}

void PanelEquipment::OnAwake() {
  Super::OnAwake();
  // inGameItems is optional. Where it is set, its back button leaves by the same path as the
  // bottom menu, and the tutorial is not offered.
  if (inGameItems) inGameItems->SetBackButton({this, &PanelEquipment::OnClickBottomMenu});
  if (LocalData::LoadString(LocalData::DataType::New_Equipment).empty()) GlobalData::Instance().SetNewItemData();

  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  if (m_profile) m_profile->SetVisualSet(UIObjectProfile::VisualSet::StaminaSet);
  m_bottom = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  if (m_bottom) {
    m_bottom->SetActType(UIObjectMenu::ActType::Equipment);
    m_bottom->SetMenuClickEvent({this, &PanelEquipment::ClickBottomMenu});
  }

  for (const Ref<CustomUIWrapContent>& list : wrapContent) {
    list->onInitializeItem = {this, &PanelEquipment::OnUpdateItem};
    // The handler belongs to the slot, not to an item: OnClickItem asks the slot's cell which item
    // it holds at the time of the touch.
    for (SceneObject* slot : list->Node().Children())
      TouchArea::Of(*slot).onClick = {this, &PanelEquipment::OnClickItem};
  }
  std::vector<SceneObject*> buttons = {btnShop,
                                       btnPremium,
                                       btnOwned,
                                       btnNormalBuy,
                                       btnLock,
                                       btnAmountEquip,
                                       btnAmountEquipDefault,
                                       btnAmountBuy,
                                       btnDurabilityEquip,
                                       btnDurabilityAutoRepair,
                                       btnDurabilityRepair,
                                       btnEquipmentInfo,
                                       btnEquipmentInfoClose,
                                       btnFBShare};
  for (const Ref<SceneObject>& tab : btnItem) buttons.push_back(tab);
  // The buttons share one handler, which tells them apart by address, so a button added here also
  // needs its branch in OnClickBtn.
  for (SceneObject* button : buttons) TouchArea::Of(*button).onClick = {this, &PanelEquipment::OnClickBtn};
  LoadData(true);
}

// Showing and leaving

void PanelEquipment::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  EventManager::SetLoadedObject({this, &PanelEquipment::OnEquipLoaded}, true);
  objLoading->SetActive(false);
  if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
  if (m_bottom) {
    m_bottom->SetGiftboxBadge();
    m_bottom->DisableEquipmentBadge();
  }
  if (inGameItems) inGameItems->SetLabel();
  if (const RenderTextureManager* preview = RenderTextureManager::Instance_noneCreate()) {
    texItemView->SetTexture(preview->RenderTexture());
    texItemViewPremium->SetTexture(preview->RenderTexture());
  }

  m_menu = Bow;
  SetKindToggle(Bow);
  GoogleAnalytics::SendEvent("EquipShop", "Bow");
  m_activeShare = false;
  // The standard shelf is set first because SelectEquipped switches the tab only for a premium
  // bow. LoadData comes after both, since it reads the shelf they leave behind.
  SetCategory(false);
  SelectEquipped(Bow);
  btnFBShare->SetActive(false);
  LoadData(true);
  // Needs the lists from LoadData, because it looks up the lesson's bow and its slot in them.
  PlayTutorial();

  ScheduleCentre(false);
  objEquipmentInfo->SetActive(false);
  // Opening the screen counts as seeing the new bows, so their mark goes here as it does for other
  // kinds in SetScrollView.
  SetNewCategory(Bow);
  FitToLayout(true);  // before the first frame, and then as the layout changes
  StartSequence("Tick", Tick());
}

// Stops what could still touch the screen before blanking it. A centring step left running would
// call LoadData and SetItemDetail and fill the preview again after Clear.
void PanelEquipment::OnOut() {
  Super::OnOut();
  EventManager::SetLoadedObject({this, &PanelEquipment::OnEquipLoaded}, false);
  // Takes back the callback, so a share finished after leaving does not report to a closed screen.
  FacebookInterface::Instance().CancelShareLink({this, &PanelEquipment::OnShareLinkCallback});
  StopSequence("Centre");
  UploadEquipment();
  StopSequence("Tick");
  Clear();
}

// A popup above, such as the reward centre, may have changed the purse.
void PanelEquipment::OnFocus() {
  Super::OnFocus();
  if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
  if (inGameItems) inGameItems->OnFocus();
}

void PanelEquipment::OnLocalPlayerData() {
  if (inGameItems) inGameItems->OnLocalPlayerData();
}

void PanelEquipment::OnEventEscape() {
  // Escape peels off one layer at a time: the info sheet first, then whatever the bottom menu does
  // with it, and without a bottom menu the screen itself closes.
  if (objEquipmentInfo->IsActiveSelf()) return objEquipmentInfo->SetActive(false);
  if (m_bottom) return m_bottom->SetBackState();
  OnClickBottomMenu(UIObjectMenu::ActType::MainMenu);
}

void PanelEquipment::UploadEquipment() {
  // Both ClickBottomMenu and OnOut come here, so this test keeps an unchanged set from being sent.
  if (!Local().IsChangeItem()) return;
  AccountNetworkFrame::Instance().RequestEquipItemChange(Local().GetEquipGameItemIds());
  EventManager::ExecuteEvent_UpdateDurability();
}

bool PanelEquipment::ClickBottomMenu(UIObjectMenu::ActType /*type*/) {
  UploadEquipment();
  UIPopupPanelManager::CloseCurrLevel();
  return true;
}

void PanelEquipment::OnClickBottomMenu(UIObjectMenu::ActType type) { ClickBottomMenu(type); }

// Runs once a frame until OnOut stops it by name; the loop has no end of its own.
Sequence PanelEquipment::Tick() {
  while (true) {
    Player& player = Local();
    if (player.NeedHeartUpdate()) {
      player.UpdateHeart();
      if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
    }
    if (m_profile) m_profile->SetStaminaTimer();
    // Without the focus the slots are still fitted, but the preview is left to the popup on top.
    FitToLayout(IsFocus());
    co_await NextFrame();
  }
}

void PanelEquipment::FitToLayout(bool isOnTop) {
  // A popup above, such as the roulette's list of prizes, may show the same preview in a shape of its own.
  if (RenderTextureManager* preview = RenderTextureManager::Instance_noneCreate(); preview && isOnTop) {
    preview->ShowOn(*texItemView, *texItemViewPremium);
  }
  const auto count = static_cast<float>(ListOf(m_menu).size());
  FitSlots(count);
  // Four slots at the usual scale need 172 * 4 + 12 = 700. The pitch is floored before
  // multiplying, as in FitSlots, so that the well matches the whole-number itemSize of the lists.
  const float need = std::floor(kSlotPitch * m_slotScale) * count + kWellPadding;
  // This is called every frame, so the well is fitted again only when the needed height differs
  // from the last one.
  if (std::exchange(m_wellNeed, need) != need) ShortListFit::Fit(*objListWell, *objListWell, need);
}

// On a tall screen a short list's slots grow, and the well with them, so that the list does not end halfway down the
// preview beside it. A list that fills the row already, and a screen no taller than 9:16, keep the usual slots.
void PanelEquipment::FitSlots(float count) {
  const SceneObject* rowObject = objListWell->Node().Parent();
  const Widget* row = rowObject ? rowObject->GetComponent<Widget>() : nullptr;
  // Besides a missing row, this keeps an empty list or a row without a height yet from reaching
  // the division below.
  if (!row || count <= 0 || row->Size().y <= 0) return;
  // Must not fall below 1, since std::clamp needs its upper bound to be at least the lower one.
  const float largest = std::min(kLargestSlot, 1 + TallScreenGrowth::ExtraHeight() / kSlotGrowthSpan);
  // With 4 items in a row 1000 high the slots could grow to (1000 - 12) / 688, about 1.44. An
  // extra height of 400 allows 1 + 400 / 1600 = 1.25, so 1.25 is used: the well becomes 235 wide
  // and a slot takes 215.
  const float scale = std::clamp((row->Size().y - kWellPadding) / (kSlotPitch * count), 1.f, largest);
  // Tiny differences are ignored, because a change of scale resets the current list.
  if (std::abs(scale - m_slotScale) < 0.01f) return;
  m_slotScale = scale;
  objListWell->SetWidth(std::round(kWellWidth * scale));
  for (const Ref<CustomUIWrapContent>& list : wrapContent) {
    list->itemSize = static_cast<int>(std::floor(kSlotPitch * scale));
    for (SceneObject* slot : list->Node().Children()) slot->SetLocalScale({scale, scale, 1});
  }
  // The list has to lay its slots out again with the new itemSize.
  if (CustomUIWrapContent* list = CurrentList()) list->ResetContents(static_cast<int>(count));
}

void PanelEquipment::UpdateProfile() {
  if (inGameItems) inGameItems->SetLabel();
}

void PanelEquipment::OnRewardGiftInfos() {
  if (m_bottom) m_bottom->SetGiftboxBadge();
}

void PanelEquipment::OnUserSocialGiftInfo() { OnRewardGiftInfos(); }

void PanelEquipment::OnEquipLoaded(bool isLoaded) { objLoading->SetActive(!isLoaded); }

void PanelEquipment::PlayTutorial() {
  TutorialManager& tutorial = TutorialManager::Instance();
  // Not offered where inGameItems is set, nor once the tutorial manager no longer asks for it.
  if (inGameItems || !tutorial.IsNeedPlayTutorial(TutorialManager::Type::Equipment)) return;
  std::vector<SceneObject*> targets = {btnNormalBuy};
  const std::vector<int>& bows = ListOf(Bow);
  const auto target = std::ranges::find(bows, tutorial.GetEquipTutorialTargetID());
  // Without the lesson's bow in the list there is nothing to point at, so the targets are emptied
  // and the lesson does not open.
  if (target == bows.end()) {
    Debug::LogError("Not Exist Equip Tutorial Item");
    // Also drops the buy button, which by itself would have let the lesson start.
    targets.clear();
  } else if (SceneObject* slot = wrapContent.front()->Node().FindChild(ToText(target - bows.begin()))) {
    // The list names its slots by their place in the list.
    targets.push_back(slot);
  }
  auto* lesson = PopupUI::Instance().GetPanel<PanelPopupEquipTutorial>("TutorialEquipment");
  if (targets.empty() || !lesson) return;
  lesson->SetData(targets);
  UIPopupPanelManager::PlayPopup(lesson);
}

// Operations of other screens

void PanelEquipment::SetItemId(int id) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
  // Refuses ids without a row and the two enum values that are not kinds, so m_menu stays usable
  // as an index.
  if (!item || item->EquipType == none || item->EquipType == Max) return;
  // Sets the selection, kind and tab but rebuilds nothing; SetItemDetailData does that afterwards.
  // An item that is neither premium nor standard leaves the tab as it was.
  m_selectedItemID = id;
  m_menu = item->EquipType;
  SetKindToggle(m_menu);
  if (item->EquipClass == Enum_EquipClass::Premium) SetCategory(true);
  if (item->EquipClass == Enum_EquipClass::Standard) SetCategory(false);
}

void PanelEquipment::SetItemDetailData() {
  LoadData(true);
  SetItemDetail();
}

void PanelEquipment::InvokeSetSelectedItemToId(int id) {
  // Kept apart from m_selectedItemID, which a touch or a tab may change before the delayed step
  // runs.
  m_select_id = id;
  ScheduleCentre(true);
}

const std::vector<int>& PanelEquipment::ListOf(Enum_EquipType kind) const {
  const auto list = m_dicItem.find(kind);
  return list == m_dicItem.end() ? kNoItems : list->second;
}

void PanelEquipment::SetScrollView(Enum_EquipType kind, bool force) {
  // The kind already shown is skipped unless forced, and the range test protects the list access
  // below.
  if ((kind == m_menu && !force) || kind < Bow || kind > Arm || IndexOfKind(kind) >= wrapContent.size()) return;
  if (m_dicItem.empty()) return;

  // Must come before CurrentList(), which goes by m_menu; the checks above ensure that it returns
  // a list.
  m_menu = kind;
  CurrentList()->ResetContents(static_cast<int>(ListOf(kind).size()));
  // SetCategory always leaves the owned tab, so the state is remembered here and put back below.
  // The player thus stays on the owned tab when changing the kind.
  const bool wasOwned = m_bOwned;
  SetCategory(false);
  SelectEquipped(kind);
  if (wasOwned) {
    m_bOwned = true;
    m_bPrimium = false;
    for (size_t i = 0; i < tabCategory.size(); ++i) tabCategory[i]->SetOn(i == 2);
  }
  LoadData(true);
  SetItemDetail();
  SetKindToggle(kind);
  // A forced call comes from code and not from a choice of the player, so it is not counted.
  if (!force) GoogleAnalytics::SendEvent("EquipShop", std::string(EnumName(kind)));
  ScheduleCentre(false);
  SetNewCategory(kind);
}

// The lists

void PanelEquipment::LoadData(bool refresh) {
  // Blanks the detail side as well, so callers that want an item shown go on to SetItemDetail.
  Clear();
  m_dicItem.clear();
  const Enum_EquipClass shelf = m_bPrimium ? Enum_EquipClass::Premium : Enum_EquipClass::Standard;
  // The owned tab skips the shop rows and so lists just what the player has, of either shelf.
  if (!m_bOwned) {
    std::vector<std::pair<RowPtr<TableHeader_Store_New4>, RowPtr<TableHeader_ItemBase>>> listed;
    for (const auto& row : TableManager::GetRows<TableHeader_Store_New4>()) {
      const auto item = TableManager::GetData<TableHeader_ItemBase>(row->ItemTableID);
      // A DisplayOption of 0 keeps a row out of the shop list; such an item still appears below if
      // the player owns it.
      if (row->DisplayOption != 0 && item && item->EquipClass == shelf) listed.emplace_back(row, item);
    }
    // Lower DisplayOption comes first, and equal ones keep their table order: rows A, B and C with
    // options 2, 1 and 1 are listed as B, C, A.
    std::ranges::stable_sort(listed, {}, [](const auto& entry) { return entry.first->DisplayOption; });
    for (const auto& [row, item] : listed) m_dicItem[item->EquipType].push_back(item->ID);
  }
  for (const auto& owned : UserManager::Instance().LocalUser()->Items) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(owned->TableID);
    if (!item) {
      Debug::LogError(Format("Not Exist TableData!!! : {0}", owned->TableID));
      continue;
    }
    if (item->ItemType != Enum_ItemType::Equipment) continue;
    std::vector<int>& ids = m_dicItem[item->EquipType];
    // Keeps an item from appearing twice when it came from the shop rows already, and keeps items
    // of the other shelf out unless the owned tab is open. Owned items that the shop does not list
    // end up after those it does.
    if (std::ranges::count(ids, item->ID) || (!m_bOwned && item->EquipClass != shelf)) continue;
    ids.push_back(item->ID);
  }

  // Holds the same order as m_dicItem, but as rows for OnUpdateItem. The ids were taken from
  // existing rows, so positions agree between the two.
  m_dicData.clear();
  for (const Enum_EquipType kind : kKinds) {
    std::vector<RowPtr<TableHeader_ItemBase>>& rows = m_dicData[kind];
    for (const int id : ListOf(kind)) {
      if (auto row = TableManager::GetData<TableHeader_ItemBase>(id)) rows.push_back(std::move(row));
    }
    // Creates the entry even if it is empty, so that SetScrollView does not take a loaded but
    // empty kind for data not loaded yet.
    m_dicItem[kind];
  }
  // Without a refresh the lists are not reset; callers then use RefillSlots to update the slots in
  // place.
  if (!refresh) return;
  for (const Enum_EquipType kind : kKinds) {
    if (IndexOfKind(kind) < wrapContent.size()) {
      wrapContent[IndexOfKind(kind)]->ResetContents(static_cast<int>(m_dicData[kind].size()));
    }
  }
}

void PanelEquipment::Clear() {
  // Uses the accessor that does not create the manager, so that blanking the screen never starts a
  // preview.
  if (RenderTextureManager* preview = RenderTextureManager::Instance_noneCreate()) preview->Clear();
  objButtonNormal->SetActive(false);
  objButtonAmount->SetActive(false);
  objButtonDurability->SetActive(false);
  labelItemName->SetText({});
  labelItemNamePremium->SetText({});
  for (const EffectSlot& slot : effectSlots) {
    slot.labelEffect1->SetText({});
    slot.labelEffect2->SetText({});
  }
  labelDurability->SetText({});
}

// Null when m_menu is no real kind or has no list, so callers test the result.
CustomUIWrapContent* PanelEquipment::CurrentList() const {
  if (m_menu < Bow || m_menu > Arm || IndexOfKind(m_menu) >= wrapContent.size()) return nullptr;
  return wrapContent[IndexOfKind(m_menu)].Get();
}

// Gives the place in the current kind's list, or -1 for an item that this tab does not show.
int PanelEquipment::IndexOf(int itemId) const {
  const std::vector<int>& ids = ListOf(m_menu);
  const auto found = std::ranges::find(ids, itemId);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void PanelEquipment::RefillSlots() {
  if (CustomUIWrapContent* list = CurrentList()) list->UpdateItemForReflash();
}

void PanelEquipment::OnUpdateItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  auto* cell = slot.GetComponent<UIObjectEquipment>();
  // A slot does not know its kind, so it is found through the list whose node is the slot's
  // parent; the list's position then gives the kind.
  const auto list =
      std::ranges::find(wrapContent, slot.Parent(), [](const Ref<CustomUIWrapContent>& each) { return &each->Node(); });
  if (!cell || list == wrapContent.end()) return;
  const auto& rows = m_dicData[kKinds[static_cast<size_t>(list - wrapContent.begin())]];
  if (rows.empty()) return;
  const int count = static_cast<int>(rows.size());
  // Wraps places below zero or past the end: with 4 rows, -1 gives 3 and 5 gives 1.
  const auto& item = rows[static_cast<size_t>((realIndex % count + count) % count)];
  cell->Activate(item);
  // Set on every fill, because a reused slot may still carry the mark of the item it showed
  // before.
  cell->SelectedItem(item->ID == m_selectedItemID);
}

void PanelEquipment::OnClickItem(SceneObject& slot) {
  auto* cell = slot.GetComponent<UIObjectEquipment>();
  // An id of 0 means that the slot holds no item.
  if (!cell || !cell->GetItemID()) return;
  TutorialManager& tutorial = TutorialManager::Instance();
  if (tutorial.IsInTutorial(TutorialManager::Type::Equipment)) {
    // During the lesson a touch on a slot is one of its steps, so the lesson moves on as well.
    if (auto* lesson = PopupUI::Instance().GetPanel<PanelPopupEquipTutorial>("TutorialEquipment")) lesson->SetNext();
  }
  if (CustomUIWrapContent* list = CurrentList()) {
    // Clears the mark on all slots rather than looking for the old one, which may have scrolled
    // out and been refilled.
    for (SceneObject* each : list->Node().Children()) {
      if (auto* other = each->GetComponent<UIObjectEquipment>()) other->SelectedItem(false);
    }
  }
  cell->SelectedItem(true);
  m_selectedItemID = cell->GetItemID();
  SetItemDetail();
}

// The chosen item

RowPtr<TableHeader_ItemBase> PanelEquipment::Selected() const {
  return TableManager::GetData<TableHeader_ItemBase>(m_selectedItemID);
}

void PanelEquipment::SelectEquipped(Enum_EquipType kind) {
  m_selectedItemID = Local().GetEquipId(kind);
  const auto item = Selected();
  // Only ever switches to the premium tab; callers set the standard one beforehand, so any other
  // item stays there.
  if (item && item->EquipClass == Enum_EquipClass::Premium) SetCategory(true);
}

// Always ends the owned view. Code that wants that view sets m_bOwned after this call, and
// tabCategory must hold three toggles in the order standard, premium, owned.
void PanelEquipment::SetCategory(bool isPremium) {
  m_bPrimium = isPremium;
  m_bOwned = false;
  tabCategory[0]->SetOn(!isPremium);
  tabCategory[1]->SetOn(isPremium);
  tabCategory[2]->SetOn(false);
}

void PanelEquipment::SetKindToggle(Enum_EquipType kind) {
  for (size_t i = 0; i < tabEquip.size(); ++i) tabEquip[i]->SetOn(i == IndexOfKind(kind));
  // One list shows at a time, in the place of the others.
  for (size_t i = 0; i < wrapContent.size(); ++i) {
    if (SceneObject* view = wrapContent[i]->Node().Parent()) view->SetActive(i == IndexOfKind(kind));
  }
}

void PanelEquipment::SetItemDetail() {
  const auto item = Selected();
  // Without a valid selection the detail side keeps what it had, which after LoadData is blank.
  if (!item) return;
  SoundManager& sound = SoundManager::Instance();
  switch (item->EquipType) {
    case Bow: sound.PlaySE(AttachedSoundData::UI_EQUIP_BOW); break;
    case Arrow: sound.PlaySE(AttachedSoundData::UI_EQUIP_ARROW); break;
    case Crosshair: sound.PlaySE(AttachedSoundData::UI_EQUIP_CROSSHAIR); break;
    default: sound.PlaySE(AttachedSoundData::UI_BUTTON); break;
  }
  if (RenderTextureManager* preview = RenderTextureManager::Instance_noneCreate()) preview->Activate(*item);

  ShowName(*item);
  ShowEffects(*item);
  // Both members must be set before the calls below: ShowDurability reads m_myItem, and
  // ShowOwnedButtons dereferences it and tells by m_equipItem whether the item is worn.
  m_myItem = Owned(item->ID);
  m_equipItem = m_myItem && Local().GetEquipId(item->EquipType) == item->ID ? m_myItem : nullptr;
  ShowDurability(*item);
  if (m_myItem) {
    ShowOwnedButtons(*item);
  } else {
    ShowShopButtons(*item);
  }
}

void PanelEquipment::ShowName(const TableHeader_ItemBase& item) {
  const bool isPremium = item.EquipClass == Enum_EquipClass::Premium;
  objTexPremium->SetActive(isPremium);
  objTexStandard->SetActive(!isPremium);
  Label& shown = isPremium ? *labelItemNamePremium : *labelItemName;
  Label& other = isPremium ? *labelItemName : *labelItemNamePremium;
  shown.Node().SetActive(true);
  shown.SetTerm(item.ItemDisplayName);
  // The unused label is emptied as well as hidden, so the name of an item from the other shelf
  // cannot linger.
  other.SetText({});
  other.Node().SetActive(false);
}

void PanelEquipment::ShowEffects(const TableHeader_ItemBase& item) {
  const std::vector<std::string> ids = Text::Split(item.EffectID, ',');
  // The node is flattened to no height as well as hidden. Going by the code, it is switched on
  // again when the item does have effects.
  objEffectNone->SetLocalScale({1, 0, 1});
  objEffectNone->SetActive(false);
  for (const EffectSlot& slot : effectSlots) slot.objEffect->SetActive(false);
  if (ids.empty() || Text::ToLower(ids.front()) == "none") return;

  objEffectNone->SetLocalScale({1, 1, 1});
  objEffectNone->SetActive(true);
  for (size_t i = 0; i < effectSlots.size(); ++i) {
    const EffectSlot& slot = effectSlots[i];
    // Slots past the last id, and ids without a row, are both treated as empty. Ids beyond the
    // number of slots are not shown.
    const auto effect = i < ids.size() ? TableManager::GetData<TableHeader_ItemEffect>(ids[i]) : nullptr;
    slot.objEffect->SetActive(effect != nullptr);
    if (!effect) {
      slot.labelEffect1->SetText({});
      slot.labelEffect2->SetText({});
      continue;
    }
    slot.sprEffect->SetSpriteName(effect->EffectType == Enum_EffectType::SlowMove ? "CheerUpBonus"
                                                                                  : EnumName(effect->EffectType));
    slot.labelEffect1->SetTerm(effect->EffectDisplayDesc);
    slot.labelEffect2->SetText(GlobalData::GetItemEffect(effect->EffectType, effect->Value));
  }
}

void PanelEquipment::ShowDurability(const TableHeader_ItemBase& item) {
  Label& label = *labelDurability;
  label.SetColor(kDurabilityColor);
  label.Node().SetLocalScale({1, 1, 1});
  // For an item not owned yet, the full count is shown: what a new one would have.
  const int left = m_myItem ? m_myItem->DurablePoint : item.DefaultDurability;
  if (item.EquipType == Bow) {
    // Returns before the colour test at the end, as do free arrows, since something that does not
    // run out is never low.
    if (item.DefaultDurability < 1) return label.SetTerm("Equip_DurabilityInfinity");
    label.SetText(Format(Localization::Get("Equip_Durability"), left, item.DefaultDurability));
  } else if (item.EquipType == Arrow) {
    if (item.DefaultDurability == 0) return label.SetTerm("Equip_AmountFree");
    label.SetText(Format(Localization::Get("Equip_Amount"), left));
  } else {
    label.SetText({});
    // Crosshairs and arms do not wear; zero height takes their line out along with its text.
    label.Node().SetLocalScale({1, 0, 1});
    return;
  }
  // The warning colour is for owned items, so a shop item with a small default count keeps the
  // usual one.
  if (m_myItem && left <= kFewLeft) label.SetColor(kLowColor);
}

void PanelEquipment::ShowShare() {
  GlobalData& global = GlobalData::Instance();
  const bool canShare = FacebookInterface::IsLoggedIn() && global.EquipFacebookShareEnabled;
  // The button needs both a login and the flag that OnShareFacebookAck clears after a share or
  // when the daily limit is reached.
  btnFBShare->SetActive(canShare);
  if (!canShare) return;
  objFBShareBonus->SetActive(global.FBShareReward() >= 1);
  const auto reward =
      TableManager::GetData<TableHeader_Reward>(TableManager::GetConfigValue<int>("RewardForFacebookShareCompleted"));
  labelFBShareBonus->SetText(ToText(reward ? reward->Chip : 0));
}

void PanelEquipment::ShowPrice(Label& label, Sprite& sprite, const TableHeader_ItemBase& item) const {
  // Defaults and prizes that no shop row sells show no price.
  const auto refill = TableDataManager::GetShopDataForRecover(item.ID);
  const Enum_ItemType currency = refill ? StaticUtil::GetPriceType(*refill) : Enum_ItemType::Max;
  // Max stands for no usable currency here, so such a row is treated like having no row. The icon
  // is hidden too, or that of the previous item would remain.
  if (!refill || currency == Enum_ItemType::Max) {
    label.SetText({});
    sprite.Node().SetActive(false);
    return;
  }
  label.SetText(Amount(static_cast<std::int64_t>(StaticUtil::GetPrice(*refill))));
  sprite.Node().SetActive(true);
  sprite.SetSpriteName(CommonDefines::GetDefaultItemIconName(currency, none));
}

void PanelEquipment::ShowOwnedButtons(const TableHeader_ItemBase& item) {
  ShowShare();
  // The three button groups share one place, so all are switched off and each branch below turns
  // on just its own.
  objButtonNormal->SetActive(false);
  objButtonAmount->SetActive(false);
  objButtonDurability->SetActive(false);
  const bool isEquipped = m_equipItem != nullptr;

  // For items that do not run out: they can be put on, or are marked as worn, but cannot be bought
  // again or repaired.
  const auto showAsPlain = [&] {
    objButtonAmount->SetActive(true);
    objAmountEquipDefault->SetActive(isEquipped);
    btnAmountEquipDefault->SetActive(!isEquipped);
    btnAmountEquip->SetActive(false);
    objAmountEquip->SetActive(false);
    btnAmountBuy->SetActive(false);
    labelBtnAmountBuy->SetText({});
  };

  if (item.EquipType == Crosshair || item.EquipType == Arm) return showAsPlain();
  if (item.EquipType == Bow) {
    objButtonDurability->SetActive(true);
    objDurabilityEquip->SetActive(isEquipped);
    btnDurabilityEquip->SetActive(!isEquipped);
    const std::string cost = Amount(StaticUtil::GetRecoverValue(*m_myItem, 0));
    const bool wears = item.DefaultDurability != 0;
    // With a default of 100, a bow at 40 can be repaired, while one at 100 shows the disabled
    // button. A default of 0 means that the bow does not wear, which also disables the automatic
    // repair.
    const bool canRepair = item.DefaultDurability > 0 && m_myItem->DurablePoint < item.DefaultDurability;
    btnDurabilityRepair->SetActive(wears && canRepair);
    objDurabilityRepairDisable->SetActive(!wears || !canRepair);
    btnDurabilityAutoRepair->SetActive(wears);
    objDurabilityAutoDisable->SetActive(!wears);
    objDurabilityAutoCheck->SetActive(wears && m_myItem->IsAutoRecover);
    (wears ? labelDurabilityRepair : labelDurabilityRepairDisable)->SetText(cost);
    // The repair button and its disabled look have separate labels, and a bow that wears may show
    // either one, so both get the cost.
    if (wears) labelDurabilityRepairDisable->SetText(cost);
    return;
  }
  if (item.EquipType != Arrow) return;
  if (item.DefaultDurability == 0) return showAsPlain();
  // Arrows in stock can be equipped and topped up; with none left, the other branch offers only
  // the plain buy button.
  if (m_myItem->DurablePoint != 0) {
    objButtonAmount->SetActive(true);
    btnAmountEquip->SetActive(!isEquipped);
    objAmountEquip->SetActive(isEquipped);
    btnAmountEquipDefault->SetActive(false);
    objAmountEquipDefault->SetActive(false);
    btnAmountBuy->SetActive(true);
    ShowPrice(*labelBtnAmountBuy, *sprBtnAmountBuy, item);
  } else {
    objButtonNormal->SetActive(true);
    // An owned item was unlocked already, so the level is not asked again.
    btnLock->SetActive(false);
    btnNormalBuy->SetActive(true);
    ShowPrice(*labelBtnNormalBuy, *sprBtnNormalBuy, item);
  }
}

void PanelEquipment::ShowShopButtons(const TableHeader_ItemBase& item) {
  btnFBShare->SetActive(false);
  objButtonNormal->SetActive(true);
  objButtonAmount->SetActive(false);
  objButtonDurability->SetActive(false);
  // A required level of 5 locks the item at stage 4 and opens it at stage 5.
  const bool isLocked = Local().GetStage() < item.RequiredLevel;
  btnLock->SetActive(isLocked);
  btnNormalBuy->SetActive(!isLocked);
  // A locked item shows the stage it needs in place of a price.
  if (isLocked) return labelBtnLock->SetText(Format(Localization::Get("Equip_Stage"), item.RequiredLevel));
  ShowPrice(*labelBtnNormalBuy, *sprBtnNormalBuy, item);
}

// Centring on the selection

void PanelEquipment::ScheduleCentre(bool toKeptId) {
  // Stops a waiting step first, so quick changes of tab lead to one centring, with the latest
  // choice of toKeptId.
  StopSequence("Centre");
  StartSequence("Centre", CentreLater(toKeptId));
}

Sequence PanelEquipment::CentreLater(bool toKeptId) {
  co_await Seconds(kCentreDelay);
  SetSelectedItemToCenter(toKeptId);
}

// Settles which item is selected, then rebuilds and centres. The kept id wins if asked for;
// otherwise a pick replaces the selection when the configuration turns this on, outside the owned
// tab and for kinds other than Arm. The selection has to be settled before LoadData, because
// OnUpdateItem marks slots by it.
void PanelEquipment::SetSelectedItemToCenter(bool toKeptId) {
  if (m_menu == none) return;
  if (toKeptId) {
    m_selectedItemID = m_select_id;
  } else if (TableManager::GetConfigValue<int>("CustomizedShopLineUp") == 1 && !m_bOwned && m_menu != Arm) {
    // Without a pick the selection stays as it was.
    if (const int pick = m_bPrimium ? PremiumPick() : StandardPick(); pick != 0) m_selectedItemID = pick;
  }
  CustomUIWrapContent* list = CurrentList();
  if (!list) return;
  list->ResetContents(static_cast<int>(ListOf(m_menu).size()));
  LoadData(true);
  SetItemDetail();
  // The selected item may be missing from this tab, and then its details show but the list does
  // not move.
  if (const int index = IndexOf(m_selectedItemID); index >= 0) {
    list->MoveToCenter(index, static_cast<int>(ListOf(m_menu).size()));
  }
}

// Walks the list and keeps the last item that qualifies. With 1000 chips and unowned items at 100,
// 800 and 2000, the first two qualify in turn, the third is too dear, and the one at 800 is
// returned. An id without a shop row is not considered, and 0 means no pick.
int PanelEquipment::StandardPick() const {
  const Player& player = Local();
  std::int64_t best = 0;
  int pick = 0;
  for (const int id : ListOf(m_menu)) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
    if (!item) continue;
    for (const auto& row : TableManager::GetRows<TableHeader_Store_New4>()) {
      if (row->ItemTableID != id) continue;
      // Equal prices pass too, so the later of two items with the same price wins.
      const bool fits = row->Chip >= best && player.Chip() >= row->Chip && player.Level >= item->RequiredLevel;
      // An owned item qualifies whatever its price, and best then becomes that price.
      if (Owned(id) || fits) {
        best = row->Chip;
        pick = id;
        break;
      }
    }
  }
  return pick;
}

int PanelEquipment::PremiumPick() const {
  const std::vector<int>& ids = ListOf(m_menu);
  // Searches from the end, so the owned item furthest down the list is taken; the configured
  // defaults serve a player who owns none of them.
  const auto owned = std::ranges::find_if(ids.rbegin(), ids.rend(), [](int id) { return Owned(id) != nullptr; });
  if (owned != ids.rend()) return *owned;
  switch (m_menu) {
    case Bow: return TableManager::GetConfigValue<int>("ShopDefaultSelectedBow");
    case Arrow: return TableManager::GetConfigValue<int>("ShopDefaultSelectedArrow");
    case Crosshair: return TableManager::GetConfigValue<int>("ShopDefaultSelectedCrosshair");
    default: return 0;
  }
}

// Buttons

void PanelEquipment::OnClickBtn(SceneObject& button) {
  // Kind tabs are handled first and leave at once, since SetScrollView does its own loading,
  // details and centring.
  for (size_t i = 0; i < btnItem.size(); ++i) {
    if (&button == btnItem[i]) return SetScrollView(kKinds[i], false);
  }
  SoundManager& sound = SoundManager::Instance();
  if (&button == btnShop || &button == btnPremium) {
    const bool isPremium = &button == btnPremium;
    sound.PlayBtnSE(button);
    SetCategory(isPremium);
    m_selectedItemID = Local().GetEquipId(m_menu);
    const auto item = Selected();
    const Enum_EquipClass wanted = isPremium ? Enum_EquipClass::Premium : Enum_EquipClass::Standard;
    // The worn item may belong to the other shelf, where this tab would not list it, so the
    // default of the wanted shelf is selected instead.
    if (!item || item->EquipClass != wanted) m_selectedItemID = Local().GetDefaultGameItem(m_menu, wanted);
  } else if (&button == btnOwned) {
    sound.PlayBtnSE(button);
    // Set by hand, because SetCategory would end the owned view.
    m_bOwned = true;
    m_bPrimium = false;
    for (size_t i = 0; i < tabCategory.size(); ++i) tabCategory[i]->SetOn(i == 2);
    m_selectedItemID = Local().GetEquipId(m_menu);
  } else if (&button == btnNormalBuy) {
    sound.PlayBtnSE(button);
    return CallbackBuyOk(true);
  } else if (&button == btnAmountBuy) {
    sound.PlayBtnSE(button);
    // Only this button tops up a stock that is not empty, so only here can the pack go over the
    // maximum.
    if (ValidPurchaseItem()) CallbackBuyOk(true);
    return;
  } else if (&button == btnAmountEquip || &button == btnAmountEquipDefault || &button == btnDurabilityEquip) {
    sound.PlaySE(AttachedSoundData::UI_EQUIPMENT);
    // Changes the local player alone; the set is sent by UploadEquipment on leaving, so trying on
    // several items costs one request.
    if (const auto item = Selected()) Local().ChangeEquipItem(*item);
    // Worn marks change but the lists do not, so the data is reloaded without a reset and the
    // slots are refilled in place.
    LoadData(false);
    SetItemDetail();
    return RefillSlots();
  } else if (&button == btnDurabilityRepair) {
    return Repair();
  } else if (&button == btnDurabilityAutoRepair) {
    sound.PlayBtnSE(button);
    return SwitchAutoRepair();
  } else if (&button == btnEquipmentInfo) {
    sound.PlaySE(AttachedSoundData::UI_POPUP);
    if (const auto item = Selected()) scriptEquipmentInfo->SetData(*item);
    return objEquipmentInfo->SetActive(true);
  } else if (&button == btnEquipmentInfoClose) {
    sound.PlayBtnSE(button);
    return objEquipmentInfo->SetActive(false);
  } else if (&button == btnFBShare) {
    sound.PlayBtnSE(button);
    return Share();
  } else {
    return;  // the lock only tells
  }
  // Reached only by the three category tabs; the other branches have returned.
  LoadData(true);
  SetItemDetail();
  ScheduleCentre(false);
}

// Buying

bool PanelEquipment::ValidPurchaseItem() const {
  const auto item = Selected();
  const auto refill = item ? TableDataManager::GetShopDataForRecover(item->ID) : nullptr;
  // Nothing owned means no stock to exceed, and a missing shop row is left to CallbackBuyOk, which
  // then sends nothing.
  if (!m_myItem || !refill) return true;
  // The sum is checked for overflow, and reaching the maximum exactly is allowed: 80 arrows and a
  // pack of 20 fit a maximum of 100, while 90 and 20 do not.
  if (Checked::Add(m_myItem->DurablePoint, refill->Amount, "an arrow count with a pack") <= item->MaxAmount)
    return true;
  PanelPopupMessage::ShowOk({}, Format(Localization::Get("Noti_ItemMaxOut"), item->MaxAmount));
  return false;
}

void PanelEquipment::CallbackBuyOk(bool isOk) {
  const auto refill = isOk ? TableDataManager::GetShopDataForRecover(m_selectedItemID) : nullptr;
  if (!refill) return;
  const Player& player = Local();
  // A price of 0 means that the row does not use that currency. If either balance is short, the
  // reward centre opens and no request is sent.
  if ((refill->Cash > 0 && player.Cash() < refill->Cash) ||
      (refill->Chip > 0 && player.GetDisplayChipValue() < refill->Chip)) {
    return OpenRewardCentre();
  }
  // Sends the id of the shop row, not of the item, and OnPurchaseItemResult compares that same id.
  NetworkManager::Instance().RequestPurchaseItem({this, &PanelEquipment::OnPurchaseItemResult}, refill->ID);
}

void PanelEquipment::OnPurchaseItemResult(const Pack_PurchaseItems& result) {
  const auto refill = TableDataManager::GetShopDataForRecover(m_selectedItemID);
  // The shop row is looked up again from the current selection, so an answer for an item the
  // player has since moved away from is ignored, as is one that comes after the screen has closed.
  if (!IsIn() || !refill || refill->ID != result.shopID || result.errCode != ErrCode::ErrorNone) return;
  // During the lesson, closing the message must also move the lesson on, which OnTutoBuyEnd does
  // before the usual update.
  const bool isLesson = TutorialManager::Instance().IsInTutorial(TutorialManager::Type::Equipment);
  PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_Completed"),
                            isLesson ? PanelPopupMessage::CallbackVoid{this, &PanelEquipment::OnTutoBuyEnd}
                                     : PanelPopupMessage::CallbackVoid{this, &PanelEquipment::CallbackSuccess});
}

void PanelEquipment::OnTutoBuyEnd() {
  if (auto* lesson = PopupUI::Instance().GetPanel<PanelPopupEquipTutorial>("TutorialEquipment")) lesson->SetNext();
  CallbackSuccess();
}

void PanelEquipment::CallbackSuccess() {
  if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
  UpdateProfile();
  // The count, the buttons and possibly the ownership have changed. LoadData comes first because
  // it blanks the details that SetItemDetail then fills.
  LoadData(false);
  SetItemDetail();
  RefillSlots();
}

// Repairs

void PanelEquipment::Repair() {
  if (!m_myItem) return;
  auto* confirm = PopupUI::Instance().GetPanel<PanelPopupShopRecharge>("PanelPopupShopRecharge");
  const auto item = Selected();
  if (!confirm || !item) return;
  // Nothing is sent yet: the popup gets the cost, the present durability and the full one, and its
  // answer comes back to CallbackRepairOk.
  confirm->SetData(StaticUtil::GetRecoverValue(*m_myItem, 0), m_myItem->DurablePoint, item->DefaultDurability);
  confirm->callback = {this, &PanelEquipment::CallbackRepairOk};
  UIPopupPanelManager::PlayPopup(confirm);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_NOTIFICATION);
}

void PanelEquipment::CallbackRepairOk(bool isOk) {
  if (isOk)
    NetworkManager::Instance().RequestRecoverItem({this, &PanelEquipment::OnRecoverItemResult}, m_selectedItemID);
}

void PanelEquipment::OnRecoverItemResult(const Pack_ErroCodeInt32& result) {
  // Only an answer for the item still selected is announced, since the refresh after the message
  // shows the selection.
  if (!IsIn() || result.errCode != ErrCode::ErrorNone || result.tableId != m_selectedItemID) return;
  PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_Completed"), {this, &PanelEquipment::CallbackSuccess});
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_BUY);
}

// The flag is stored, and nothing else is asked of the account: a repair request of the frame would hold the input.
void PanelEquipment::SwitchAutoRepair() {
  if (!m_myItem) return;
  if (Local().GetDisplayChipValue() < StaticUtil::GetRecoverValue(*m_myItem, 0)) return OpenRewardCentre();
  const bool isAuto = !m_myItem->IsAutoRecover;
  // The tick follows the new value straight away, without waiting for an answer.
  objDurabilityAutoCheck->SetActive(isAuto);
  MatchNetworkFrame::Instance().RequestItemAutoRecoverUpdate(m_selectedItemID, isAuto);
}

// Sharing

void PanelEquipment::Share() {
  const auto item = Selected();
  const int row = item && item->EquipType == Bow ? 1 : static_cast<int>(m_menu) + 7;
  const auto post = TableManager::GetData<TableHeader_SNSShareData>(row);
  if (!item || !post) return;
  // Marks a share begun on this screen; OnShareLinkCallback ignores results while it is false and
  // clears it, so one share is reported once.
  m_activeShare = true;
  const std::string name = Localization::Get(item->ItemDisplayName);
  FacebookInterface::Instance().RequestShareLink(
      {this, &PanelEquipment::OnShareLinkCallback}, UrlData::GetLandingPage(),
      Format(Localization::Get(post->Title), name), Format(Localization::Get(post->Body), Local().NickName(), name),
      post->IconURL);
}

void PanelEquipment::OnShareLinkCallback(bool success, const SocialNetworkService::Result& result) {
  if (result.isCancelled || !result.error.empty() || !m_activeShare) return;
  m_activeShare = false;
  if (success) {
    AccountNetworkFrame::Instance().RequestShareFacebook(CommonDefines::ESocialShareType::BuyEquipItem,
                                                         m_selectedItemID, Enum_SingleRewardType{});
  }
}

void PanelEquipment::OnShareFacebookAck(const Pack_ErrCode& packet) {
  // Reaching the daily limit is handled apart from other errors: it also ends sharing and hides
  // the button, but gives no reward popup. Any other error leaves the button for another try.
  const bool isLimit = packet.errCode == ErrCode::Social_Error_ShareFaceBook_Exceed_MaxDailyShareCnt;
  if (packet.errCode != ErrCode::ErrorNone && !isLimit) return;
  // ShowShare reads this flag, so the button stays away when another item is selected.
  GlobalData::Instance().EquipFacebookShareEnabled = false;
  btnFBShare->SetActive(false);
  if (isLimit) return;
  if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupShareReward"));
}

// New marks

void PanelEquipment::SetNewCategory(Enum_EquipType kind) {
  GlobalData& global = GlobalData::Instance();
  for (const auto& row : TableManager::GetRows<TableHeader_Store_New4>()) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(row->ItemTableID);
    // Marks the new items of this kind as seen, whichever shelf they are on.
    if (row->NewTag == 1 && item && item->EquipType == kind) global.SetNewItemViewData(item->ID);
  }
  // Comes after the marking, so the badge of the kind just opened is redrawn from the updated
  // data.
  SetBadge();
}

void PanelEquipment::SetBadge() {
  const GlobalData& global = GlobalData::Instance();
  // Bounded by both arrays, and the count labels are tested separately, so a layout with fewer
  // badges or labels still works.
  for (size_t i = 0; i < objBadge.size() && i < std::size(kKinds); ++i) {
    const bool isNew = global.GetNewIcon(kKinds[i]);
    objBadge[i]->SetActive(isNew);
    if (isNew && i < labelBadge.size()) labelBadge[i]->SetText(ToText(global.GetNewCount(kKinds[i])));
  }
}
