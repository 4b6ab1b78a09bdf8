#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

class CustomUIWrapContent;

// A carousel that never follows the finger: one swipe, however long, turns it by one item.
class UIScrollViewSmooth final : public ScrollView {
 public:
  UIScrollViewSmooth();

  void Initialize(std::vector<Ref<SceneObject>> itemList, int max_count);
  void SetItemCenter(int index);

  void Press(bool isPressed) override;
  void Drag() override;

  Ref<CenterOnChild> scriptCenter;
  Ref<CustomUIWrapContent> wrapContent;

 private:
  std::vector<Ref<SceneObject>> m_listItems;
  int m_dragCount = 0;
  int m_maxCount = 0;

  COMPONENT(UIScrollViewSmooth, ScrollView, scriptCenter, wrapContent);
};
