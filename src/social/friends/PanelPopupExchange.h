#pragma once

#include "core/tables/TableDataManager.h"
#include "shell/ui/UINetPopupPanel.h"
#include "social/friends/FriendVsManager.h"

class AssetImageLoader;
class Label;
class UIObjectShopItem;
struct Pack_PurchaseItems;
struct TableHeader_Store_New4;

// Offers the smallest chip pack that covers what a friend battle's venue costs beyond the player's chips, and answers
// the battle step once the pack is bought or the popup is closed.
class PanelPopupExchange final : public UINetPopupPanel {
 public:
  using Answer = Delegate<void(const FriendVsManager::Noti&, bool playable)>;

  // False when no pack can make up the difference; the caller then shows the panel.
  bool IsExistItemToBuy(const FriendVsManager::Noti& data, Answer callback);
  void BindMessages(MessageBindings& bind) const override;

  const RowPtr<TableHeader_Store_New4>& OfferedPack() const { return m_targetItemData; }
  // The account back end's word on a purchase: only the offered pack's success answers the battle step.
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  // The one on screen, if any; asking does not build the panel.
  static PanelPopupExchange* Shown();

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnLocalPlayerData();
  void OnClickClose(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<UIObjectShopItem> scriptShopItem;
  Ref<AssetImageLoader> loaderIconEmblem;
  Ref<AssetImageLoader> loaderIconBG;
  Ref<Label> labelEntryfee;
  Ref<Label> labelMyChips;

  Answer m_callback;
  FriendVsManager::Noti m_data;
  RowPtr<TableHeader_Store_New4> m_targetItemData;

  COMPONENT(PanelPopupExchange, UINetPopupPanel, btnClose, scriptShopItem, loaderIconEmblem, loaderIconBG,
            labelEntryfee, labelMyChips);
};
