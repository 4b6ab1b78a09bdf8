/*
 * At creation, compares the screen's ratio of short to long side with each listed shape and scales
 * the targets by the first match; without one they keep their scale.
 */
#include "shell/visual/ResolutionScaleCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"

float ResolutionScaleCtrl::GetScreenRate(float width, float height) {
  // 1080 by 1920 and 1920 by 1080 both give 0.5625.
  return std::min(width, height) / std::max(width, height);
}

bool ResolutionScaleCtrl::IsEqual(float a1, float a2) { return std::abs(a1 - a2) < 0.001f; }

void ResolutionScaleCtrl::OnCreate() {
  const float screenRate = GetScreenRate(Screen::Width(), Screen::Height());
  const auto match = std::ranges::find_if(data, [screenRate](const TargetData& entry) {
    return IsEqual(GetScreenRate(entry.width, entry.height), screenRate);
  });
  if (match == data.end()) return;
  for (const Ref<SceneObject>& target : targetTrans) {
    if (target) target->SetLocalScale(match->targetScale);
  }
}
