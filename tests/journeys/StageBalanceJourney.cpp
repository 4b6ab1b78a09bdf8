#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <numbers>

#include "base/SeededRandom.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Time.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "play/match/InGameManager.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/Shooter.h"
#include "play/shooting/ShotSolver.h"
#include "support/game/ArcheryDriver.h"

namespace {

using CommonDefines::ScoreGrade;

constexpr float kBeginnersRange = 30;  // where a beginner's spread is as given
constexpr size_t kReactionFrames = Time::kStepsPerSecond / 6;
constexpr int kLongestHold = 8 * Time::kStepsPerSecond;

// Plays a saga stage through as a player would: it picks what to shoot from the field and steers by touch alone.
class StageBot : public ArcheryDriver {
 protected:
  struct Outcome {
    ScoreGrade grade = ScoreGrade::None;
    int points = 0;
  };

  // `error` is the spread of a beginner's aim at 30 units, where a ring is 0.2 wide; 0 shoots like an expert.
  Outcome PlayStage(int stage, float error, uint64_t seed) {
    SeededRandom hand(seed);
    JumpIntoStage(stage);
    EXPECT_TRUE(WaitForOwnTurn(30)) << stage;
    const auto isOver = [] {
      const InGameManager* match = InGameManager::Instance_noneCreate();
      return !match || match->GetState() >= InGameManager::GameState::PlayEnd;
    };
    for (const float end = Time::UnscaledNow() + 400; !isOver() && !HasFailure(); Step()) {
      if (Time::UnscaledNow() > end) {
        ADD_FAILURE() << "stage " << stage << " never ended";
        break;
      }
      if (IsOwnTurn()) TakeAShot(error, hand);
    }
    const InGameManager& match = InGameManager::Required();
    return {static_cast<ScoreGrade>(match.GetGameResult()), match.GetGamePoint()};
  }

 private:
  static int Best(const TargetObject& target) {
    int low = 0;
    int high = 0;
    target.GetScoreRange(low, high);
    return high;
  }

  struct ShotForeseen {
    int points = 0;          // of every ring that it passes on its way
    bool isBlocked = false;  // by a trap
  };

  static ShotForeseen Foresee() {
    const std::shared_ptr<ShootData> shot = Archer().Solver().AimedShot(Archer().Sight());
    ShotForeseen foreseen;
    for (const ShootResult& hit : shot->listResults) {
      const TargetObject* target = FieldManager::Required().FindObject(hit.id);
      if (!target) continue;
      foreseen.points += target->GetScore(hit.hitScoreIndex);
      foreseen.isBlocked |= !target->CheckTeam(UserManager::LocalPlayer()->TeamIndex);
    }
    return foreseen;
  }

  // A beginner follows a mover a moment late.
  static Mark BehindThe(Mark mark) {
    auto seen = std::make_shared<std::deque<Vec3>>();
    return [mark, seen] {
      seen->push_back(mark());
      if (seen->size() > kReactionFrames) seen->pop_front();
      return seen->front();
    };
  }

  // A ring that arrows fly through only adds to the target behind it.
  static bool IsRing(const TargetObject& target) { return !target.IsStopArrowMoving() && target.GetTotalLife() == 0; }

  // The standing target worth most, the nearer of two alike; a beginner takes the nearest.
  static TargetObject* Choice(bool isBeginner = false) {
    const int team = UserManager::LocalPlayer()->TeamIndex;
    TargetObject* choice = nullptr;
    for (const auto& target : FieldManager::Required().Targets()) {
      if (!target->IsActivated() || !target->CheckTeam(team) || IsRing(*target)) continue;
      if (isBeginner) {
        if (!choice || target->GetOriginPosZ() < choice->GetOriginPosZ()) choice = target.get();
      } else if (!choice || Best(*target) > Best(*choice) ||
                 (Best(*target) == Best(*choice) && target->GetOriginPosZ() < choice->GetOriginPosZ())) {
        choice = target.get();
      }
    }
    return choice;
  }

  void TakeAShot(float error, SeededRandom& hand) {
    const bool isBeginner = error > 0;
    TargetObject* target = Choice(isBeginner);
    if (!target) {
      // With nothing left standing an arrow is only spent, once nothing has come back for a while.
      if (RunUntil([] { return Choice() != nullptr || !IsOwnTurn(); }, 10)) return;
      Draw();
      Loose();
      return;
    }
    const int wanted = Best(*target);
    Mark mark = CentreOf(*target);
    Wind wind = Wind::AllowedFor;
    if (isBeginner) {
      // A normal spread that grows with the distance, drawn from two uniform numbers.
      const float angle = hand.Range(0.f, 2 * std::numbers::pi_v<float>);
      const float spread = error * target->GetOriginPosZ() / kBeginnersRange;
      const float radius = spread * std::sqrt(-2 * std::log(std::max(hand.Value(), 1e-6f)));
      mark = BehindThe(CentreOf(*target, Vec2(std::cos(angle), std::sin(angle)) * radius));
      // Half the time the wind is forgotten.
      if (hand.Value() < 0.5f) wind = Wind::Ignored;
    }
    Draw();
    // An expert follows the mark until the arrow would take the best ring; anyone holds while a shield is in the way.
    for (int frame = 0; frame < kLongestHold && IsOwnTurn() && Archer().IsAiming(); ++frame) {
      AimAt(mark, wind);
      const ShotForeseen shot = Foresee();
      if (isBeginner ? !shot.isBlocked || frame > kLongestHold / 2 : shot.points >= wanted) break;
      Step();
    }
    Loose();
  }
};

// Percent of a beginner's tries that win bronze, for each ten stages: docs/stages.md shows the curve.
constexpr std::array kBronzeCurve{90, 88, 79, 71, 68, 63, 56, 56, 46, 40};
static_assert(std::ranges::is_sorted(kBronzeCurve, std::greater()));
constexpr float kBeginnersSpread = 0.5f;
constexpr int kTries = 10;

class StageBalanceJourney : public StageBot, public testing::WithParamInterface<int> {};

TEST_P(StageBalanceJourney, AnExpertWinsGold) {
  const int stage = GetParam();
  StartOffline();
  const Outcome outcome = PlayStage(stage, 0, stage);
  EXPECT_EQ(outcome.grade, ScoreGrade::Gold) << "stage " << stage << ": " << outcome.points << " points";
}

INSTANTIATE_TEST_SUITE_P(Saga, StageBalanceJourney, testing::Range(1, 101));

class BeginnersBalanceJourney : public StageBot, public testing::WithParamInterface<int> {};

TEST_P(BeginnersBalanceJourney, WinBronzeLessAndLessOften) {
  const int tens = GetParam();
  int bronzes = 0;
  for (int stage = tens * 10 + 1; stage <= tens * 10 + 10; ++stage) {
    for (int seed = 1; seed <= kTries; ++seed) {
      Restart();
      StartOffline();
      bronzes += PlayStage(stage, kBeginnersSpread, seed).grade >= ScoreGrade::Bronze;
    }
  }
  EXPECT_NEAR(bronzes, kBronzeCurve.at(tens), 5) << "stages " << tens * 10 + 1 << " to " << tens * 10 + 10;
  if (tens == 0) {
    EXPECT_GE(bronzes, 90) << "a beginner wins bronze nine times in ten at first";
  }
}

INSTANTIATE_TEST_SUITE_P(Saga, BeginnersBalanceJourney, testing::Range(0, 10));

}  // namespace
