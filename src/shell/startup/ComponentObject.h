/*
 * Forwards short names to Node(), so that derived components reach their object, pose and parts
 * without spelling out the calls.
 */
#pragma once

#include "engine/scene/Component.h"

// Declared only: code that uses what the two getters return must include the headers itself.
class Animation;
class Collider;

// A component with short ways to its own object, pose and parts.
class ComponentObject : public Component {
 public:
  SceneObject& _sceneObject() const { return Node(); }
  // The same node as _sceneObject(): object and pose are not separate here.
  SceneObject& _transform() const { return Node(); }
  Collider* _collider() const;
  Animation* _animation() const;

  Vec3 _position() const { return Node().Position(); }
  Vec3 _localPosition() const { return Node().LocalPosition(); }
  Quat _rotation() const { return Node().Rotation(); }
  Quat _localRotation() const { return Node().LocalRotation(); }
  Vec3 _localScale() const { return Node().LocalScale(); }
  // With an argument the name sets, without one it reads.
  void _position(Vec3 position) { Node().SetPosition(position); }
  void _localPosition(Vec3 position) { Node().SetLocalPosition(position); }
  void _rotation(const Quat& rotation) { Node().SetRotation(rotation); }
  void _localRotation(const Quat& rotation) { Node().SetLocalRotation(rotation); }
  void _localScale(Vec3 scale) { Node().SetLocalScale(scale); }

  bool _activeSelf() const { return Node().IsActiveSelf(); }
  bool _activeInHierarchy() const { return Node().IsActiveInHierarchy(); }
  void SetActive(bool state) { Node().SetActive(state); }

 private:
  // Mutable because the const getters fill them on first use.
  mutable Ref<Collider> m_collider;
  mutable Ref<Animation> m_animtaion;

  COMPONENT(ComponentObject, Component);
};
