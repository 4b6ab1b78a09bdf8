/*
 * Checks the wheels from three sides: the shipped rows they are built from, the angles at which
 * prizes stand on the gold board, and the chase of lights on the cash board. The board tests spawn
 * a wheel, lay out its prizes with SetPieceItems, place the won one with SetRewardPiece where a
 * spin is meant, and read who stands where through AngleOf. In that frame the pointer's window
 * reaches up to 36 degrees, and two neighbours are expected on either side of it.
 */
#include <cmath>
#include <map>
#include <set>

#include "base/Random.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/UIObjectRouletteMode.h"
#include "economy/roulette/UIObjectRoulettePiece.h"
#include "economy/roulette/UIObjectRoulettePieceCash.h"
#include "economy/roulette/UIObjectRoulettePieceItem.h"
#include "economy/roulette/UIObjectRoulettePieceItemCash.h"
#include "engine/animation/Animation.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

using enum Enum_RouletteType;

constexpr float kTurn = 360;

class RouletteWheelTest : public GameDriver {
 protected:
  void SetUp() override {
    StartEmpty();
    TestTables::LoadShipped();
  }

  template <class T>
  T& Spawn(const char* xml, const char* child) {
    // The child must exist below the wrapped xml and carry a T, for both lookups are dereferenced
    // at once.
    SceneObject& root = Driver::Spawn(Format("<UIRoot>{0}</UIRoot>", xml));
    return *root.FindDescendant(child)->GetComponent<T>();
  }

  // The angle of a piece on the board, with the board at `board` degrees, in [0, 360).
  static float AngleOf(const UIObjectRoulettePieceItem& piece, float board) {
    // The remainder of fmod keeps the sign of its dividend, so two turns are added first: a piece
    // at -30 on a board at 0 gives 690 and then 330.
    const float angle = std::fmod(piece.Node().LocalEulerAngles().z + board + 2 * kTurn, kTurn);
    return angle;
  }
};

TEST_F(RouletteWheelTest, TheShippedWheelsKeepTheirRules) {
  std::set<int> orders;
  int tabs = 0;
  for (const auto& tab : TableManager::GetRows<TableHeader_RouletteArray_New>()) {
    // Rows that are not displayed neither count as tabs nor take up an order.
    if (tab->DisplayOption != 1) continue;
    ++tabs;
    EXPECT_TRUE(orders.insert(tab->Order).second) << "order " << tab->Order << " twice";
    const auto wheel = TableManager::GetData<TableHeader_Roulette_New>(tab->RouletteID);
    ASSERT_TRUE(wheel) << tab->ID;
    // The comparison binds both ways: the free wheel must stand at 1, and no other wheel may.
    EXPECT_EQ(wheel->RouletteType == FreeRoulette, tab->Order == 1) << "position 1 is the free wheel's";
  }
  EXPECT_GE(tabs, 2);
  EXPECT_LE(tabs, 4);

  for (const Enum_RouletteType kind : {FreeRoulette, PremiumRoulette, LuxuryRoulette, CashRoulette}) {
    SCOPED_TRACE(EnumName(kind));
    const auto wheel = RouletteRows::FirstOf(kind);
    ASSERT_TRUE(wheel);
    const auto pieces = RouletteRows::PiecesOf(*wheel);
    ASSERT_EQ(pieces.size(), 10u);
    std::set<int> rewards;
    bool hasCandidate = false;
    for (const auto& piece : pieces) {
      EXPECT_TRUE(RouletteRows::RewardOf(*piece)) << piece->ID;
      rewards.insert(piece->RewardID);
      hasCandidate = hasCandidate || piece->DisplayPriority >= 2;
    }
    // Five different rewards are what a full view needs: one under the pointer and four beside it
    // that differ from it and from each other.
    EXPECT_GE(rewards.size(), 5u);
    EXPECT_TRUE(hasCandidate);
    if (kind == CashRoulette) {
      // With ten pieces, ten different rewards mean that none repeats, so a won prize points to
      // exactly one lamp.
      EXPECT_EQ(rewards.size(), 10u) << "every prize has a lamp to stop on";
    }
  }
}

