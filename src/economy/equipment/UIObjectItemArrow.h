#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Label;
class PanelPopupShopCommon;
class Picture;
class Sprite;

// A large item card for a shop list: name, picture, two effect gauges, what is left, the price, the level lock and the
// buttons that buy or choose the item. The list that shows it is rebuilt after a choice.
class UIObjectItemArrow final : public Component {
 public:
  static constexpr Color kFewColor = Color::Rgb(0xB20C0C);  // 178, 12, 12
  static constexpr int kFewLeft = 5;
  static constexpr float kGaugeSteps = 6;

  static void SetParentTransform(SceneObject* parent, PanelPopupShopCommon* parentPopup);
  void Activate(RowPtr<TableHeader_ItemBase> item);

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);
  void ShowEffects();
  void ShowPrice();
  bool CanPurchase() const;
  void CallbackBuyOk(bool isOk);

  Ref<Label> labelItemName;
  Ref<SceneObject> objCash;
  Ref<Sprite> sprCash;
  Ref<Label> labelCash;
  Ref<Picture> texItem;
  Ref<Label> labelDesc1;
  Ref<SceneObject> objStat1;
  Ref<Sprite> sprStat1;
  Ref<Label> labelDesc2;
  Ref<SceneObject> objStat2;
  Ref<Sprite> sprStat2;
  Ref<Label> labelAmount;
  Ref<SceneObject> objLock;
  Ref<Label> labelLock;
  Ref<SceneObject> btnBuy;
  Ref<SceneObject> btnBuySelect;
  Ref<SceneObject> btnBuyEquiped;
  Ref<SceneObject> btnSelect;
  Ref<SceneObject> btnSelectBasic;
  Ref<SceneObject> objSelect;
  Ref<SceneObject> objEquiped;
  Ref<SceneObject> objEquipedBasic;

  RowPtr<TableHeader_ItemBase> m_targetData;

  COMPONENT(UIObjectItemArrow, Component, labelItemName, objCash, sprCash, labelCash, texItem, labelDesc1, objStat1,
            sprStat1, labelDesc2, objStat2, sprStat2, labelAmount, objLock, labelLock, btnBuy, btnBuySelect,
            btnBuyEquiped, btnSelect, btnSelectBasic, objSelect, objEquiped, objEquipedBasic);
};
