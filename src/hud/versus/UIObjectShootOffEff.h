#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animation;

// The announcement that the match goes into its shoot-off, with the blink over the targets.
class UIObjectShootOffEff final : public Component {
 public:
  // The length of the announcement, or 0 when it has shown since the last Clear.
  float Show();
  void Clear();
  bool IsActivated() const { return m_isActivated; }

 private:
  void OnAniEvent_ShowBlink();
  void OnAniEvent_ShowCountNumber(int /*num*/) {}

  std::vector<Ref<SceneObject>> targetBlink;
  OptionalRef<Animation> m_anictrl;

  bool m_isActivated = false;

  COMPONENT(UIObjectShootOffEff, Component, targetBlink, m_anictrl);
  MESSAGES(OnAniEvent_ShowBlink);
};
