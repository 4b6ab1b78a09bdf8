#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ScrollView;

// What both lists with a few recycled slots share. It sits on the content of a scroll view; its children are the slots.
// A slot is named after the index of the item that it shows.
class RecyclingList : public Component {
 public:
  void SetLoop(bool is_loop) { IsLoop = is_loop; }
  bool IsInIndexRange(int index) const { return IsLoop || (index >= minIndex && index <= maxIndex); }
  virtual int GetRealIndex(Vec3 position) const = 0;
  // Moves the slots that have left the view to its other side, and fills them.
  virtual void WrapContent() = 0;

  int itemSize = 100;
  int minIndex = 0;
  int maxIndex = 0;
  bool IsLoop = false;
  Delegate<void(SceneObject& slot, int wrapIndex, int realIndex)> onInitializeItem;

 protected:
  void OnCreate() override;

  // Finds the scroll view and follows it from now on. False when there is none, or when that was done before.
  bool AttachToView();
  void ListChildrenByPosition();
  // Shows and lists as many children as there are items.
  void ListChildrenInRange();
  // Lays the slots out further back when some of them show items that are gone. False when none does.
  bool CloseUpAfterShrinking();
  int FirstShownIndex() const;
  virtual void ResetChildPositions(int start) = 0;

  // Where the slot comes to lie when it is moved by whole spans towards the middle of the view, never out of range.
  Vec3 WrappedPosition(const SceneObject& slot, float span) const;
  void Fill(SceneObject& slot, int wrapIndex, int realIndex);

  int Axis() const;
  // -1 when the items run against the axis: downward from the top, or leftward from the right.
  int Direction() const;
  Vec3 Along(float distance) const;
  Rect ViewInContent() const;

  Ref<ScrollView> mScroll;
  std::vector<Ref<SceneObject>> mChildren;
  bool mFirstTime = true;        // every slot is filled in the next pass
  bool m_isPlacingView = false;  // the view moves under slots that are about to be laid out afresh

 private:
  void OnClipMoved();

  COMPONENT(RecyclingList, Component, itemSize, minIndex, maxIndex, IsLoop);
};
