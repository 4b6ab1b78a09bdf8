#pragma once

#include <memory>
#include <vector>

#include "base/Enum.h"
#include "base/Fields.h"
#include "engine/scene/Component.h"

class Animation;
class AnimationClip;
class Label;

// An arrow that points with the wind, and the wind's speed.
class UIObjectWindIndicator final : public Component {
 public:
  NESTED_ENUM(WindIndicatorAni, Intro, Outro, IntroBingo, OutroBingo);

  struct PlayData {
    WindIndicatorAni type = WindIndicatorAni::Intro;
    std::shared_ptr<AnimationClip> clipToPlay;

    FIELDS(type, clipToPlay);
  };

  // No wind hides it, unless an item has stilled the wind.
  void UpdateWindData(Vec3 wind);
  void PlayAniData(WindIndicatorAni type);
  const PlayData* GetData(WindIndicatorAni type) const;

 private:
  Ref<Label> labelSpeed;
  Ref<SceneObject> transDir;  // its art points down
  Ref<SceneObject> objWindInfo;
  Ref<SceneObject> objWindItem;
  Ref<Animation> windAnim;
  std::vector<PlayData> playData;

  COMPONENT(UIObjectWindIndicator, Component, labelSpeed, transDir, objWindInfo, objWindItem, windAnim, playData);
};
