/*
 * Draws many emoticons and delays from the AI manager and checks the range of what comes out.
 * Answers gathers the distinct results of one situation, so a test can compare the whole set with
 * what is allowed.
 */
#include "play/match/AIManager.h"

#include <gmock/gmock.h>

#include <set>

#include "core/account/UserManager.h"
#include "support/core/TestTables.h"
#include "support/engine/Driver.h"

namespace {

using enum AIManager::AI_EMOTICON_TYPE;
using testing::ElementsAre;
using AIManagerTest = Driver;

std::set<int> Answers(AIManager::AI_EMOTICON_TYPE situation) {
  std::set<int> answers;
  // With 300 draws it is practically impossible for one of three emoticons to be missing by
  // chance.
  for (int draw = 0; draw < 300; ++draw) answers.insert(AIManager::Instance().GetEmoticon(situation));
  return answers;
}

TEST_F(AIManagerTest, ReactsAtItsRateWithTheSituationsEmoticonsUnlessSilenced) {
  TestTables::LoadShipped();
  // The two ends of the rate: at 99 no draw goes without a reaction, at -1 none has one.
  TestTables::SetConfig("SetEndPlayerRate", 99);
  TestTables::SetConfig("SetEendAIRate", -1);

  EXPECT_THAT(Answers(SET_END_PLAYER), ElementsAre(1, 3, 4));  // angry, crying, frightened
  EXPECT_THAT(Answers(SET_END_AI), ElementsAre(AIManager::kNoReaction));
  EXPECT_THAT(Answers(NONE), ElementsAre(AIManager::kNoReaction));
  EXPECT_THAT(Answers(static_cast<AIManager::AI_EMOTICON_TYPE>(11)), ElementsAre(AIManager::kNoReaction));
  // Set last, because it silences the situation that had to answer above.
  UserManager::Instance().IsBlockedEmoticon = true;
  EXPECT_THAT(Answers(SET_END_PLAYER), ElementsAre(AIManager::kNoReaction));
}

TEST_F(AIManagerTest, WaitsOneToThreeSecondsBeforeItReacts) {
  TestTables::LoadShipped();
  for (int draw = 0; draw < 300; ++draw) {
    const float delay = AIManager::Instance().GetDelayTime();
    ASSERT_GE(delay, 1);
    ASSERT_LE(delay, 3);
  }
}

}  // namespace
