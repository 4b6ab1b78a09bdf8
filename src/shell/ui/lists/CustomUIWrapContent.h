#pragma once

#include "base/Event.h"
#include "shell/ui/lists/RecyclingList.h"

// A list, grid or carousel of any length, shown with a few slots. Set `onInitializeItem`, then give it the count.
class CustomUIWrapContent : public RecyclingList {
 public:
  // Shows the list from its start.
  void ResetContents(int max_count);
  // Keeps the scroll position.
  void RefreshContents(int max_count);
  // For carousels. They answer the middle slot of the list, which need not be the one that shows the item.
  SceneObject* SetCenter(int max_count, int data_index, bool reset);
  SceneObject* SetCenter(int data_index, bool reset);
  // Brings an item of a vertical list into view, starting from the top.
  void MoveToCenter(int realIndex, int MaxCount);
  SceneObject* GetCenterItem() const;
  // Fills every slot again.
  void UpdateItemForReflash();
  void HideChildItem();

  int GetRealIndex(Vec3 position) const override;
  void WrapContent() override;
  int RowsFor(int items) const;

  int columnLimit = 0;         // 0: no grid
  int otherItemSize = 0;       // the pitch of the columns
  bool centerLastRow = false;  // a grid whose items all have slots centres a short last row under the full ones
  Event<void()> onWrappedContent;

 protected:
  virtual void UpdateItem(bool isUpdate, SceneObject& slot, int wrapIndex);

 private:
  void OnStart() override;
  void ResetChildPositions(int start) override;
  bool SetUp();
  void SetCount(int count);
  void RefillAll();
  void AddSlotsAfterGrowing();
  void ResetPosition();
  float HalfRowWidth(int row) const;
  Sequence ScrollModifier();

  int mCenterIndex = -1;  // the item at position 0; -1: the first

  COMPONENT(CustomUIWrapContent, RecyclingList, columnLimit, otherItemSize, centerLastRow);
};