TEST_F(RouletteWheelTest, PiecesStandOffTheSectorEdgesAndBothClipsEndAWholeNumberOfPiecesOn) {
  auto& board = Spawn<UIObjectRoulettePiece>("<RouletteWheelGold/>", "objRoulette");
  ASSERT_EQ(board.Pieces().size(), 10u);
  for (size_t k = 0; k < board.Pieces().size(); ++k) {
    const float angle = AngleOf(*board.Pieces()[k], 0);
    // Piece 0 stands at 6 degrees and piece 9 at 330. Modulo 18 each of them gives 6, which keeps
    // them off the multiples of 18 where the windows end: 36, 108, 270, 288 and 342.
    EXPECT_NEAR(angle, 6 + 36 * k, 0.01f);
    EXPECT_GT(std::fmod(angle, 18.0f), 1) << "never on an edge of a window";
  }
  Animation& turntable = *board.Node().FindDescendant("turntable")->GetComponent<Animation>();
  for (const char* clip : UIObjectRouletteMode::ANI_NAME_BOARD) {
    // Both clips are measured from a turntable at zero, so the angle left by the first cannot leak
    // into the second.
    turntable.Node().SetLocalEulerAngles({});
    turntable.Play(clip);
    Run(turntable.State(clip)->Length() + 0.1f);
    const float end = std::fmod(turntable.Node().LocalEulerAngles().z + 2 * kTurn, kTurn);
    // The end angle is reduced to one turn, so kSpinTurn has to lie within [0, 360) itself for the
    // two to meet.
    EXPECT_NEAR(end, UIObjectRoulettePiece::kSpinTurn, 0.05f) << clip;
  }
}

TEST_F(RouletteWheelTest, APreferredPieceTakesThePointerAndFourOtherPrizesStandBesideIt) {
  auto& board = Spawn<UIObjectRoulettePiece>("<RouletteWheelGold/>", "objRoulette");
  const auto wheel = RouletteRows::FirstOf(PremiumRoulette);
  // Twenty layouts are checked, so that a single one which meets the rules by luck does not carry
  // the test.
  for (int round = 0; round < 20; ++round) {
    board.SetPieceItems(*wheel, 0);
    std::set<int> beside;
    for (const auto& piece : board.Pieces()) {
      const float a = AngleOf(*piece, 0);
      // Only the piece at 6 degrees passes this bound.
      if (a <= 36) {
        EXPECT_EQ(piece->Shown()->DisplayPriority, 3) << "the one preferred piece";
      }
      // The first range holds the pieces at 42 and 78, the second those at 294 and 330; the one at
      // 258 falls short of it. A set keeps equal rewards once, so a size of four also proves that
      // no prize repeats.
      if ((a > 36 && a <= 108) || (a > 270 && a <= 342)) beside.insert(piece->Shown()->RewardID);
    }
    EXPECT_EQ(beside.size(), 4u) << "the window up to 342 holds two pieces, not three";
    EXPECT_FALSE(beside.contains(216)) << "the pointer's prize is not repeated beside it";
  }

  // Pieces on the multiples of 18 put one at 270: it lies outside the window, which ends at 342 and is open below.
  for (size_t k = 0; k < board.Pieces().size(); ++k)
    board.Pieces()[k]->Node().SetLocalEulerAngles({0, 0, 18 + 36.0f * k});
  board.SetPieceItems(*wheel, 0);
  // The pieces now stand at 54, 90, 306 and 342 inside the ranges. The multiset counts them one by
  // one, and the set made from it below shows that their rewards differ.
  std::multiset<int> beside;
  for (const auto& piece : board.Pieces()) {
    const float a = AngleOf(*piece, 0);
    if ((a > 36 && a <= 108) || (a > 270 && a <= 342)) beside.insert(piece->Shown()->RewardID);
  }
  EXPECT_EQ(beside.size(), 4u);
  EXPECT_EQ(std::set<int>(beside.begin(), beside.end()).size(), 4u);
}

