#pragma once

#include "engine/widgets/ScrollView.h"

class CustomUIWrapContent;

// The view of a recycling list: its bar stands for all the items, not for the few slots.
class CustomScrollView : public ScrollView {
 public:
  void OnUpdateItemCount(int count);
  void UpdateScrollbars() override;
  // The ends of the view count from the start of the list, which runs downward from 0.
  void UpdateScrollBarPos(float view_min, float view_max, float view_size);

  OptionalRef<CustomUIWrapContent> targetWrapContent;

 private:
  void OnBarMoved(float value) override;
  Rect WindowOnList() const;

  float m_maxSize = 0;

  COMPONENT(CustomScrollView, ScrollView, targetWrapContent);
  MESSAGES(OnUpdateItemCount);
};
