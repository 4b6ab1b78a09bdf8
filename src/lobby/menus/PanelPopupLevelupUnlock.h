#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/menus/PanelPopupLevelup.h"

class Picture;
class Texture;

// The level-up notice with up to three items that the progress has unlocked. An item, or the shop button, opens the
// equipment screen on it.
class PanelPopupLevelupUnlock final : public PanelPopupLevelup {
 public:
  // Spreads the filled slots across the popup: three, two or one; any other count leaves them where they are.
  void SetIconAlign(int count);
  void OnSetIcon(bool is_default, std::shared_ptr<Texture> texture, const std::string& res_name);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnClickBtn(SceneObject& button) override;
  void OpenEquipment(const RowPtr<TableHeader_ItemBase>& item);

  Ref<SceneObject> btnShop;
  std::vector<Ref<SceneObject>> objIcon;
  std::vector<Ref<Picture>> texIcon;
  std::vector<RowPtr<TableHeader_ItemBase>> m_listData;

  COMPONENT(PanelPopupLevelupUnlock, PanelPopupLevelup, btnShop, objIcon, texIcon);
};
