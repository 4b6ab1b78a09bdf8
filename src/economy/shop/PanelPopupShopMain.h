/*
 * Declares the category menu page, which passes clicks on to whoever opened it and otherwise only
 * reflects global state.
 */
#pragma once

#include <vector>

#include "economy/shop/PanelPopupShopCommon.h"
#include "economy/shop/UIObjectShopMainMenu.h"

// The shop's first page: a button for each category, the no-ads guide and the first-purchase gift.
class PanelPopupShopMain final : public PanelPopupShopCommon {
 public:
  // Lasts for one showing, so set it again before the page is next played.
  void SetCallback(UIObjectShopMainMenu::Callback callback) { m_callback = std::move(callback); }
  // Whether the guide to buying away the ads shows.
  static bool IsNoAdsGuideShown();

  void BindMessages(MessageBindings& bind) const override;
  // Can be called at any time; without btnPurchaseReward in the layout it does nothing.
  void RefreshPurchaseReward();

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;

  void OnEventClick(const TableHeader_StoreCategory_New& row);
  Sequence HideHeartLoadingWhenLoaded();
  void OnClickPurchaseReward(SceneObject& button);

  // The position decides the category: cell 0 takes the row with id 1, cell 1 the row with id 2.
  // Reordering the cells in the layout moves the categories.
  std::vector<Ref<UIObjectShopMainMenu>> menuData;
  OptionalRef<SceneObject> objAds;
  OptionalRef<SceneObject> objHeartLoading;
  OptionalRef<SceneObject> objEquipmentBadge;
  OptionalRef<SceneObject> btnPurchaseReward;
  OptionalRef<SceneObject> objPurchaseRewardEffect;
  OptionalRef<SceneObject> objPurchaseRewardNormal;
  OptionalRef<SceneObject> objPurchaseRewardActive;
  UIObjectShopMainMenu::Callback m_callback;

  COMPONENT(PanelPopupShopMain, PanelPopupShopCommon, menuData, objAds, objHeartLoading, objEquipmentBadge,
            btnPurchaseReward, objPurchaseRewardEffect, objPurchaseRewardNormal, objPurchaseRewardActive);
};
