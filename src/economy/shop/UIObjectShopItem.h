#pragma once

#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;
class Sprite;

// One product card: icon, name, amount with any promotion bonus, price, and the buy button that pays for it.
class UIObjectShopItem final : public Component {
 public:
  struct BonusData {
    Ref<SceneObject> objRoot;
    Ref<Label> labelPrevAmount;
    Ref<Label> labelAmount;
    Ref<Label> labelBonus;
    Ref<Sprite> sprBadge;
    OptionalRef<SceneObject> objParticle;
    FIELDS(objRoot, labelPrevAmount, labelAmount, labelBonus, sprBadge, objParticle);
  };
  struct NoneBonusData {
    Ref<SceneObject> objRoot;
    Ref<Label> labelAmount;
    FIELDS(objRoot, labelAmount);
  };

  // The bonus of a promotion, as the card prints it.
  static std::string BonusText(int defaultAmount, int amount);
  // The icon that a card loads for an item's icon.
  static std::string CardIconName(const std::string& iconId);

  // `iconName` replaces the item's own icon when it is given.
  void Activate(RowPtr<TableHeader_Store_New4> row, const std::string& iconName = {});
  void Clear();
  const RowPtr<TableHeader_Store_New4>& StoreData() const { return m_storeData; }

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);
  void ShowAmount();
  void ShowPrice();
  bool ValidPurchaseItem() const;
  void OnCallbackBuyOk();

  OptionalRef<AssetImageLoader> loaderImage;
  Ref<SceneObject> btnBuy;
  Ref<Label> labelName;
  Ref<Sprite> sprMoneyType;
  Ref<Label> labelPrice;
  OptionalRef<Sprite> sprFrame;
  std::vector<std::string> frameName = {"ShopItemFrame", "ShopItemFrameGold"};
  std::vector<BonusData> bonusData;          // one
  std::vector<NoneBonusData> noneBonusData;  // one

  RowPtr<TableHeader_Store_New4> m_storeData;
  RowPtr<TableHeader_ItemBase> m_targetData;

  COMPONENT(UIObjectShopItem, Component, loaderImage, btnBuy, labelName, sprMoneyType, labelPrice, sprFrame, frameName,
            bonusData, noneBonusData);
};
