#pragma once

#include <vector>

#include "hud/target/UIObjectTargetIndicator.h"

// A target indicator that can make the number of a hint blink. Scene data may put it in a panel's indicator slot.
class UIObjectBingoTargetIndicator final : public UIObjectTargetIndicator {
 public:
  void Activate() override { UIObjectTargetIndicator::Activate(); }
  void Clear() override;
  void ClearEffs();
  void SetRecommandScore(int score);

 private:
  std::vector<Ref<SceneObject>> objRecommandEffs;  // for the numbers from 1 up

  COMPONENT(UIObjectBingoTargetIndicator, UIObjectTargetIndicator, objRecommandEffs);
};
