#pragma once

#include "engine/scene/Component.h"

class Animation;
class Camera;
class Sprite;

// The ring that rides on the bow's scope and runs down with the turn's time.
class UIObjectScopeIndicator final : public Component {
 public:
  // Follows the scope; null hides the ring.
  void Activate(SceneObject* scope);
  void UpdateTurnTime(float rate);
  void ClearTimer();
  void Clear();

 private:
  // The timer wakes a hidden ring, but skips frames, and a shown one must not trail behind the scope.
  void OnLateUpdate() override { IvkUpdatePos(); }
  void IvkUpdatePos();
  // Puts the wind reading on the side of the ring where it hides the fewest standing targets: above when it can.
  void PlaceWindReading(const Camera& eye);

  Ref<Sprite> sprTurnGauge;
  Ref<Animation> aniScopeColor;  // its default clip runs from a full turn to none
  Ref<SceneObject> objScopeBack;
  Ref<SceneObject> objWindReading;

  Ref<SceneObject> m_followed;

  COMPONENT(UIObjectScopeIndicator, Component, sprTurnGauge, aniScopeColor, objScopeBack, objWindReading);
};
