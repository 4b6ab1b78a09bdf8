#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/touch/TouchListener.h"

// Makes its object's rectangle take touches; the topmost area wins. Disabled, it lets them through.
//   TouchArea::Of(*btnOk).onClick = {this, &PanelPopupPrize::OnClickOk};
class TouchArea : public Component, public TouchListener {
 public:
  // The object's own area, added if it has none.
  static TouchArea& Of(SceneObject& object);
  // The area that a finger on this point of the screen would press, if any.
  static TouchArea* At(Vec2 screenPoint);
  // On the screen: the touch that is being handled, or else the last one that was.
  static Vec2 TouchPosition();

  // That of the object's widget, or else the one around the widgets below it.
  Rect LocalRect() const;

  void OnPress(bool isPressed) override { onPress(Node(), isPressed); }
  void OnDrag(Vec2 delta) override { onDrag(Node(), delta); }
  void OnDragOver() override { onDragOver(Node()); }
  void OnDragOut() override { onDragOut(Node()); }
  void OnClick() override;

  Delegate<void(SceneObject& sender)> onClick;
  Delegate<void(SceneObject& sender, bool isPressed)> onPress;
  Delegate<void(SceneObject& sender, Vec2 delta)> onDrag;
  // These two go to the area under the finger, wherever the press began. Lifting the finger is no drag-out.
  Delegate<void(SceneObject& sender)> onDragOver;
  Delegate<void(SceneObject& sender)> onDragOut;

  // For a layout to bind a click by itself: this message goes to the nearest object that takes it, with the sender as
  // a SceneObject*.
  std::string click;

 protected:
  void SendUpward(std::string_view method);

  COMPONENT(TouchArea, Component, click);
};
