#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

class Animation;

// An effect that shows for the length of a clip and then hides itself. The score and the rest are for subclasses.
class UIObjectOnOffEff : public Component {
 public:
  // With the default clip.
  virtual void Activate(int score);
  virtual void Activate(std::string_view clip, int /*score*/) { Show(clip); }
  virtual void Activate(std::string_view clip) { Show(clip); }
  virtual void Activate(std::string_view clip, int /*score*/, uint16_t /*distance*/, bool /*isX10*/) { Show(clip); }
  virtual void Clear();

 protected:
  Ref<SceneObject> objSelf;
  Ref<Animation> aniSelf;

 private:
  void Show(std::string_view clip);
  void IvkPlayEnd() { Clear(); }
  void OnAnimEvent() {}

  COMPONENT(UIObjectOnOffEff, Component, objSelf, aniSelf);
  MESSAGES(OnAnimEvent);
};
