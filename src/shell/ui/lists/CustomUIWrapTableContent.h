#pragma once

#include "shell/ui/lists/RecyclingList.h"

// The simpler recycling list: one column, a count that its owner writes into `maxIndex`, and slots hidden out of view.
class CustomUIWrapTableContent final : public RecyclingList {
 public:
  void ResetContents();
  void RefreshContents();
  void SetCenter(int data_index);

  int GetRealIndex(Vec3 position) const override;
  void WrapContent() override;

  bool cullContent = true;

 private:
  void OnStart() override;
  void ResetChildPositions(int start) override;
  bool SetUp();
  void RefillAll();
  bool IsNearView(const SceneObject& slot) const;

  int mOriginalCount = 0;

  COMPONENT(CustomUIWrapTableContent, RecyclingList, cullContent);
};
