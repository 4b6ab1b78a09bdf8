#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class ScrollView;

// On the content of a scroll view: the view comes to rest with one of this object's children in its middle.
class CenterOnChild final : public Component {
 public:
  void CenterOn(SceneObject& child);
  // On the child that is nearest to the middle now.
  void Recenter() { CenterNear({}); }
  SceneObject* CenteredObject() const { return m_centered; }

  // For the view. A flick goes at most one child further than the finger took it.
  void CenterNear(Vec2 glide);
  void CenterOnNext(Vec2 direction);

  Delegate<void(SceneObject& child)> onCenter;  // when a child is chosen
  Delegate<void()> onFinished;                  // when the view has arrived

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnViewStopped() { onFinished(); }
  ScrollView* View() const;
  float FromMiddle(const SceneObject& child) const;
  SceneObject* Nearest(float aim, float low, float high) const;

  Ref<SceneObject> m_centered;

  COMPONENT(CenterOnChild, Component);
};
