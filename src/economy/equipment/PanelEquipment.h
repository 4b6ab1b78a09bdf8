/*
 * Declares the equipment panel, whose state turns on the kind of item in view and one selected id.
 * Ids and table rows are held in maps by kind, while the widgets that show them are references
 * named to COMPONENT. Clicks, list updates, dialog answers and result packets come in through
 * separate handlers, and several of the Show methods take an item's row to fill the labels and
 * buttons. Buying and repairing have one entry point for the dialog's answer and another for the
 * result packet, so neither is a single call.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "lobby/menus/UIObjectMenu.h"
#include "platform/outside/SocialNetworkService.h"
#include "shell/ui/UIPopupPanelAttach.h"

// Names are enough here, because the class holds these through Ref, OptionalRef or shared_ptr, or
// takes them by pointer or reference. UIObjectMenu and SocialNetworkService need their headers,
// since ActType and Result are nested in them and a nested type can't be declared ahead of its
// class.
class CustomUIWrapContent;
class GameItem;
class Label;
class ObjectEquipmentInfo;
class Picture;
class Sprite;
class Toggle;
class UIObjectEquipmentIngame;
class UIObjectProfile;
class Widget;
struct Pack_ErrCode;
struct Pack_ErroCodeInt32;
struct Pack_PurchaseItems;

// Where bows, arrows, sights and bracers are browsed, bought, equipped and repaired: "PanelEquipment" in the lobby,
// between the bars, and "PanelEquipmentIngame" during play, with a strip of its own.
class PanelEquipment final : public UIPopupPanelAttach {
 public:
  void SetItemId(int id);
  void SetItemDetailData();
  void InvokeSetSelectedItemToId(int id);
  void SetScrollView(Enum_EquipType kind, bool force);
  void UpdateProfile();

  void BindMessages(MessageBindings& bind) const override;
  void OnPurchaseItemResult(const Pack_PurchaseItems& result);
  void OnRecoverItemResult(const Pack_ErroCodeInt32& result);
  void OnLocalPlayerData();
  void OnRewardGiftInfos();
  void OnUserSocialGiftInfo();
  void OnShareFacebookAck(const Pack_ErrCode& packet);

  Enum_EquipType Kind() const { return m_menu; }
  // Reads m_selectedItemID, not m_select_id, which is a second id kept apart from it. Both start
  // at 0.
  int SelectedItemID() const { return m_selectedItemID; }
  // The reference must point to a list that outlives the call, even for a kind that has none.
  // Being const, the method can't look in m_dicItem with operator[], which would add an empty list
  // for a missing kind.
  const std::vector<int>& ListOf(Enum_EquipType kind) const;

  static constexpr Color kDurabilityColor = Color::Rgb(0xA5CE28);  // 165, 206, 40
  static constexpr Color kLowColor = Color::Rgb(0xEE2727);         // 238, 39, 39
  static constexpr int kFewLeft = 5;                               // at or below this the count turns red

 private:
  // FIELDS names all four members, so one added to the struct belongs there as well.
  struct EffectSlot {
    Ref<SceneObject> objEffect;
    Ref<Sprite> sprEffect;
    Ref<Label> labelEffect1;
    Ref<Label> labelEffect2;
    FIELDS(objEffect, sprEffect, labelEffect1, labelEffect2);
  };

  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnFocus() override;
  void OnEventEscape() override;

  void LoadData(bool refresh);
  void Clear();
  void SetItemDetail();
  void ShowName(const TableHeader_ItemBase& item);
  void ShowEffects(const TableHeader_ItemBase& item);
  void ShowDurability(const TableHeader_ItemBase& item);
  void ShowOwnedButtons(const TableHeader_ItemBase& item);
  void ShowShopButtons(const TableHeader_ItemBase& item);
  void ShowShare();
  // The caller passes the label and sprite to write to, so the same method can serve more than one
  // buy button. Being const, it can't reassign the panel's own fields.
  void ShowPrice(Label& label, Sprite& sprite, const TableHeader_ItemBase& item) const;
  // The flag tells premium from the rest and no more; the owned tab has no value here and is kept
  // in m_bOwned.
  void SetCategory(bool isPremium);
  void SetKindToggle(Enum_EquipType kind);
  // The turning item's texture takes the shape of its picture while the screen is on top, and the list's well stands
  // only as tall as its items.
  void FitToLayout(bool isOnTop);
  void FitSlots(float count);
  void SelectEquipped(Enum_EquipType kind);
  RowPtr<TableHeader_ItemBase> Selected() const;
  // A plain pointer carries no ownership: the list belongs to the scene and must not be deleted by
  // the caller.
  CustomUIWrapContent* CurrentList() const;
  int IndexOf(int itemId) const;
  void RefillSlots();

  // The three centring methods take the same toKeptId flag, so a choice made when the centring is
  // scheduled can be carried through to the moment it is done.
  void ScheduleCentre(bool toKeptId);
  Sequence CentreLater(bool toKeptId);
  void SetSelectedItemToCenter(bool toKeptId);
  int StandardPick() const;
  int PremiumPick() const;

  void OnClickBtn(SceneObject& button);
  void OnClickItem(SceneObject& slot);
  // A wrapping list reuses a few slots for many items, which is why the slot's index and the
  // item's index arrive as two numbers. Nothing about an item can be left on a slot for good, as
  // the slot may show another one later.
  void OnUpdateItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnEquipLoaded(bool isLoaded);
  bool ClickBottomMenu(UIObjectMenu::ActType type);
  void OnClickBottomMenu(UIObjectMenu::ActType type);
  void UploadEquipment();

  bool ValidPurchaseItem() const;
  void CallbackBuyOk(bool isOk);
  void CallbackSuccess();
  void OnTutoBuyEnd();
  void Repair();
  void CallbackRepairOk(bool isOk);
  void SwitchAutoRepair();
  void Share();
  void OnShareLinkCallback(bool success, const SocialNetworkService::Result& result);
  void SetNewCategory(Enum_EquipType kind);
  void SetBadge();
  void PlayTutorial();
  Sequence Tick();

  std::vector<Ref<CustomUIWrapContent>> wrapContent;  // one for each kind
  std::vector<Ref<SceneObject>> btnItem;
  std::vector<Ref<Toggle>> tabEquip;
  std::vector<Ref<Toggle>> tabCategory;  // standard, premium, owned
  Ref<SceneObject> btnShop;
  Ref<SceneObject> btnPremium;
  Ref<SceneObject> btnOwned;

  Ref<SceneObject> objTexStandard;
  // This and texItemViewPremium form the kind of pair that RenderTextureManager::ShowOn takes: it
  // shapes the texture by the premium picture if that one is active in the hierarchy, otherwise by
  // the standard one, and sets the texture on both.
  Ref<Picture> texItemView;
  Ref<SceneObject> objTexPremium;
  Ref<Picture> texItemViewPremium;
  Ref<Widget> objListWell;
  float m_wellNeed = 0;
  float m_slotScale = 1;
  Ref<SceneObject> objLoading;
  Ref<Label> labelItemName;
  Ref<Label> labelItemNamePremium;
  Ref<Label> labelDurability;
  std::vector<EffectSlot> effectSlots;
  Ref<SceneObject> objEffectNone;

  Ref<SceneObject> objButtonNormal;
  Ref<SceneObject> btnNormalBuy;
  Ref<Label> labelBtnNormalBuy;
  Ref<Sprite> sprBtnNormalBuy;
  Ref<SceneObject> btnLock;
  Ref<Label> labelBtnLock;

  Ref<SceneObject> objButtonAmount;
  Ref<SceneObject> btnAmountEquip;
  Ref<SceneObject> btnAmountEquipDefault;
  Ref<SceneObject> objAmountEquip;
  Ref<SceneObject> objAmountEquipDefault;
  Ref<SceneObject> btnAmountBuy;
  Ref<Label> labelBtnAmountBuy;
  Ref<Sprite> sprBtnAmountBuy;

  Ref<SceneObject> objButtonDurability;
  Ref<SceneObject> btnDurabilityEquip;
  Ref<SceneObject> objDurabilityEquip;
  Ref<SceneObject> btnDurabilityAutoRepair;
  Ref<SceneObject> objDurabilityAutoCheck;
  Ref<SceneObject> objDurabilityAutoDisable;
  Ref<SceneObject> btnDurabilityRepair;
  Ref<SceneObject> objDurabilityRepairDisable;
  Ref<Label> labelDurabilityRepair;
  Ref<Label> labelDurabilityRepairDisable;

  Ref<SceneObject> btnEquipmentInfo;
  Ref<SceneObject> btnEquipmentInfoClose;
  Ref<SceneObject> objEquipmentInfo;
  Ref<ObjectEquipmentInfo> scriptEquipmentInfo;
  Ref<SceneObject> btnFBShare;
  Ref<SceneObject> objFBShareBonus;
  Ref<Label> labelFBShareBonus;
  std::vector<Ref<SceneObject>> objBadge;  // bow, arrow, crosshair, arm
  std::vector<Ref<Label>> labelBadge;
  // The one OptionalRef among the widgets: the strip belongs to the variant used during play, so
  // test it before use.
  OptionalRef<UIObjectEquipmentIngame> inGameItems;

  Ref<UIObjectProfile> m_profile;  // of the lobby's variant
  Ref<UIObjectMenu> m_bottom;
  Enum_EquipType m_menu = Enum_EquipType::none;
  // With m_bPrimium this covers the three tabs of tabCategory, which a single flag could not tell
  // apart.
  bool m_bOwned = false;
  bool m_bPrimium = false;
  int m_selectedItemID = 0;
  // Either pointer can be null. A shared_ptr keeps its item alive even if other holders let go of
  // it, so a held item may no longer be in the player's list.
  std::shared_ptr<GameItem> m_myItem;
  std::shared_ptr<GameItem> m_equipItem;
  bool m_activeShare = false;
  // Ids here and rows in m_dicData are separate lists under the same key, so a change to one kind
  // has to reach both maps if they are to agree.
  std::map<Enum_EquipType, std::vector<int>> m_dicItem;
  std::map<Enum_EquipType, std::vector<RowPtr<TableHeader_ItemBase>>> m_dicData;
  int m_select_id = 0;

  // Lists the widget references and none of the m_ fields. m_profile and m_bottom are Refs too,
  // but they don't come by this list and have to be set elsewhere before use.
  COMPONENT(PanelEquipment, UIPopupPanelAttach, wrapContent, btnItem, tabEquip, tabCategory, btnShop, btnPremium,
            btnOwned, objTexStandard, texItemView, objTexPremium, texItemViewPremium, objListWell, objLoading,
            labelItemName, labelItemNamePremium, labelDurability, effectSlots, objEffectNone, objButtonNormal,
            btnNormalBuy, labelBtnNormalBuy, sprBtnNormalBuy, btnLock, labelBtnLock, objButtonAmount, btnAmountEquip,
            btnAmountEquipDefault, objAmountEquip, objAmountEquipDefault, btnAmountBuy, labelBtnAmountBuy,
            sprBtnAmountBuy, objButtonDurability, btnDurabilityEquip, objDurabilityEquip, btnDurabilityAutoRepair,
            objDurabilityAutoCheck, objDurabilityAutoDisable, btnDurabilityRepair, objDurabilityRepairDisable,
            labelDurabilityRepair, labelDurabilityRepairDisable, btnEquipmentInfo, btnEquipmentInfoClose,
            objEquipmentInfo, scriptEquipmentInfo, btnFBShare, objFBShareBonus, labelFBShareBonus, objBadge, labelBadge,
            inGameItems);
};
