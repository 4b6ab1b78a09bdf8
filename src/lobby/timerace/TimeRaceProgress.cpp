#include "lobby/timerace/TimeRaceProgress.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"

TimeRaceProgress TimeRaceProgress::Of(int stages, int current) {
  TimeRaceProgress progress;
  if (current < 2) return progress;
  if (current > stages) {
    progress.isBeyond = true;
    return progress;
  }
  // A season shorter than the five legs still walks one stage a leg.
  const int perLeg = std::max(stages / kLegs, 1);
  progress.leg = std::min((current - 1) / perLeg, kLegs - 1);
  // The last leg also takes the stages that do not fill a leg of their own; the flag never walks past its end.
  const float walked = static_cast<float>(current - progress.leg * perLeg) / static_cast<float>(perLeg);
  progress.along = std::min(walked, 1.0f);
  for (int i = 0; i < progress.leg; ++i) progress.fills[i] = 1;
  progress.fills[progress.leg] = progress.along;
  return progress;
}

void TimeRaceProgress::Draw(const std::vector<Ref<Sprite>>& legs, const std::vector<Ref<SceneObject>>& points,
                            SceneObject& flag, bool isWorld) const {
  for (size_t i = 0; i < legs.size(); ++i) {
    if (legs[i]) legs[i]->SetFillAmount(isBeyond ? 0 : fills.at(std::min(i, fills.size() - 1)));
  }
  if (isBeyond || static_cast<size_t>(leg + 1) >= points.size()) return;
  const SceneObject& from = *points[leg];
  const SceneObject& to = *points[leg + 1];
  if (isWorld) {
    flag.SetPosition(from.Position() + (to.Position() - from.Position()) * along);
  } else {
    flag.SetLocalPosition(from.LocalPosition() + (to.LocalPosition() - from.LocalPosition()) * along);
  }
}
