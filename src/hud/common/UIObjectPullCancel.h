#pragma once

#include "engine/scene/Component.h"

// The zone that takes a drawn bow back without a shot: let go over it, or tap it with a second finger.
class UIObjectPullCancel final : public Component {
 public:
  void Activate();
  void Clear();
  void PlayEffect();

  bool IsCancelActivated() const { return m_isCancel; }
  static bool IsMultiTouchCheck();  // true while fewer than two fingers are down

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnDragOver(SceneObject& sender);
  void OnDragOut(SceneObject& sender);
  void OnClicked(SceneObject& sender);
  void SetCancel(bool isCancel);

  Ref<SceneObject> objCollider;
  Ref<SceneObject> objImageRoot;
  Ref<SceneObject> objEffectRoot;
  Ref<SceneObject> objHighlight;  // shown while letting go would cancel

  bool m_isActivated = false;
  bool m_isCancel = false;

  COMPONENT(UIObjectPullCancel, Component, objCollider, objImageRoot, objEffectRoot, objHighlight);
};
