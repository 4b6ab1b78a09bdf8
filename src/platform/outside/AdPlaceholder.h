#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

// The card that both ad stand-ins show in place of an ad, over everything else. It can be closed early.
class AdPlaceholder final : public Component {
 public:
  using Done = Delegate<void(bool wasWatched)>;

  static constexpr float kSeconds = 3;

  static void Show(Done done);
  static bool IsShowing();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Close(bool wasWatched);

  Ref<SceneObject> btnSkip;
  Ref<Sprite> spriteProgress;
  Ref<Label> labelSeconds;
  float m_elapsed = 0;
  Done m_done;

  COMPONENT(AdPlaceholder, Component, btnSkip, spriteProgress, labelSeconds);
};
