#pragma once

#include "shell/ui/UINetPopupPanel.h"

struct Pack_AttachResult;

// Asks the player to connect with the social network, for a gift, or to go on as a guest.
class PanelPopupFacebookGift final : public UINetPopupPanel {
 public:
  static constexpr std::string_view kShownAtKey = "faceboook_login_popup";  // spelled so in stored preferences

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;
  void OnClick(SceneObject& button);
  void OnAccountAttachResult(const Pack_AttachResult& packet);

  Ref<SceneObject> btnLoginFacebook;
  Ref<SceneObject> btnPlayGuest;

  COMPONENT(PanelPopupFacebookGift, UINetPopupPanel, btnLoginFacebook, btnPlayGuest);
};
