/*
 * Declares a menu button that holds one category row and hands it to a callback when clicked.
 */
#pragma once

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

// One category button of the shop's menu.
class UIObjectShopMainMenu final : public Component {
 public:
  using Callback = Delegate<void(const TableHeader_StoreCategory_New&)>;

  // The views point at string literals, so they stay valid for the whole run.
  static std::string_view TermOf(Enum_ShopCategoryType type);

  void SetData(Callback callback, RowPtr<TableHeader_StoreCategory_New> row);
  void Clear();

 private:
  void OnCreate() override;
  void OnClick(SceneObject& button);

  Ref<SceneObject> objButton;
  Ref<Label> labelMenu;
  OptionalRef<Sprite> sprIcon;  // the row's AssetID
  OptionalRef<SceneObject> objSale;
  OptionalRef<Label> labelTime;
  Callback m_callback;
  // Null before SetData and after Clear; OnClick tests it before dereferencing.
  RowPtr<TableHeader_StoreCategory_New> m_data;

  COMPONENT(UIObjectShopMainMenu, Component, objButton, labelMenu, sprIcon, objSale, labelTime);
};
