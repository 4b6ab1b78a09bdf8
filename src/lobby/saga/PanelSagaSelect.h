#pragma once

#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/UIPopupPanelAttach.h"
#include "social/profile/ProfilePhoto.h"

class Picture;
class SagaTrail;
class UIObjectProfile;
struct Pack_PurchaseItems;

// The saga's home screen: a road of stages, with the player's marker above the one to play next.
class PanelSagaSelect final : public UIPopupPanelAttach {
 public:
  // Before every showing. With `bNextStage` the popup of the stage after the last one played opens by itself.
  void SetData(UIObjectMenu::ClickHook action, Delegate<void()> actionStart, bool bNextStage);
  void UpdateProfile();

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  void OnGiftsChanged();

  void PlaceMarker(int stage);
  void PopupSagaInfo();
  bool StepMarkerTowards(const SceneObject& node);
  Sequence WalkToCurrentStage();
  Sequence EndinTimer();

  Ref<SagaTrail> trail;
  Ref<SceneObject> objMyPic;  // the marker
  Ref<Picture> texMyPic;
  Ref<SceneObject> objCover;  // holds off touches while the marker walks

  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;
  ProfilePhoto m_photo;
  UIObjectMenu::ClickHook m_callback;
  Delegate<void()> m_actionStart;
  bool m_bPopupNextStage = false;

  COMPONENT(PanelSagaSelect, UIPopupPanelAttach, trail, objMyPic, texMyPic, objCover);
};
