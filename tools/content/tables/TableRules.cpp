/*
 * Checks the game's tables for broken references and for values that contradict each other, and
 * returns the faults as text. CheckTableRules passes one TableCheck through a function for each
 * area, and they all add to its list. A fault does not stop the rest, so code that follows a
 * reference must cope with a missing row. The order of the calls decides only the order of the
 * messages.
 */
#include "content/tables/TableRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "base/Text.h"
#include "content/tables/TableCheck.h"
#include "core/CommonDefines.h"
#include "core/tables/AllRows.h"

namespace {

using enum TableCheck::Cell;
using Item = TableHeader_ItemBase;
using Product = TableHeader_Store_New4;

constexpr int kBasicArrow = 501;
// These must exist, never wear and need no level; see CheckItems.
constexpr int kBasicItems[] = {1, kBasicArrow, 1001, 1501};
constexpr char kDurationRule[] = "a duration needs its unit letter: d, h, m, w or s";

// The game reads these without asking whether they are there.
constexpr char kRequiredConfig[] =
    "ChallengeSaga_Stamina_Max ChallengeSaga_Stamina_Cycle_Time ChallengeSaga_Stamina_Full_Item_ID Stamina_Cycle_Time "
    "HighWindAIRate HighWindPlayerRate LowWindAIRate LowWindPlayerRate SetEendAIRate SetEndDrawRate SetEndPlayerRate "
    "ResultAI ResultPlayer ReturnEmoticon SelectBingoBoardAmount BingoGuidePopUpOnOff RushCountSoundLevel "
    "BingoGuidePopUpNotiCnt NoRushPlayCount NoRushPlayPopUp_Cycle_Time Challenge_Reset_LimitTime "
    "ChallengeVideoHeartOnOff TimeRaceVideoStaminaOnOff VideoFreeSpinOnOff PrivacyPolicyPopupCountries "
    "PrivacyPolicyPopupVersion ConsentTargetedAdCountries ConsentTargetedInterstitialRemindInterval "
    "ConsentTargetedVideoAdOfferWallRemindInterval IncentiveTargetedAdAppearanceLimit "
    "IncentiveTargetedAdAppearanceSession ConsentTargetedInterstitialAfterNo ConsentTargetedVideoAdOfferWallAfterNo";
// The pieces join into one string, so each but the last needs its closing space, or two names
// would run together.
constexpr char kDurationConfig[] =
    "ChallengeSaga_Stamina_Cycle_Time ChallengeSaga_Stamina_Cycle_Time_b Stamina_Cycle_Time UpdateRequestTime "
    "SelectBingoBoardTime NoRushPlayPopUp_Cycle_Time Challenge_Reset_LimitTime NoAdsGuideExposureTime "
    "FriendFloatingPopUp_Duration FriendOnlineFloatingPopUp_Duration FriendOnlineNoti_ResetTime";
// Values of these rows are not checked as numbers.
constexpr char kTextConfig[] =
    "ModeNewTagVer2 ModeNewTagVer2Single FirstPurchaseImgID PrivacyPolicyPopupCountries ConsentTargetedAdCountries "
    "LandingPageURL";
constexpr char kFractionConfig[] = "TutorialWindPower TutorialWindPower2 Sensitivity_Y Sensitivity_Z";

bool IsAmong(const std::string& word, std::string_view words) {
  // Whole words are compared, so a part of a listed name does not match.
  return std::ranges::count(Text::Words(words), word) > 0;
}

// "90m", "2h 30m". A bare number would silently count as nothing.
bool IsDuration(std::string_view text) {
  // "2h 30m" is cut at each unit letter, and what stands before it, first "2" and then " 30", must
  // be a number. "90" has no letter, so it stays as a remainder and fails below.
  for (size_t unit; (unit = text.find_first_of("dhmwsDHMWS")) != std::string_view::npos; text.remove_prefix(unit + 1)) {
    if (!Text::TryParse<double>(text.substr(0, unit))) return false;
  }
  // An empty text passes as well.
  return text.empty();
}

template <class Row>
void ExpectRows(TableCheck& check, std::string_view ids) {
  const TableCheck::Keys keys = check.IdsOf<Row>();
  for (const std::string& id : Text::Words(ids)) {
    // A missing row has no line to blame, so the fault goes to the table's first line.
    check.Expect(Row::kTable, keys.values.contains(id), "the game needs the row " + id);
  }
}

void CheckConfiguration(TableCheck& check) {
  ExpectRows<TableHeader_CommonConfig>(check, kRequiredConfig);
  ExpectRows<TableHeader_ABTest_DefaultDefine>(check, "1 2 3 4 5");

  for (const auto& row : check.Rows<TableHeader_CommonConfig>()) {
    // The lists are tried in this order and the first match decides. A row in none of them must
    // hold a whole number, so a new text or fraction setting has to be added to its list.
    if (IsAmong(row.ID, kDurationConfig)) {
      check.Expect(row, IsDuration(row.Value1), kDurationRule);
    } else if (IsAmong(row.ID, kFractionConfig)) {
      check.Expect(row, Text::TryParse<float>(row.Value1).has_value(), "the value must be a number");
    } else if (!IsAmong(row.ID, kTextConfig)) {
      check.Expect(row, Text::TryParse<int>(row.Value1).has_value(), "the value must be a whole number");
    }
    // These come on top of the checks above, so a reward's id must be a whole number and also
    // exist.
    if (row.ID.starts_with("RewardFor")) check.Refers(row, row.Value1, check.IdsOf<TableHeader_Reward>());
    if (row.ID.starts_with("ShopDefaultSelected")) check.Refers(row, row.Value1, check.IdsOf<Item>(), Optional);
    // Optional, so that 0 can stand for no product.
    if (IsAmong(row.ID, "ChallengeSaga_Stamina_Full_Item_ID TimeRaceResetStoreId")) {
      check.Refers(row, row.Value1, check.IdsOf<Product>(), Optional);
    }
    // Its pick goes by the player's level, which the account never raises.
    if (row.ID == "CustomizedShopLineUp") check.Expect(row, row.Value1 == "0", "the level-based line-up must be 0");
  }
}

void CheckFields(TableCheck& check) {
  using Field = TableHeader_FieldData;
  using Target = TableHeader_TargetData;
  // The references run from a field to its round factors, on to target groups, targets and score
  // areas. ArrowScores walks the same path. Groups share a GroupID over several rows, which is why
  // they need GroupsOf rather than IdsOf.
  check.Refers(&Field::RoundFactorGroupID, check.GroupsOf<TableHeader_RoundFactorGroup>());
  check.Refers(&Field::FieldShapeID, check.IdsOf<TableHeader_FieldShapeData>());
  check.Refers(&Field::VisibleConsumableItemIDs, check.IdsOf<Product>(), List);
  check.Refers(&Field::VisibleConsumableItemIDsSUB, check.IdsOf<Product>(), List);
  check.Refers(&TableHeader_RoundFactorGroup::TargetGroupID, check.GroupsOf<TableHeader_TargetGroup>(), List);
  check.Refers(&TableHeader_TargetGroup::TargetID, check.IdsOf<Target>());
  check.Refers(&Target::ShapeID, check.IdsOf<TableHeader_TargetShapeData>());
  check.Refers(&Target::TargetEffectID, check.IdsOf<TableHeader_TargetEffectData>(), Optional);
  check.Refers(&Target::TargetScoreAreaGroupID, check.GroupsOf<TableHeader_TargetScoreAreaGroup>());

  for (const auto& target : check.Rows<Target>()) {
    // This looks for the character, not the number: "0" alone passes, but "1,10" fails for the 0
    // in its 10.
    check.Expect(target, target.SpecialScoreIndex == "0" || !Text::Contains(target.SpecialScoreIndex, "0"),
                 "a 0 anywhere in SpecialScoreIndex means no X10 ring: number the rings from the centre");
  }
  for (const auto& factor : check.Rows<TableHeader_RoundFactorGroup>()) {
    check.Expect(factor, factor.WindRate >= 0 && factor.WindRate <= 100, "WindRate is a percentage");
    check.Expect(factor, factor.MinWindPower <= factor.MaxWindPower, "MinWindPower is above MaxWindPower");
  }
}

template <class Stage>
void CheckSinglePlayerStages(TableCheck& check) {
  std::set<int> groupsWithFirstRound;
  for (const auto& factor : check.Rows<TableHeader_RoundFactorGroup>()) {
    // Only groups with a row for round 1 count here, whatever other rounds they have.
    if (factor.Round == 1) groupsWithFirstRound.insert(factor.GroupID);
  }
  const auto fields = check.Rows<TableHeader_FieldData>();

  check.Refers(&Stage::FieldID, check.IdsOf<TableHeader_FieldData>());
  for (const auto& stage : check.Rows<Stage>()) {
    check.Expect(stage, stage.PreveiwCamera != "none", "a stage needs a PreveiwCamera clip");
    check.Expect(stage, stage.ConstraintValue > 0, "a stage needs time or arrows");
    const auto field = std::ranges::find(fields, stage.FieldID, &TableHeader_FieldData::ID);
    // Refers has already reported the missing field.
    if (field == fields.end()) continue;
    check.Expect(stage,
                 field->FactorApplyType == Enum_RoundFactorType::RoundIndex &&
                     groupsWithFirstRound.contains(field->RoundFactorGroupID),
                 "a single-player field needs the FactorApplyType RoundIndex and a factor row for Round 1");
  }
}

// What one arrow can score on a field: through any of its hoops, then into one target or nothing.
std::set<int> ArrowScores(const TableCheck& check, int fieldId) {
  const auto fields = check.Rows<TableHeader_FieldData>();
  const auto field = std::ranges::find(fields, fieldId, &TableHeader_FieldData::ID);
  // The 0 is a miss. It also keeps the set from ever being empty, which CheckMedalsReachable needs
  // to read its highest score.
  std::set<int> arrow{0};
  if (field == fields.end()) return arrow;
  std::set<int> groups;
  for (const auto& factor : check.Rows<TableHeader_RoundFactorGroup>()) {
    // Rows for every round of the group are taken together, so the result covers all targets the
    // field may show.
    if (factor.GroupID != field->RoundFactorGroupID) continue;
    for (const std::string& group : Text::Split(factor.TargetGroupID, ',')) {
      // Pieces that are no number, such as "none", are left out.
      if (const auto id = Text::TryParse<int>(group)) groups.insert(*id);
    }
  }
  const auto areas = check.Rows<TableHeader_TargetScoreAreaGroup>();
  const auto targets = check.Rows<TableHeader_TargetData>();
  // A vector, not a set, so that two hoops with the same rings both count.
  std::vector<std::set<int>> hoops;
  for (const auto& member : check.Rows<TableHeader_TargetGroup>()) {
    if (!groups.contains(member.GroupID)) continue;
    const auto target = std::ranges::find(targets, member.TargetID, &TableHeader_TargetData::ID);
    if (target == targets.end()) continue;
    std::set<int> rings;
    for (const auto& area : areas) {
      if (area.GroupID == target->TargetScoreAreaGroupID) rings.insert(area.Score);
    }
    // A hoop lets arrows through and has a Life of 0. Any other target ends the flight, so its
    // scores exclude each other.
    const bool isHoop =
        (target->Attrib & static_cast<int>(CommonDefines::TargetAttribs::IsPenetrative)) != 0 && target->Life == 0;
    if (isHoop) {
      hoops.push_back(rings);
    } else {
      arrow.insert(rings.begin(), rings.end());
    }
  }
  for (const std::set<int>& rings : hoops) {
    // Starting from a copy keeps the case where the arrow misses this hoop. Filling a second set
    // stops the same hoop from counting twice. With scores {0, 5}, a hoop worth 1 gives {0, 1, 5,
    // 6}.
    std::set<int> through = arrow;
    for (const int before : arrow) {
      for (const int ring : rings) through.insert(before + ring);
    }
    arrow = std::move(through);
  }
  return arrow;
}

// Each medal must be won by some score that does not already win the next one.
void CheckMedalsReachable(TableCheck& check, const TableCheck::Located<TableHeader_ChallengeSagaData>& stage) {
  const std::array medals{stage.ClearConditionValue1, stage.ClearConditionValue2, stage.ClearConditionValue3};
  const std::set<int> arrow = ArrowScores(check, stage.FieldID);
  // The first sum to reach gold lies below gold plus the best arrow, so higher sums tell nothing
  // new and can be dropped. This also keeps the set small.
  const int ceiling = medals.back() + *arrow.rbegin();
  // A timed stage has no arrow count: as many arrows as it takes.
  const int arrows = stage.ConstraintType == Enum_ConstraintType::Count ? stage.ConstraintValue : ceiling;
  std::set<int> sums{0};
  for (int shot = 0; shot < arrows; ++shot) {
    // The sums after one more arrow. With scores {0, 5}, three arrows and gold at 12, the ceiling
    // is 17 and the sums end as 0, 5, 10 and 15.
    std::set<int> next = sums;
    for (const int sum : sums) {
      for (const int points : arrow) {
        if (sum + points <= ceiling) next.insert(sum + points);
      }
    }
    // An arrow that adds no new sum means later ones cannot either, so long timed stages end
    // early.
    if (next == sums) break;
    sums = std::move(next);
  }
  std::array<int, 3> lowestWin{};
  for (size_t medal = 0; medal < medals.size(); ++medal) {
    const auto win = sums.lower_bound(medals[medal]);
    // The lowest sum that wins this medal, or -1 if none does. With the sums 0, 5, 10 and 15, a
    // medal of 12 is won by 15.
    lowestWin[medal] = win == sums.end() ? -1 : *win;
    check.Expect(stage, win != sums.end(), Format("no score the stage allows reaches the medal of {0}", medals[medal]));
  }
  for (size_t medal = 0; medal + 1 < medals.size(); ++medal) {
    // Two medals with the same lowest winning sum cannot be told apart: 11 and 12 both need 15 in
    // that example. Medals of equal value are allowed, as CheckSaga permits them.
    check.Expect(stage, medals[medal] == medals[medal + 1] || lowestWin[medal] != lowestWin[medal + 1],
                 Format("the medal of {0} is only won by a score that also wins the medal of {1}", medals[medal],
                        medals[medal + 1]));
  }
}

void CheckSaga(TableCheck& check) {
  CheckSinglePlayerStages<TableHeader_ChallengeSagaData>(check);
  check.ExpectIdsFromOne<TableHeader_ChallengeSagaData>();
  for (const auto& stage : check.Rows<TableHeader_ChallengeSagaData>()) {
    // The leading 1 makes bronze at least 1; equal neighbours still count as sorted.
    check.Expect(stage,
                 std::ranges::is_sorted(
                     std::array{1, stage.ClearConditionValue1, stage.ClearConditionValue2, stage.ClearConditionValue3}),
                 "the medals need 0 < bronze <= silver <= gold");
    check.Expect(stage, stage.UnlockLevel <= 1, "an UnlockLevel above 1 is a wall: only the game server raises levels");
    // This runs even when the medals are out of order, so one stage can get faults from both
    // checks.
    CheckMedalsReachable(check, stage);
  }
}

// A turn clock or a set clock: with both, whichever runs out first would decide for the other.
template <class Row>
void ExpectOneClock(TableCheck& check, const TableCheck::Located<Row>& row, int turnTime, int roundTime) {
  // Each comparison counts as 0 or 1, so the sum is 1 when exactly one time is set. Neither clock
  // fails just as both do.
  check.Expect(row, (turnTime != 0) + (roundTime != 0) == 1, "a venue runs one clock: a turn or a round time");
}

template <class Row>
void ExpectRushInOneSet(TableCheck& check, const TableCheck::Located<Row>& row) {
  if (row.TurnType == Enum_TurnType::Concurrent) check.Expect(row, row.SetCount == 1, "a rush is one set");
}

// A player short of chips for a challenge is offered the smallest chip pack that makes up the difference.
int BiggestChipPack(const TableCheck& check) {
  std::set<int> chipItems;
  for (const auto& item : check.Rows<Item>()) {
    if (item.ItemType == Enum_ItemType::Chip) chipItems.insert(item.ID);
  }
  // Without any chip product this stays 0, and then a stage with any fee is a fault.
  int biggest = 0;
  for (const auto& product : check.Rows<Product>()) {
    if (chipItems.contains(product.ItemTableID)) biggest = std::max(biggest, product.Amount);
  }
  return biggest;
}

template <class Stage>
void CheckVersusStages(TableCheck& check, int firstId, int lastId) {
  check.Refers(&Stage::DisplayDataID, check.IdsOf<TableHeader_PvPStageDisplayData>());
  const int biggestPack = BiggestChipPack(check);
  for (const auto& stage : check.Rows<Stage>()) {
    // The three kinds of stage share one range of numbers: CheckVersus gives them 1 to 100, 101 to
    // 200, and 201 upwards.
    check.Expect(stage, firstId <= stage.ID && stage.ID <= lastId, "the ID lies in the range of another kind of stage");
    // Both fees are due together, so one pack must cover their sum.
    const int fee = stage.EntryFee + stage.RentFee;
    check.Expect(stage, fee <= biggestPack, Format("no chip pack covers the fee of {0} chips", fee));
  }
}

template <class Preset>
void CheckPresets(TableCheck& check) {
  for (const auto& preset : check.Rows<Preset>()) {
    // The times are passed as plain numbers because presets and stages spell the column
    // differently.
    ExpectOneClock(check, preset, preset.TurnTimeOutSec, preset.RoundTimeoutSec);
    ExpectRushInOneSet(check, preset);
  }
}

void CheckVersus(TableCheck& check) {
  using Stage = TableHeader_PvPStageInfo_New3;
  CheckVersusStages<Stage>(check, 1, 100);
  CheckVersusStages<TableHeader_RandomStageData>(check, 101, 200);
  CheckVersusStages<TableHeader_BingoStageData>(check, 201, std::numeric_limits<int>::max());
  // Built once and used for three tables, since each call reads the sheet again.
  const TableCheck::Keys fields = check.IdsOf<TableHeader_FieldData>();
  check.Refers(&Stage::FieldDataID, fields);
  check.Refers(&TableHeader_RandomStagePreset::FieldID, fields);
  check.Refers(&TableHeader_BingoStagePreset::FieldID, fields);
  check.Refers(&TableHeader_RandomStageData::GroupID, check.GroupsOf<TableHeader_RandomStagePreset>());
  check.Refers(&TableHeader_BingoStageData::GroupID, check.GroupsOf<TableHeader_BingoStagePreset>());

  for (const auto& stage : check.Rows<Stage>()) {
    ExpectOneClock(check, stage, stage.TurnTimeoutSec, stage.RoundTimeoutSec);
    ExpectRushInOneSet(check, stage);
  }
  CheckPresets<TableHeader_RandomStagePreset>(check);
  CheckPresets<TableHeader_BingoStagePreset>(check);

  // Until the first match is played only this venue starts.
  for (const auto& row : check.Rows<TableHeader_CommonConfig>()) {
    // The loop finds the row by its ID; without such a row these checks do not run, and no fault
    // is added.
    if (row.ID != "TutorialPvPID") continue;
    check.Refers(row, row.Value1, check.IdsOf<Stage>());
    for (const auto& stage : check.Rows<Stage>()) {
      // The rule holds for every stage but the named one, so only that stage can break it.
      check.Expect(row, ToText(stage.ID) != row.Value1 || stage.TurnType != Enum_TurnType::Concurrent,
                   "the first match is a classic one: its stage must be listed among them");
    }
  }
  // The empty type_identity argument tells the lambda which table to read, which spares naming its
  // template parameter in the call.
  const auto offered = [&check]<class Row>(std::type_identity<Row>) {
    return std::ranges::any_of(check.Rows<Row>(), std::identity(), &Row::IsFriendChallenge);
  };
  const bool friendVenue = offered(std::type_identity<Stage>()) ||
                           offered(std::type_identity<TableHeader_RandomStageData>()) ||
                           offered(std::type_identity<TableHeader_BingoStageData>());
  // One open venue in any of the three tables is enough. A fault is booked on the first of them.
  check.Expect(Stage::kTable, friendVenue, "no venue is open to friend challenges");
}

void CheckOtherModes(TableCheck& check) {
  CheckSinglePlayerStages<TableHeader_ChallengeData>(check);
  check.Refers(&TableHeader_ChallengeData::Reward_ID_1, check.IdsOf<TableHeader_Reward>(), Optional);
  check.Refers(&TableHeader_ChallengePreset::ChallengeIds, check.IdsOf<TableHeader_ChallengeData>(), List);

  CheckVersus(check);

  std::set<Enum_Emoticon> emoticons;
  for (const auto& row : check.Rows<TableHeader_EmoticonData>()) {
    // `insert` reports false for a Type already seen, so the later row is blamed and not the
    // first.
    check.Expect(row, emoticons.insert(row.Type).second, "a second emoticon of this Type");
  }
}

void CheckItems(TableCheck& check) {
  // Each kind of equipment has its own table of models. Items whose EquipType is not a key here
  // skip the check of ResourceID.
  const std::map<Enum_EquipType, TableCheck::Keys> models = {
      {Enum_EquipType::Bow, check.IdsOf<TableHeader_BowResource>()},
      {Enum_EquipType::Arrow, check.IdsOf<TableHeader_ArrowResource>()},
      {Enum_EquipType::Crosshair, check.IdsOf<TableHeader_CrosshairResource>()},
      {Enum_EquipType::Arm, check.IdsOf<TableHeader_ArmResource>()}};
  const TableCheck::Keys effects = check.IdsOf<TableHeader_ItemEffect>();
  int topLevel = 0;
  // Starting at -1 lets the first level need 0 experience.
  int lastExp = -1;
  for (const auto& level : check.Rows<TableHeader_UserLevel>()) {
    topLevel = std::max(topLevel, level.ID);
    // `topLevel` already includes this row, so the test fails when an earlier row had a higher ID.
    check.Expect(level, level.ID == topLevel && level.RequireExp > lastExp,
                 "the levels and their RequireExp must rise");
    lastExp = level.RequireExp;
  }
  for (const auto& item : check.Rows<Item>()) {
    // This needs the finished `topLevel`, so the levels are read before the items. Without levels
    // only a RequiredLevel of 0 or less passes.
    check.Expect(item, item.RequiredLevel <= topLevel, "RequiredLevel is above the last UserLevel");
    // A consumable must name one existing effect. Other items may list several, or none with 0.
    check.Refers(item, item.EffectID, effects, item.ItemType == Enum_ItemType::ConsumableItem ? One : List);
    if (models.contains(item.EquipType)) check.Refers(item, item.ResourceID, models.at(item.EquipType));
    if (std::ranges::count(kBasicItems, item.ID)) {
      check.Expect(item, item.DefaultDurability == 0, "a basic item never wears");
      // The level only rises when signed in, so what a new account holds must need none.
      check.Expect(item, item.RequiredLevel == 0, "a basic item needs no level");
    }
    if (item.EquipType == Enum_EquipType::Arrow) {
      // Arrows may leave gaps between their ids, but none may come before the basic one.
      check.Expect(item, item.ID >= kBasicArrow, "the basic arrow must have the lowest id of all arrows");
    }
  }
  // The loop above judges only items that are there; this reports the basic ones that are missing.
  for (const int id : kBasicItems) ExpectRows<Item>(check, ToText(id));
  // The view's field of view and the pace of the draw are divided by these.
  for (const auto& effect : check.Rows<TableHeader_ItemEffect>()) {
    if (effect.EffectType == Enum_EffectType::Zoom || effect.EffectType == Enum_EffectType::AimingSpeed) {
      check.Expect(effect, effect.Value > 0, "a Zoom or AimingSpeed Value must be above 0");
    }
  }

  // The rows that go with the stand-in models.
  ExpectRows<TableHeader_BowResource>(check, "2");
  ExpectRows<TableHeader_ArrowResource>(check, "1");
  ExpectRows<TableHeader_CrosshairResource>(check, "1");
  ExpectRows<TableHeader_ArmResource>(check, "1");

  using Account = TableHeader_AccountCreateReward;
  const TableCheck::Keys items = check.IdsOf<Item>();
  check.Expect(Account::kTable, check.Rows<Account>().size() == 1, "there must be exactly one row");
  // The default mode is One, so a new account cannot start with a slot left at 0.
  for (const auto slot : {&Account::BowItemID, &Account::ArrowItemID, &Account::CrosshairItemID, &Account::ArmItemID}) {
    check.Refers(slot, items);
  }
  // The cell alternates ids and counts, as in "1001,5,1501,2".
  check.Refers(&Account::ConsumableItemIDAndCounts, items, IdsAndCounts);
  check.Refers(&Item::ReplaceItemID, items, Optional);
  check.Refers(&TableHeader_ItemDetail_Package::ItemIDAndCounts, items, IdsAndCounts);
}

void CheckProduct(TableCheck& check, const TableCheck::Located<Product>& product, const Item& item) {
  const bool costsMoney = product.IAPforGoogle > 0 || product.IAPforIOS > 0;
  // Both or neither: a price in either shop needs a ProductID, and a ProductID needs a price.
  check.Expect(product, costsMoney == (product.ProductID != "none"), "a ProductID goes with a real-money price");
  check.Expect(product, product.DefaultAmount > 0 && product.Amount > 0, "DefaultAmount and Amount must be above 0");
  check.Expect(product, product.ProductFamily != Enum_ProductFamily::Tickets || product.DisplayOption == 0,
               "tickets cannot be listed: the account keeps none");
  if (item.ItemType == Enum_ItemType::Equipment) {
    check.Expect(product, product.Chip > 0 || product.Cash > 0, "equipment costs chips or cash");
  }
  // Arrows are equipment but are held in amounts, so they follow the stack rule like other goods.
  if (item.ItemType != Enum_ItemType::Equipment || item.EquipType == Enum_EquipType::Arrow) {
    // Halving rounds down, so a MaxAmount of 99 allows packs of up to 49. It also avoids doubling
    // a large Amount.
    check.Expect(product, item.MaxAmount / 2 >= product.Amount, "the item's MaxAmount must hold two packs");
  }
}

void CheckProductsOf(TableCheck& check, const TableCheck::Located<Item>& item,
                     const std::vector<TableCheck::Located<Product>>& products) {
  for (const auto& product : products) CheckProduct(check, product, item);
  // Otherwise a player could run out with no way to get more.
  if (item.DefaultDurability > 0 || item.ItemType == Enum_ItemType::ConsumableItem) {
    check.Expect(item, !products.empty(), "what wears out or is used up needs a store row");
  }
  if (item.ItemType == Enum_ItemType::Equipment) {
    // Any DisplayOption other than 0 counts as listed. Further rows for the same item may exist
    // unlisted.
    check.Expect(item, std::ranges::count_if(products, std::identity(), &Product::DisplayOption) <= 1,
                 "a piece of equipment is listed once at most");
  }
  // std::ranges::min needs at least one element, so a bow without products is left out here; the
  // check above has reported it.
  if (item.EquipType == Enum_EquipType::Bow && item.DefaultDurability > 0 && !products.empty()) {
    check.Expect(item, std::ranges::min(products, {}, &Product::Amount).Amount == item.DefaultDurability,
                 "a bow's smallest store Amount is its DefaultDurability");
    // The division drops the remainder: 305 chips allow a durability of 30 but not 31.
    check.Expect(item, item.ChipsPerUnit / 10 >= item.DefaultDurability,
                 "repairs cost too little unless ChipsPerUnit is ten times DefaultDurability");
  }
}

void CheckStore(TableCheck& check) {
  check.Refers(&Product::ItemTableID, check.IdsOf<Item>());
  check.ExpectIdsFromOne<TableHeader_StoreCategory_New>();

  // Grouped beforehand, so the products are read once and not again for each item.
  std::map<int, std::vector<TableCheck::Located<Product>>> productsByItem;
  for (const auto& product : check.Rows<Product>()) productsByItem[product.ItemTableID].push_back(product);

  std::map<Enum_ItemType, size_t> productCounts;
  std::set<std::pair<Enum_EquipType, Enum_EquipClass>> filledShelves;
  for (const auto& item : check.Rows<Item>()) {
    // An item without products gets an empty list here, so CheckProductsOf can still report it. A
    // product of an unknown item is not visited; Refers above has named it.
    const auto& products = productsByItem[item.ID];
    CheckProductsOf(check, item, products);
    productCounts[item.ItemType] += products.size();
    // Unlisted equipment does not fill a shelf, even when it has store rows.
    if (item.ItemType == Enum_ItemType::Equipment &&
        std::ranges::any_of(products, std::identity(), &Product::DisplayOption)) {
      filledShelves.emplace(item.EquipType, item.EquipClass);
    }
  }

  for (const Enum_ItemType lastChance :
       {Enum_ItemType::SinglePlayArrowCountAdd, Enum_ItemType::SinglePlayTimeCountAdd}) {
    // A type without products counts as 0 and is a fault, just as a second row is.
    check.Expect(Product::kTable, productCounts[lastChance] == 1, Format("{0} needs exactly one row", lastChance));
  }
  // With no equipment listed at all, the rule for shelves does not apply. Once one piece is
  // listed, all eight pairs of kind and class need one.
  if (filledShelves.empty()) return;
  for (const auto kind : {Enum_EquipType::Bow, Enum_EquipType::Arrow, Enum_EquipType::Crosshair, Enum_EquipType::Arm}) {
    for (const auto shelf : {Enum_EquipClass::Standard, Enum_EquipClass::Premium}) {
      check.Expect(Product::kTable, filledShelves.contains({kind, shelf}), Format("no {0} {1} is listed", shelf, kind));
    }
  }
}

void CheckOffers(TableCheck& check) {
  const TableCheck::Keys products = check.IdsOf<Product>();
  check.Refers(&TableHeader_Hotdeal_New3::StoreTableID, products, Optional);
  // The schedule must name an existing deal, while a deal itself may go without a product.
  check.Refers(&TableHeader_HotdealEventSchedule::HotdealTableID, check.IdsOf<TableHeader_Hotdeal_New3>());
  check.Refers(&TableHeader_Roulette_New::NeedItemID, check.IdsOf<Item>(), Optional);
  check.Refers(&TableHeader_Roulette_New::StoreTableID, products, Optional);
  // A wheel lists its panels in one cell; CheckRewards checks what each panel pays.
  check.Refers(&TableHeader_Roulette_New::PannelIDs, check.IdsOf<TableHeader_RoulettePannel>(), List);
  check.Refers(&TableHeader_RouletteArray_New::RouletteID, check.IdsOf<TableHeader_Roulette_New>());
}

void CheckRewards(TableCheck& check) {
  using Video = TableHeader_ProgressiveVideoAds;
  const TableCheck::Keys rewards = check.IdsOf<TableHeader_Reward>();
  // Rewards pay in pairs of item and count. The references below then only need to find the
  // reward's row.
  check.Refers(&TableHeader_Reward::ItemTableIDandCounts, check.IdsOf<Item>(), IdsAndCounts);
  check.Refers(&TableHeader_RewardCenter_New::RewardID, rewards);
  check.Refers(&TableHeader_RewardCenter_New::EventRewardID, rewards, Optional);
  check.Refers(&TableHeader_RewardCenterKey::RewardCenterID, check.IdsOf<TableHeader_RewardCenter_New>());
  check.Refers(&TableHeader_RoulettePannel::RewardID, rewards);
  check.Refers(&TableHeader_UserLevel::RewardID, rewards, Optional);
  check.Refers(&Video::RewardID, rewards);
  // These keys are names and not numbers; IdsOf keeps ids as text, so both work alike.
  ExpectRows<TableHeader_RewardCenterKey>(check, "FreeChip FreeRoulette Video FreeChipVideo FreeChipVideo_GameResult");

  for (const auto& row : check.Rows<TableHeader_RewardCenter_New>())
    check.Expect(row, IsDuration(row.PeriodTime), kDurationRule);
  for (const auto& row : check.Rows<TableHeader_Reward_NotCurrency>())
    check.Expect(row, IsDuration(row.PeriodTime), kDurationRule);

  check.ExpectIdsFromOne<Video>();
  check.Expect(Video::kTable, check.Rows<Video>().size() == 6, "the ladder has six steps");
  bool paysCash = false;
  for (const auto& step : check.Rows<Video>()) {
    // The first step must have a Cooltime of exactly 0. The others must stay below 3600, so 3599
    // passes and 3600 does not.
    check.Expect(step, step.ID == 1 ? step.Cooltime == 0 : step.Cooltime < 3600,
                 "the first step opens at once, the others within an hour");
    // Cash from a single step is enough, so the result is gathered over the whole ladder and
    // judged once after the loop.
    for (const auto& reward : check.Rows<TableHeader_Reward>())
      paysCash |= reward.ID == step.RewardID && reward.Cash > 0;
  }
  check.Expect(Video::kTable, paysCash, "some step of the ladder must pay cash");
}

}  // namespace

std::vector<std::string> CheckTableRules(const std::vector<TableSheet>& sheets) {
  TableCheck check(sheets);
  CheckConfiguration(check);
  CheckFields(check);
  CheckSaga(check);
  CheckOtherModes(check);
  CheckItems(check);
  CheckStore(check);
  CheckOffers(check);
  CheckRewards(check);
  // The list is copied out, as `check` ends with this function.
  return check.Faults();
}
