/*
 * Checks the shipped saga tables without playing: the order of the hundred stages, where their
 * targets stand, and whether neighbours differ. TargetsOf follows a stage through its rounds and
 * target groups to the target rows, and PlayOf condenses the result to what can be compared.
 * Nothing here edits a row, so a failure points to the tables or their texts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <tuple>

#include "base/Format.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Localization.h"
#include "support/game/GameDriver.h"

namespace {

constexpr int kStages = 100;
constexpr int kStagesToALandscape = 20;
constexpr size_t kLongestText = 40;

class SagaStagesTest : public GameDriver {
 protected:
  void SetUp() override { StartEmpty(); }

  // Goes from the rounds whose GroupID is the stage number to the members of the group they name,
  // which is stored as text and so compared as text. A group used by two rounds gives its targets
  // twice. A member without a target row gives an empty entry.
  static std::vector<RowPtr<TableHeader_TargetData>> TargetsOf(int stage) {
    std::vector<RowPtr<TableHeader_TargetData>> targets;
    for (const auto& round : TableManager::GetRows<TableHeader_RoundFactorGroup>()) {
      if (round->GroupID != stage) continue;
      for (const auto& member : TableManager::GetRows<TableHeader_TargetGroup>()) {
        if (std::to_string(member->GroupID) != round->TargetGroupID) continue;
        targets.push_back(TableManager::GetData<TableHeader_TargetData>(member->TargetID));
      }
    }
    return targets;
  }

  // What a player notices of a stage: its limit, its kinds of target and how they move, and its wind.
  static auto PlayOf(const TableHeader_ChallengeSagaData& stage) {
    // A set, so the number of targets of one kind does not count as a difference: a stage with
    // three discs equals one with a single disc.
    std::set<std::pair<int, std::string>> kinds;
    for (const auto& target : TargetsOf(stage.ID)) kinds.emplace(target->ShapeID, target->CtrlAniFileName);
    const auto field = TableManager::GetData<TableHeader_FieldData>(stage.FieldID);
    // The constraint's kind is compared but not its value. Two stages that differ just in the
    // number of arrows count as alike.
    return std::tuple(stage.ConstraintType, kinds, field ? field->WindPowerStageDesc : "");
  }
};

TEST_F(SagaStagesTest, AHundredStagesTwentyToALandscapeEveryTenthHard) {
  for (int number = 1; number <= kStages; ++number) {
    SCOPED_TRACE(number);
    const auto stage = TableManager::GetData<TableHeader_ChallengeSagaData>(number);
    ASSERT_TRUE(stage);
    const auto field = TableManager::GetData<TableHeader_FieldData>(stage->FieldID);
    ASSERT_TRUE(field);
    // Integer division: stage 20 gives 19 / 20 + 1 = 1, stage 21 gives 2 and stage 100 gives 5.
    EXPECT_EQ(field->FieldShapeID, (number - 1) / kStagesToALandscape + 1);
    EXPECT_EQ(stage->Ishardflag, number % 10 == 0);
    EXPECT_LT(stage->ClearConditionValue1, stage->ClearConditionValue2);
    EXPECT_LT(stage->ClearConditionValue2, stage->ClearConditionValue3);
    EXPECT_LT(stage->BronzeMedalCoinReward, stage->GoldMedalCoinReward);
    for (const std::string& term : {stage->Title_Base_Desc, stage->Title_Sub_Desc}) {
      EXPECT_TRUE(Localization::Has(term)) << term;
      const std::string text = Localization::Get(term);
      // size counts bytes, so letters outside ASCII use up more than one of the 40.
      EXPECT_LE(text.size(), kLongestText) << text;
      // A placeholder left in the text would be shown to the player as it is.
      EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
    }
  }
  EXPECT_FALSE(TableManager::GetData<TableHeader_ChallengeSagaData>(kStages + 1));
}

TEST_F(SagaStagesTest, EveryTargetStandsInTheLane) {
  for (int number = 1; number <= kStages; ++number) {
    const std::vector targets = TargetsOf(number);
    EXPECT_FALSE(targets.empty()) << number;
    for (const auto& target : targets) {
      ASSERT_TRUE(target) << number;
      SCOPED_TRACE(Format("stage {0}, target {1}", number, target->ID));
      EXPECT_GE(target->PosZ, 22);
      EXPECT_LE(target->PosZ, 80);
      // The lane widens with distance: at 70 a target may be less than 10 to either side and less
      // than 14 high.
      EXPECT_LT(std::abs(target->PosX), target->PosZ / 7);
      EXPECT_LT(target->PosY, 4 + target->PosZ / 7);
    }
  }
}

TEST_F(SagaStagesTest, NoTwoNeighboursPlayAlike) {
  for (int number = 2; number <= kStages; ++number) {
    const auto before = TableManager::GetData<TableHeader_ChallengeSagaData>(number - 1);
    const auto stage = TableManager::GetData<TableHeader_ChallengeSagaData>(number);
    ASSERT_TRUE(before && stage);
    EXPECT_NE(PlayOf(*before), PlayOf(*stage)) << number - 1 << " and " << number;
  }
}

}  // namespace
