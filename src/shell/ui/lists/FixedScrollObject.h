#pragma once

#include "engine/scene/Component.h"

class CustomUIWrapContent;
class ScrollView;

// Pins a copy of one row to the edge of a list for as long as the row itself is not wholly in view. The copy stands
// beside the scroll view, under the same parent.
class FixedScrollObject final : public Component {
 public:
  NESTED_ENUM(VIEW_STATE, HIDE, SHOW_IN_SCROLL_MAX, SHOW_IN_SCROLL_MIN);

  void Activate(int target_index);
  void Clear();
  void OnWrapped();

  Ref<CustomUIWrapContent> wrapContent;
  Ref<ScrollView> scrollView;
  Ref<SceneObject> transFixxedTarget;

 private:
  VIEW_STATE State() const;

  int m_targetIndex = -1;

  COMPONENT(FixedScrollObject, Component, wrapContent, scrollView, transFixxedTarget);
};
