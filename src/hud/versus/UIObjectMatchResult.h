#pragma once

#include <string_view>

#include "core/AttachedSoundData.h"
#include "engine/scene/Component.h"

class Label;

// A one-line result that pops up with its sound. Scene data may use it; no panel does.
class UIObjectMatchResult final : public Component {
 public:
  void Show(std::string_view text);
  void Clear() { Node().SetActive(false); }

 private:
  Ref<Label> labelScore;
  AttachedSoundData audioResult = AttachedSoundData::None;

  COMPONENT(UIObjectMatchResult, Component, labelScore, audioResult);
};
