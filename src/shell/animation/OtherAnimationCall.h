/*
 * Declares a component with a list of players and clip names, which an event searches by name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animation;

// Lets a clip's event restart clips on other players.
class OtherAnimationCall final : public Component {
 public:
  // One player may stand in several entries, one per clip.
  struct OtherAnimation {
    Ref<Animation> otherAnim;
    std::string animClipName;
    FIELDS(otherAnim, animClipName);
  };

  void OnCall(const std::string& aniClipName);

  std::vector<OtherAnimation> otherAnims;

  COMPONENT(OtherAnimationCall, Component, otherAnims);
  MESSAGES(OnCall);
};
