/*
 * Fills the mission card from a stage row and its field row. Both SetData overloads hand over to
 * one template, which serves either stage table because it reads only columns that the two have in
 * common.
 */
#include "hud/stage/UIObjectStageIntro.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "hud/stage/UIObjectTargetScore.h"
#include "shell/assets/ResourceManager.h"

template <class Stage>
void UIObjectStageIntro::Fill(const Stage& stage, const TableHeader_FieldData& field) {
  labelStage->SetText(ToText(stage.ID));
  labelMissionDesc->SetText(
      Format(Localization::Get(stage.ClearDesc), stage.ClearConditionValue1, stage.ConstraintValue));
  labelDistance->SetTerm(field.TargetMovingStageDesc);
  labelWind->SetTerm(field.WindPowerStageDesc);

  const std::vector<std::string> kindsAndPoints = Text::Split(stage.StageImageAssetID, ',');
  for (size_t line = 0; line < scriptTargetScore.size(); ++line) {
    const size_t kind = 2 * line;
    const size_t points = kind + 1;
    const bool isEmpty = points >= kindsAndPoints.size();
    scriptTargetScore[line]->SetTargetEmpty(isEmpty);
    if (isEmpty) continue;
    scriptTargetScore[line]->SetData(ResourceManager::GetTargetTypeIconName(kindsAndPoints[kind]),
                                     kindsAndPoints[points]);
  }
}

void UIObjectStageIntro::SetData(const TableHeader_ChallengeData& stage, const TableHeader_FieldData& field) {
  Fill(stage, field);
}

void UIObjectStageIntro::SetData(const TableHeader_ChallengeSagaData& stage, const TableHeader_FieldData& field) {
  Fill(stage, field);
}
