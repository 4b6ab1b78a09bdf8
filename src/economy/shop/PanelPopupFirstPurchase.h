#pragma once

#include <string>

#include "shell/startup/WWWManager.h"
#include "shell/ui/UINetPopupPanel.h"

class Picture;
struct Pack_RecvFirstPurchaseRewardResult;

// "PanelPopupPurchaseReward": the gift for a first purchase. It leads to the shop, and once something is bought, claims
// the gift.
class PanelPopupFirstPurchase final : public UINetPopupPanel {
 public:
  void BindMessages(MessageBindings& bind) const override;
  void OnRequestRecieveFirstPurchaseReward(const Pack_RecvFirstPurchaseRewardResult& result);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void OnImageLoaded(const WWWManager::WWWObject& answer);
  void DropDownload();

  Ref<SceneObject> btnReward;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnShop;
  Ref<Picture> texImage;
  std::string m_url;  // of the picture on its way; empty when none is

  COMPONENT(PanelPopupFirstPurchase, UINetPopupPanel, btnReward, btnClose, btnShop, texImage);
};
