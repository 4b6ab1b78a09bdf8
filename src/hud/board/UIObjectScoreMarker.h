#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

class Animation;
class Label;

// A set of numbers that the player can pick, such as a bingo card.
class UIObjectScoreMarker final : public Component {
 public:
  void SetData(std::vector<uint16_t> numbers);
  const std::vector<uint16_t>& GetData() const { return _list; }
  void Clear();
  // Shows the selection frame. The component itself stays enabled.
  void SetEnabled(bool isSelected);
  // Gives the clip's length.
  float PlayAnimation();

 private:
  std::vector<Ref<Label>> labelScores;
  Ref<SceneObject> objSelect;
  Ref<Animation> aniSelf;
  Ref<SceneObject> objContent;

  std::vector<uint16_t> _list;

  COMPONENT(UIObjectScoreMarker, Component, labelScores, objSelect, aniSelf, objContent);
};
