#pragma once

#include <vector>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Label;
class UIObjectTargetScore;

// A stage's mission card: what clears it, what its targets are worth, and the range and wind to expect.
class UIObjectStageIntro final : public Component {
 public:
  void SetData(const TableHeader_ChallengeData& stage, const TableHeader_FieldData& field);
  void SetData(const TableHeader_ChallengeSagaData& stage, const TableHeader_FieldData& field);

 private:
  template <class Stage>
  void Fill(const Stage& stage, const TableHeader_FieldData& field);

  Ref<Label> labelStage;
  Ref<Label> labelMissionDesc;
  Ref<Label> labelDistance;
  Ref<Label> labelWind;
  std::vector<Ref<UIObjectTargetScore>> scriptTargetScore;

  COMPONENT(UIObjectStageIntro, Component, labelStage, labelMissionDesc, labelDistance, labelWind, scriptTargetScore);
};
