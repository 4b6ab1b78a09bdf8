/*
 * Shows the wind as a turned arrow with its speed and plays the intro at each update. A calm wind
 * plays the outro if the match reports a wind break, and otherwise hides the indicator at once.
 */
#include "hud/aim/UIObjectWindIndicator.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "play/match/InGameManager.h"

namespace {

constexpr float kCalm = 1e-5f;
constexpr float kLeastShownSpeed = 0.1f;

// Takes half a step off, so that the label's rounding to tenths never overstates the wind.
float ShownSpeed(Vec3 wind) {
  // A wind of 3.27 becomes 3.22 and reads 3.2, where plain rounding would give 3.3. Very weak
  // winds read 0.1.
  return std::max(Math::RoundToInt((glm::length(wind) - 0.05) * 100) / 100.f, kLeastShownSpeed);
}

float RollOfArrow(Vec3 wind) {
  const float fromUp = Math::Angle(Math::Normalized(wind), kUp);
  // A wind to the right is 90 degrees from up and gives -270, the same as 90, which turns the
  // downward art to the right.
  return (wind.x < 0 ? fromUp : -fromUp) - 180;
}

bool IsWindBroken() {
  const InGameManager* match = InGameManager::Instance_noneCreate();
  return match && match->GetWindBreak();
}

}  // namespace

void UIObjectWindIndicator::UpdateWindData(Vec3 wind) {
  if (glm::length(wind) < kCalm) {
    if (IsWindBroken()) return PlayAniData(WindIndicatorAni::Outro);
    return Node().SetActive(false);
  }

  objWindInfo->SetActive(true);
  objWindItem->SetActive(false);
  Node().SetActive(true);
  PlayAniData(WindIndicatorAni::Intro);
  transDir->SetLocalEulerAngles({0, 0, RollOfArrow(wind)});
  labelSpeed->SetText(Format("{0:F1}", ShownSpeed(wind)));
}

void UIObjectWindIndicator::PlayAniData(WindIndicatorAni type) {
  // A type with no entry or no clip plays nothing.
  if (const PlayData* data = GetData(type); data && data->clipToPlay) windAnim->Play(data->clipToPlay->name);
}

const UIObjectWindIndicator::PlayData* UIObjectWindIndicator::GetData(WindIndicatorAni type) const {
  const auto found = std::ranges::find(playData, type, &PlayData::type);
  return found != playData.end() ? &*found : nullptr;
}
