/*
 * Declares a popup with two cards, one per kind of player, and a single flag that decides which of
 * them is shown and refreshed.
 */
#pragma once

#include "shell/ui/UINetPopupPanel.h"

class Animation;
class UIObjectProfileData;
class UIObjectProfileSimpleData;

// A player's profile: the local player's in full, or the opponent's short card, with the way to the achievements.
class PanelPopupProfile final : public UINetPopupPanel {
 public:
  // Pass true for the local player's card and false for the opponent's.
  void Show(bool show_mine);

  bool IsShowingMine() const { return m_isShowMine; }

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;

  void Fill();
  void OnMine();
  void OnRival();
  void OnClickClose(SceneObject& button);
  void OnClickAchievement(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnClose2;
  Ref<SceneObject> btnGoogleAchievement;
  Ref<UIObjectProfileData> scriptMine;
  Ref<UIObjectProfileSimpleData> scriptRival;
  // May be absent, in which case the popup opens without an animation.
  OptionalRef<Animation> m_animation;

  bool m_isShowMine = false;

  COMPONENT(PanelPopupProfile, UINetPopupPanel, btnClose, btnClose2, btnGoogleAchievement, scriptMine, scriptRival,
            m_animation);
};
