/*
 * Opens the versus carousels with the shipped stage tables and compares their lists, cards and
 * fields with those tables. The fixture signs in and opens the locked rules; its helpers then open
 * a carousel from the lobby, bring each card to the middle and read its front and back. A second
 * fixture, built on the first, plays one venue per parameter from a hand-written list. A separate
 * test holds that list against the tables, so a venue added to or removed from them without a
 * matching change in the list makes it fail.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/Format.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "lobby/versus/PanelPvPSelect.h"
#include "lobby/versus/UIObjectPvPStageItem.h"
#include "play/field/FieldManager.h"
#include "support/core/TestTables.h"
#include "support/game/VersusDriver.h"

// The venues as the game ships them: what each rule's carousel lists, what its cards say, and that every venue's
// field comes up for play.
namespace {

using CommonDefines::GameMode;
using testing::ElementsAre;

class ShippedVenuesTest : public VersusDriver {
 protected:
  void SetUp() override {
    SignInAndReachLobby();
    // The shipped tables keep rush and bingo out of reach; this server's level opens them.
    TestTables::Set({TableHeader_ModeUnlockLevel_New2{.ID = 1, .GameMode = Enum_GameMode_Type::Rush, .LV = 10},
                     TableHeader_ModeUnlockLevel_New2{.ID = 2, .GameMode = Enum_GameMode_Type::Bingo, .LV = 20}});
  }

  // The result is dereferenced at once, so the panel has to exist already; OpenCarousel waits for
  // it before any use.
  static PanelPvPSelect& StageSelect() { return *PopupUI::Instance().GetPanel<PanelPvPSelect>("PanelPVPStageSelect"); }

  // The rule's carousel, opened from the lobby by touch.
  std::vector<int> OpenCarousel(const char* modeButton) {
    // Starts from the lobby, so a test that opens several carousels has to call BackToLobby in
    // between.
    WaitFor("PanelModeSelect");
    Tap(Format("PanelModeSelect/{0}", modeButton));
    WaitFor("PanelPVPStageSelect");
    Run(0.5f);
    std::vector<int> ids;
    for (const PanelPvPSelect::StageData& row : StageSelect().Rows()) ids.push_back(row.ID);
    return ids;
  }

  void BackToLobby() {
    Tap("PanelPVPStageSelect/ItemBarBottom/btnHome");
    WaitFor("PanelModeSelect");
  }

  // The card in the middle, which every venue of the carousel comes to in turn.
  std::string CentredCard() {
    // Polls until an active slot holds an activated card, since the carousel may still be moving.
    // Returns the slot's path for use in further lookups, or an empty string if no card gets there
    // in time.
    std::string path;
    const bool found = RunUntil([&] {
      for (SceneObject* slot : Shown("PanelPVPStageSelect/wrapContent").Children()) {
        const auto* card = slot->GetComponent<UIObjectPvPStageItem>();
        if (slot->IsActiveSelf() && card && card->IsActivated()) path = "PanelPVPStageSelect/wrapContent/" + slot->name;
      }
      return !path.empty();
    });
    return found ? path : "";
  }

  // Each card of the carousel, from left to right: its fees and what it says about its venue.
  void ExpectEveryCardFilled() {
    // The rows are copied, so the list being walked stays the same while the carousel moves.
    const std::vector<PanelPvPSelect::StageData> rows = StageSelect().Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      StageSelect().SetItemCenter(i);
      // Gives the carousel time to move on; otherwise the previous card could still be the
      // activated one, and the ID check below would fail.
      Run(0.6f);
      const std::string card = CentredCard();
      // A failed ASSERT leaves only this helper, so the calling test goes on to its next carousel.
      ASSERT_FALSE(card.empty()) << rows[i].ID;
      const UIObjectPvPStageItem& item = *Shown(card).GetComponent<UIObjectPvPStageItem>();
      EXPECT_EQ(item.GetID(), rows[i].ID);
      EXPECT_EQ(TextOf(card + "/labelEntryFee"), Format("{0:n0}", rows[i].totalFee)) << rows[i].ID;
      // The prize is twice the full fee: a venue that costs 1,200 has to promise 2,400.
      EXPECT_EQ(TextOf(card + "/labelPrize"), Format("{0:n0}", 2 * rows[i].totalFee)) << rows[i].ID;
      // Its own landscape and target, in place of the layout's stand-in.
      for (const char* picture : {"/objEmblem/bg", "/objEmblem/icon"}) {
        EXPECT_NE(Shown(card + picture).GetComponent<Picture>()->GetTexture(), nullptr) << rows[i].ID << picture;
      }
      // The back, which tells about the venue, is filled with the front.
      const auto display = TableManager::GetData<TableHeader_PvPStageDisplayData>(DisplayOf(rows[i]));
      ASSERT_NE(display, nullptr) << rows[i].ID;
      // The comparison below takes its expected text from the same key, so by itself it would not
      // show that the key has a text. This check does.
      EXPECT_TRUE(Localization::Has(display->StageDisplayName) && Localization::Has(display->Desc1)) << rows[i].ID;
      EXPECT_EQ(HiddenText(card, "labelDesc"), Localization::Get(display->Desc1)) << rows[i].ID;
      if (IsShown(card + "/objRandomStage")) {
        const std::string label = TextOf(card + "/labelRandomInfo");
        // A label that begins with "Venue_" is a raw key such as Venue_10_Desc that was never
        // turned into text.
        EXPECT_FALSE(label.empty() || label.starts_with("Venue_")) << rows[i].ID << ": " << label;
        TakePicture(Format("ShippedVenue{0}", rows[i].ID));
      }
    }
  }

  std::string HiddenText(const std::string& card, std::string_view label) const {
    // The back of the card is hidden while the front shows, so inactive labels have to be searched
    // too.
    for (const Label* each : Shown(card).GetComponentsInChildren<Label>(Include::Inactive)) {
      if (each->Node().name == label) return each->GetText();
    }
    // A text no venue uses, so a missing label shows up in the failure message as what it is.
    return "(no label)";
  }

  // Bingo and random rows are asked before the plain stage. A row with none of the three gives 0,
  // and the caller's check for a missing display row then reports the venue.
  static int DisplayOf(const PanelPvPSelect::StageData& row) {
    if (row.tableBingoStageData) return row.tableBingoStageData->DisplayDataID;
    if (row.tableRandomStageData) return row.tableRandomStageData->DisplayDataID;
    return row.tablePvPStageInfo ? row.tablePvPStageInfo->DisplayDataID : 0;
  }

  static std::vector<int> FeesOf(const std::vector<PanelPvPSelect::StageData>& rows) {
    std::vector<int> fees;
    for (const auto& row : rows) fees.push_back(row.totalFee);
    return fees;
  }
};

TEST_F(ShippedVenuesTest, EachRuleListsItsVenuesFromTheCheapestToTheDearest) {
  // The order follows the fee and not the ID, which is why the random venues 101 and 102 stand
  // among the plain ones.
  EXPECT_THAT(OpenCarousel("btnClassicPlay"), ElementsAre(1, 2, 101, 3, 4, 5, 6, 7, 102, 8, 9, 10));
  EXPECT_TRUE(std::ranges::is_sorted(FeesOf(StageSelect().Rows())));
  TakePicture("ShippedVenues");
  ExpectEveryCardFilled();
  BackToLobby();

  EXPECT_THAT(OpenCarousel("btnRush"), ElementsAre(11, 12, 103, 13, 14, 15));
  EXPECT_TRUE(std::ranges::is_sorted(FeesOf(StageSelect().Rows())));
  ExpectEveryCardFilled();
  BackToLobby();

  EXPECT_THAT(OpenCarousel("btnBingo"), ElementsAre(201, 202));
  ExpectEveryCardFilled();
}

TEST_F(ShippedVenuesTest, AVenueCardTellsAboutItsVenueOnItsBack) {
  // Must be set before the carousel opens, because it decides that venue 10 is the card in the
  // middle, whose text is expected below.
  TestTables::SetConfig("TutorialPvPID", 10);
  OpenCarousel("btnClassicPlay");
  const std::string card = CentredCard();
  Tap(card + "/btnDetail");
  Run(0.5f);
  EXPECT_EQ(TextOf(card + "/labelDesc"), Localization::Get("Venue_10_Desc"));
  EXPECT_EQ(TextOf(card + "/labelRentalFeeInfo"), "20% of the entry is the bow rental.");
  TakePicture("ShippedVenueBack");
}

// Every venue, with each of its fields, into play against the scripted server.
struct Venue {
  GameMode mode;
  int stage;
  int preset = 0;  // the field of a random or bingo venue
};

constexpr GameMode kClassicRule = GameMode::PvP_Match;
constexpr GameMode kRushRule = GameMode::PvP_ShootingRace;
constexpr GameMode kBingoRule = GameMode::PvP_Bingo;
// One entry per venue and field: a plain stage appears once with preset 0, a random or bingo venue
// once for each preset of its group.
const Venue kVenues[] = {
    {kClassicRule, 1},       {kClassicRule, 2},       {kClassicRule, 3},       {kClassicRule, 4},
    {kClassicRule, 5},       {kClassicRule, 6},       {kClassicRule, 7},       {kClassicRule, 8},
    {kClassicRule, 9},       {kClassicRule, 10},      {kRushRule, 11},         {kRushRule, 12},
    {kRushRule, 13},         {kRushRule, 14},         {kRushRule, 15},         {kClassicRule, 101, 1},
    {kClassicRule, 101, 2},  {kClassicRule, 101, 3},  {kClassicRule, 101, 4},  {kClassicRule, 101, 5},
    {kClassicRule, 102, 9},  {kClassicRule, 102, 10}, {kClassicRule, 102, 11}, {kClassicRule, 102, 12},
    {kClassicRule, 102, 13}, {kRushRule, 103, 6},     {kRushRule, 103, 7},     {kRushRule, 103, 8},
    {kBingoRule, 201, 1},    {kBingoRule, 202, 1}};

TEST_F(ShippedVenuesTest, TheVenuesPlayedBelowAreAllThatShip) {
  std::set<std::pair<int, int>> shipped;
  // Plain stages have no preset and are entered with 0, matching the default in Venue.
  for (const auto& stage : TableManager::GetRows<TableHeader_PvPStageInfo_New3>()) shipped.emplace(stage->ID, 0);
  for (const auto& stage : TableManager::GetRows<TableHeader_RandomStageData>()) {
    for (const auto& preset : TableManager::GetRows<TableHeader_RandomStagePreset>()) {
      // A venue and its fields are joined by group, so venue 101 yields the pairs (101, 1) to
      // (101, 5).
      if (preset->GroupID == stage->GroupID) shipped.emplace(stage->ID, preset->ID);
    }
  }
  for (const auto& stage : TableManager::GetRows<TableHeader_BingoStageData>()) {
    for (const auto& preset : TableManager::GetRows<TableHeader_BingoStagePreset>()) {
      if (preset->GroupID == stage->GroupID) shipped.emplace(stage->ID, preset->ID);
    }
  }
  std::set<std::pair<int, int>> played;
  for (const Venue& venue : kVenues) played.emplace(venue.stage, venue.preset);
  // Comparing whole sets catches both a shipped venue that is not played and a listed one that no
  // longer ships.
  EXPECT_EQ(played, shipped);
}

// Inherits the sign-in and the unlocked modes, so rush and bingo venues can be entered as well.
class ShippedVenuePlayTest : public ShippedVenuesTest, public testing::WithParamInterface<Venue> {};

TEST_P(ShippedVenuePlayTest, ComesUpOnItsFieldReadyForTheFirstArrow) {
  const auto [mode, stage, preset] = GetParam();
  // The server has to know the field before the match starts, so this comes ahead of Play.
  server->presetId = preset;
  Play(mode, stage);
  const FieldManager* field = FieldManager::Instance_noneCreate();
  ASSERT_NE(field, nullptr);
  EXPECT_NE(field->GetActivatedObject(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedVenuePlayTest, testing::ValuesIn(kVenues),
                         [](const testing::TestParamInfo<Venue>& info) {
                           // Test names must be unique and may hold only letters and digits here;
                           // stage and preset together provide that, as in Stage101Field3 or
                           // Stage1Field0.
                           return Format("Stage{0}Field{1}", info.param.stage, info.param.preset);
                         });

}  // namespace