TEST_F(RouletteWheelTest, TheWonPrizeStopsUnderThePointerFromAnyBoardAngle) {
  auto& board = Spawn<UIObjectRoulettePiece>("<RouletteWheelGold/>", "objRoulette");
  const auto wheel = RouletteRows::FirstOf(PremiumRoulette);
  // Three of the starts are multiples of the 36 degree step between pieces; 150 is not, so the
  // pieces there end at other offsets within the windows.
  for (const float start : {0.0f, 150.0f, 216.0f, 324.0f}) {
    board.SetPieceItems(*wheel, start);
    // The prize is placed before the spin on the piece that the spin will bring to the pointer, so
    // the start angle goes in here while the checks below read the board at its end angle.
    board.SetRewardPiece(213, start);
    const float end = std::fmod(start + UIObjectRoulettePiece::kSpinTurn, kTurn);
    std::set<int> beside;
    for (const auto& piece : board.Pieces()) {
      const float a = AngleOf(*piece, end);
      if (a > 0 && a <= 36) {
        EXPECT_EQ(piece->Shown()->RewardID, 213) << start;
      }
      if ((a > 36 && a <= 108) || a > 288) beside.insert(piece->Shown()->RewardID);
    }
    EXPECT_EQ(beside.size(), 4u) << start;
    EXPECT_FALSE(beside.contains(213)) << start;
  }
}

TEST_F(RouletteWheelTest, ABoardWithTooFewPrizesStillFindsNeighbours) {
  TestTables::Put(TableHeader_Reward{.ID = 990, .Chip = 10});
  TestTables::Put(TableHeader_Reward{.ID = 991, .Chip = 20});
  // Four pieces share two rewards: 990 and 992 give reward 990, 991 and 993 give 991. Four
  // different neighbours cannot be had from these, yet the search must end and fill all four
  // places.
  for (int id = 990; id < 994; ++id) {
    TestTables::Put(TableHeader_RoulettePannel{.ID = id, .RewardID = id % 2 == 0 ? 990 : 991, .DisplayPriority = 2});
  }
  const TableHeader_Roulette_New poor{.ID = 99, .RouletteType = PremiumRoulette, .PannelIDs = "990,991,992,993"};
  auto& board = Spawn<UIObjectRoulettePiece>("<RouletteWheelGold/>", "objRoulette");
  board.SetPieceItems(poor, 0);
  EXPECT_EQ(board.Neighbours().size(), 4u);
  board.SetRewardPiece(990, 0);
  EXPECT_EQ(board.Neighbours().size(), 4u);

  const TableHeader_Roulette_New none{.ID = 98, .RouletteType = PremiumRoulette, .PannelIDs = ""};
  board.SetPieceItems(none, 0);
  EXPECT_EQ(board.Neighbours().size(), 4u);
}

TEST_F(RouletteWheelTest, TheLightRunsAtLeastFourSecondsAndStopsOnThePrizeOrAtLastAnywhere) {
  auto& lamps = Spawn<UIObjectRoulettePieceCash>("<RouletteWheelCash/>", "board");
  const auto wheel = RouletteRows::FirstOf(CashRoulette);
  for (int round = 0; round < 5; ++round) {
    lamps.SetPieceItems(*wheel);
    // The last of the ten lamps must hold the last piece's reward however often the board is
    // filled.
    EXPECT_EQ(lamps.Lamps()[9]->RewardId(), RouletteRows::PiecesOf(*wheel).back()->RewardID);
  }

  bool isStopped = false;
  float stoppedAt = 0;
  float elapsed = 0;
  // Spins towards one reward in steps of 0.1 seconds and gives up after 20, so a chase that does
  // not end fails the test rather than hanging it. The callback runs inside a step, before elapsed
  // grows, so stoppedAt is the time at which that step began. The flags live outside the lambda
  // because the callback writes to them after PlaySpin has returned.
  const auto play = [&](int reward) {
    isStopped = false;
    elapsed = 0;
    lamps.SetData(reward);
    lamps.PlaySpin([&] {
      isStopped = true;
      stoppedAt = elapsed;
    });
    for (; elapsed < 20 && !isStopped; elapsed += 0.1f) Run(0.1f);
  };
  play(234);
  ASSERT_TRUE(isStopped);
  EXPECT_GE(stoppedAt, UIObjectRoulettePieceCash::kSpinTime);
  // The lamps that the light has passed get half a second to go out before the glowing ones are
  // counted.
  Run(0.5f);
  int glowing = 0;
  for (const auto& lamp : lamps.Lamps()) {
    if (!lamp->IsGlowing()) continue;
    EXPECT_EQ(lamp->RewardId(), 234);
    ++glowing;
  }
  EXPECT_EQ(glowing, 1);

  play(12345);  // no lamp holds it
  // play has set the flag back to false, so a true here belongs to this second spin.
  EXPECT_TRUE(isStopped) << "the chase ends on any board";
}

}  // namespace
