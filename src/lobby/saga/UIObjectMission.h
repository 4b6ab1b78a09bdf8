#pragma once

#include "engine/scene/Component.h"

class Label;

// A line of a mission list, with a mark for when it is done.
class UIObjectMission final : public Component {
 public:
  void Activate(std::string_view text);
  void SetClear(bool isCleared) { objCleared->SetActive(isCleared); }
  void Clear() { Activate({}); }

 private:
  Ref<Label> labelText;
  Ref<SceneObject> objCleared;

  COMPONENT(UIObjectMission, Component, labelText, objCleared);
};
