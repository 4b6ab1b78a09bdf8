#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "play/phases/TutorialManager.h"

class Label;

// One consumable of the item bar: its button, the count that the player owns, and a small popup that sells more.
class UIObjectItemSlot final : public Component {
 public:
  // The store rows of the single pack and of the larger one; 0 for none.
  void SetOffers(int packId, int largePackId);
  void Clear();
  // Shows what the player owns now.
  void Refresh();

  int ItemId() const { return m_itemId; }  // 0 when the field offers nothing here
  bool IsOwned() const { return m_count > 0; }

  void ShowButton(bool isShown);
  void ShowReserved(bool isReserved);
  void ShowPopup(bool isShown);
  bool IsPopupShown() const;
  // As if tapped.
  void Press();

  Delegate<void(UIObjectItemSlot&)> onClick;
  std::string bannerTerm;    // announces its use
  bool isAvailable = false;  // not yet used in this turn

 private:
  void OnCreate() override;
  void OnClickItem(SceneObject& /*button*/) { Press(); }
  void OnClickBuy(SceneObject& button);
  void ShowOffer(int storeId, Label& amount, Label& price);

  TutorialManager::Type tutorial = TutorialManager::Type::None;
  Ref<SceneObject> btnItem;
  Ref<SceneObject> objItemTutorial;
  Ref<SceneObject> objItemBadge;
  Ref<Label> labelItemAmount;
  Ref<SceneObject> objUseItem;  // the mark of an item reserved for the next turn
  Ref<SceneObject> objPopupItem;
  Ref<Label> labelPopupName;
  Ref<Label> labelPopupInfo;
  Ref<SceneObject> btnPopupBuy;
  Ref<Label> labelPopupAmount;
  Ref<Label> labelPopupCash;
  OptionalRef<SceneObject> btnPopupBuy5;
  OptionalRef<Label> labelPopupAmount5;
  OptionalRef<Label> labelPopupCash5;

  int m_itemId = 0;
  int m_count = 0;
  int m_packId = 0;
  int m_largePackId = 0;

  COMPONENT(UIObjectItemSlot, Component, bannerTerm, tutorial, btnItem, objItemTutorial, objItemBadge, labelItemAmount,
            objUseItem, objPopupItem, labelPopupName, labelPopupInfo, btnPopupBuy, labelPopupAmount, labelPopupCash,
            btnPopupBuy5, labelPopupAmount5, labelPopupCash5);
};
