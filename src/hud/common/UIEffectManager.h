#pragma once

#include <vector>

#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

class Animation;
class Camera;
class UIObjectPullCancel;
class UIObjectScopeIndicator;
class UIObjectWindIndicator;

// The marks that belong to shooting itself, whatever the mode: scope ring, wind, cancel zone and the warning that time
// runs out. It stands on the layer "IngameCommon", beneath the mode's panel.
class UIEffectManager final : public Component {
 public:
  NESTED_ENUM(AudioClipList, audioWinEff, audioLoseEff, audioRoundEnd, audioRivalTurn, audioGaugeComplete,
              audioTimeOutWarning);
  using WarningLevel = CommonDefines::TimeoutWarningLevel;

  // Null between matches.
  static UIEffectManager* Instance();
  static void LoadInstance(SceneObject& layer);
  static void ClearInstance();

  void Clear();
  void SetUICamera(Camera* camera);
  Camera* UICamera() const;
  void PlaySound(AudioClipList clip) const;

  // The turn
  void SetMyTurn(bool enable);
  void ReadyToShot();
  void SetPressUI(bool pressed);

  // Aiming. A null scope hides the ring; `aimPos` is on the screen.
  void ShowScope(SceneObject* scope);
  void ReadyToShoot(Vec3 aimPos);
  UIObjectPullCancel* BtnPullCancel() const;

  // Wind
  void UpdateWind(Vec3 wind);
  void SetWindEffects(bool enable);

  // Time
  void UpdateTime(float time, float rate, bool isTurn);
  void ClearTimer();
  void ShowTimeoutWarning(WarningLevel level, bool setForce);

  void Validate() const override;

 private:
  void OnLateUpdate() override;
  void ClearWind();
  void ShowMarkAt(SceneObject& mark, Vec3 screenPoint) const;
  void PlayWarningClip() const;
  void PlayWarningSound() const;

  Ref<UIObjectScopeIndicator> scriptScope;
  std::vector<Ref<UIObjectWindIndicator>> scriptWind;  // the main one, the one on the scope, and bingo's main one
  Ref<Animation> aniEffTimeOutWarning;
  Ref<SceneObject> objEffRivalTouch;
  Ref<SceneObject> objEffReadyToShot;
  Ref<UIObjectPullCancel> scriptCancel;
  Ref<UIObjectPullCancel> scriptCancelBingo;
  OptionalRef<SceneObject> objWindEffect;

  Ref<Camera> m_UICamera;
  WarningLevel m_warningLevel = WarningLevel::None;
  bool m_isMyTurn = true;

  COMPONENT(UIEffectManager, Component, scriptScope, scriptWind, aniEffTimeOutWarning, objEffRivalTouch,
            objEffReadyToShot, scriptCancel, scriptCancelBingo, objWindEffect);
};
