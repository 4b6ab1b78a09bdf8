#pragma once

#include "engine/scene/Component.h"

class Camera;

// The top of a tree of widgets: <UIRoot> is all that a scene writes. It brings its orthographic camera, and scales
// itself so that the screen is 2 world units high and at least 720 x 1280 UI units. Everything below it is on layer UI.
class UIRoot final : public Component {
 public:
  static UIRoot* Of(const SceneObject& object);
  // The enabled roots, from the back to the front.
  static std::vector<UIRoot*> All();
  // Whether a widget has been put out of sight by moving it, or something above it, far away.
  static bool IsParked(const SceneObject& object);

  Camera& GetCamera() const;
  Vec2 Size() const;  // in UI units

  // Between screen pixels and UI units around the middle of the screen.
  Vec2 FromScreen(Vec2 point) const;
  Vec2 ToScreen(Vec2 point) const;
  // The same for the space of any object below a root.
  static Vec2 ScreenToLocal(const SceneObject& object, Vec2 point);
  static Vec2 LocalToScreen(const SceneObject& object, Vec2 point);

  // Happens late in every frame; call it to read places sooner. Free when nothing has changed, and after a change
  // that stays within its widget, costs only what that reaches.
  void UpdateLayout();
  // The layout version at which all of it was last laid out.
  uint32_t WholeLayout() const { return m_wholeVersion; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FitToScreen();

  float m_depth = 100;  // of its camera
  OptionalRef<Camera> m_ownCamera;
  Vec2 m_fittedSize;
  uint32_t m_laidVersion = 0;
  uint32_t m_wholeVersion = 0;

  COMPONENT(UIRoot, Component, m_depth, m_ownCamera);
};
