#pragma once

#include "shell/ui/UIPopupPanel.h"
#include "social/friends/FriendVsManager.h"

class Animation;
class Label;
class UIObjectProfileBase;

// One friend-battle notice at a time, above everything and also during a match; it closes itself after its time.
class PanelPopUpFloatingVS final : public UIPopupPanel {
 public:
  using Noti = FriendVsManager::Noti;
  using NotiAction = FriendVsManager::NotiAction;

  static constexpr std::string_view ANINAME_FLOATING_INTRO = "FloatingIntro";
  // A longer name is cut to this many characters.
  static constexpr int kNameLimit = 16;
  static constexpr int kNameCut = 15;

  void SetData(const Noti& data, bool is_ingame, float life_time, NotiAction callback_ok, NotiAction callback_close);
  // Rebinds the buttons for the phase that has begun.
  void UpdateState(bool is_ingame, NotiAction callback_ok, NotiAction callback_close);
  FriendVsManager::DisplayOrder GetDisplayOrder() const;
  // As when its time runs out.
  void SetClose();

  // The venue's name and mode put into the text.
  static std::string GetNotiText(int stage_id, const std::string& format);

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnClick(SceneObject& button);
  void IvkCheckLifeTime() { SetClose(); }

  Ref<SceneObject> btnLater;
  Ref<SceneObject> btnChallenge;
  Ref<SceneObject> btnPlay;
  Ref<SceneObject> btnClose;
  Ref<UIObjectProfileBase> scriptProfile;
  Ref<Animation> aniFloating;
  Ref<Label> labelState;

  NotiAction m_callback;
  NotiAction m_callback_close;
  Noti m_data;
  float m_fLifeTime = 0;

  COMPONENT(PanelPopUpFloatingVS, UIPopupPanel, btnLater, btnChallenge, btnPlay, btnClose, scriptProfile, aniFloating,
            labelState);
};
