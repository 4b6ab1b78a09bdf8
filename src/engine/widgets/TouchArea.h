#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

// Makes its object's rectangle take touches; the topmost area wins. Disabled, it lets them through.
//   TouchArea::Of(*btnOk).onClick = {this, &PanelPopupPrize::OnClickOk};
class TouchArea : public Component {
 public:
  // The object's own area, added if it has none.
  static TouchArea& Of(SceneObject& object);

  Delegate<void(SceneObject& sender)> onClick;
  Delegate<void(SceneObject& sender, bool isPressed)> onPress;
  Delegate<void(SceneObject& sender, Vec2 delta)> onDrag;
  // These two go to the area under the finger, wherever the press began.
  Delegate<void(SceneObject& sender)> onDragOver;
  Delegate<void(SceneObject& sender)> onDragOut;

  // For a layout to bind a click by itself: this message goes, with the sender, to the nearest object that takes it.
  std::string click;

  COMPONENT(TouchArea, Component, click);
};
