/*
 * Checks the binary form of the message records. Sample fills a record by walking its fields,
 * Encode writes it, and Recode reads it and writes it again, so records are compared as bytes and
 * need no comparison of their own. Smaller tests pin down the byte layout, fields that stay local,
 * absent fields and refused input. The Packable tests cover the layers, which select some of a
 * record's fields.
 */
#include "core/messages/PacketConverter.h"

#include <gmock/gmock.h>

#include <optional>

#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/MatchRecords.h"
#include "core/messages/Packable.h"
#include "core/messages/RankingRecords.h"
#include "core/messages/SocialRecords.h"

using PacketConverter::eType;
using PacketConverter::ToPacket;
using testing::ElementsAre;

namespace {

// Gives every leaf a value of its own and every collection two items.
template <class T>
T Sample(int& next) {
  // The kind is known at compile time, so a branch has to compile just for the types that reach
  // it.
  constexpr eType kind = PacketConverter::GetInternalType<T>();
  T value{};
  // The counter is raised before use and so is never zero here. A bool becomes true, which differs
  // from its default.
  if constexpr (kind == eType::Value || kind == eType::DateTime) {
    value = static_cast<T>(++next);
  } else if constexpr (kind == eType::String) {
    // The accented letter takes two bytes in UTF-8, so a length counted in letters would not match
    // the bytes.
    value = "é" + std::to_string(++next);
  } else if constexpr (kind == eType::Struct) {
    value.VisitFields([&]<class Field>(std::string_view, Field& field) { field = Sample<Field>(next); });
  } else {
    // Counts the items and not the passes, because a map key that comes up again would not add an
    // item.
    while (value.size() < 2) {
      if constexpr (kind == eType::Map) {
        value[Sample<typename T::key_type>(next)] = Sample<typename T::mapped_type>(next);
      } else {
        value.push_back(Sample<typename T::value_type>(next));
      }
    }
  }
  return value;
}

template <class T>
Message Encode(const T& value) {
  Message message;
  PacketConverter::ToMessage(value, message);
  return message;
}

// Compares the bytes of a second encoding with the first, then cuts the body byte by byte down to
// nothing. A body of four bytes is tried with 3, 2, 1 and 0 bytes, and each cut must throw instead
// of yielding a half-filled record. The body must not be empty, or the loop has nothing to cut.
void ExpectReadsBack(std::string_view name, Message body, Message (*recode)(Message&)) {
  SCOPED_TRACE(name);
  EXPECT_EQ(recode(body).Bytes(), body.Bytes());
  EXPECT_EQ(body.Remaining(), 0u);
  for (std::vector<uint8_t> bytes = body.Bytes(); !bytes.empty();) {
    bytes.pop_back();
    Message cut(bytes);
    EXPECT_THROW(recode(cut), MessageError) << bytes.size() << " bytes";
  }
}

// Has the signature that ExpectReadsBack takes as a function pointer, so that function need not be
// a template.
template <class T>
Message Recode(Message& body) {
  return Encode(ToPacket<T>(body));
}

template <class... Records>
void ExpectAllReadBack() {
  // One counter runs through all the records, and the comma fold handles them in the order of the
  // list.
  int next = 0;
  (ExpectReadsBack(TypeName<Records>(), Encode(Sample<Records>(next)), Recode<Records>), ...);
}

// Has two fields that may be absent, followed by one that is always there and shows whether
// reading is still in step. The layers in kLayers go with the fields in order.
struct Relayed {
  std::shared_ptr<HitInfo> first;
  std::optional<std::string> note;
  Vec3 position;
  FIELDS(first, note, position);
  static constexpr std::array kLayers{ePackableLayer::Default, ePackableLayer::Simple, ePackableLayer::Detail};
};

// Puts two fields in the Default layer, which is refused when a single layer is asked for.
struct TwoKeys {
  int a = 0;
  int b = 0;
  FIELDS(a, b);
  static constexpr std::array kLayers{ePackableLayer::Default, ePackableLayer::Default};
};

}  // namespace

// A new record has to be added to this list by hand to be covered here.
TEST(PacketConverter, EveryRecordReadsBackAndEveryCutOfItIsRefused) {
  ExpectAllReadBack<
      Player, GameItem, PlayHistory, SingleHistory, RankUserItem, PeriodRewardItem, Pack_String, Pack_String2,
      Pack_String3, Pack_ErrCode, Pack_ErrCodeAndInt64, Pack_ErroCodeInt32, Pack_Int16, Pack_Int32, Pack_Int64,
      Pack_Byte, Pack_Bool, Pack_ListInt32, Pack_ListInt64, Pack_ListString, TestDateTime, Pack_CheckVersion,
      Pack_VersionResult, Pack_Authorization, Pack_Authorization_Result, Pack_FrontServerRegist,
      Pack_FrontServerRegistResult, Pack_ChangeFrontServerInfo, Pack_CompleteChangeServer, Pack_AttachResult,
      Pack_AttachAndVerifyFacebook, Pack_AttachAndVerifyFacebookVer2, Pack_PrivacyPolicyNotify,
      Pack_PrivacyPolicyUpdateRequest, Pack_PrivacyPolicyUpdateResult, Pack_UpdateUserConfigInfo, Pack_UserConfigInfo,
      Pack_ABTestGroupInfo, Pack_MatchRequest, Pack_MatchInfo, Pack_MatchStart, Pack_MatchRandomStageField,
      Pack_MatchEnd, Pack_TimeOutPenalty, Pack_MatchUserCount, MatchUserCountInfo, HitInfo, HitSync, Pack_HitRequest,
      Pack_HitSync, Pack_SingleHitRequest, Pack_NotifyBingoBlockInfo, Pack_NotifyOpponentBingoBlockInfo,
      Pack_SelectBingoBlockRequest, UpdateOrAddNotify, PaybackInfo, Pack_PurchaseItems,
      Pack_RecvFirstPurchaseRewardResult, Pack_RewardItems, RewardEventInfo, Pack_RewardEvent, Pack_ItemUpdate,
      Pack_UseItem, Pack_Purchase, Pack_NotifyPurchaseInfo, Pack_PeriodRewardItem, Pack_PeriodResult,
      Pack_RequestRoulette, Pack_ResultRoulette, Pack_RequestInitializeFreeRouletteVideoAd, HotdealScedule,
      Pack_HotdealConditionInfo, Pack_RequestUpdateHotdealCondition, Pack_ResultUpdateHotdealCondition, VideoAd,
      Pack_NotifyVideoAdInfo, Pack_VideoAdUpdateResult, Pack_NotifyProgressiveVideoADInfo,
      Pack_RewardProgressiveVideoAD, Pack_RewardProgressiveVideoADResult, GiftInfo, Pack_Gift, Pack_GiftInfoByUser,
      Pack_SingleStart, Pack_SingleEndResult, Pack_SingleResult, Pack_SAGAStartVer2, Pack_SAGAEndVer2, Pack_RankInfo,
      RankProperty, Pack_RankProperty, Pack_RankRecord, Pack_MyRecord, RankRecord, Pack_TopRankRecord,
      Pack_MyRankRecord, RankingPropertyInfo, RankingPropertyGroupInfo, Pack_RankingPropertyGroup, SocialFriendInfo,
      Pack_SocialFriendInfo, Pack_SocialFriendInfoInPage, InviteSocialFriendInfo, Pack_InviteSocialFriendInfo,
      UserSocialHistoryInfo, Pack_UserSocialHistoryInfo, UserPeriodicSocialCountInfo, Pack_UserPeriodicSocialCountInfo,
      UserSocialGiftInfo, Pack_UserSocialGiftInfo, Pack_ResultRecvSocialGift, Pack_SocialShareInfo,
      Pack_RequestFriendBattle, Pack_AcceptFriendBattleInfo, Pack_FinalAcceptFriendBattleInfo,
      Pack_StartFriendBattleInfo, Pack_RefuseFriendBattleInfo, Pack_AcceptedFriendBattleInfo,
      Pack_FinalAcceptedFriendBattle, RegistedFriendBattleInfo, Pack_RequestedFriendBattleInfo,
      Pack_RegistedFriendBattleInfo, Pack_FriendBattleHistory>();
}

// Integers are written with the low byte first: 258 is 1 * 256 + 2 and gives 2, 1, 0, 0. The
// offset takes one byte and the seed four. The list starts with its count in four bytes, then has
// two bytes for each number. The last four zeros come from what the initializer leaves unset.
TEST(PacketConverter, WritesFieldsInOrderAndEnumsInFourBytes) {
  const Pack_MatchInfo info{.pvpTableID = 258, .panelOffset = 3, .randomSeed = -1, .myNumList = {5, 6}};
  EXPECT_THAT(Encode(info).Bytes(), ElementsAre(2, 1, 0, 0, 3, 255, 255, 255, 255, 2, 0, 0, 0, 5, 0, 6, 0, 0, 0, 0, 0));
  EXPECT_THAT(Encode(ePackableLayer::Whole).Bytes(), ElementsAre(7, 0, 0, 0));
}

// Amount and i32GameDBID are not written, so the reader finds their defaults, 0 and -1, and not 30
// and 4. The two records lie one behind the other in one message, and ToArguments takes them out
// in that order.
TEST(PacketConverter, LocalFieldsStayBehind) {
  Message body = Encode(UpdateOrAddNotify{.tableId = 7, .Amount = 30});
  PacketConverter::ToMessage(SocialFriendInfo{.i32GameDBID = 4}, body);
  const auto [notify, friendInfo] = PacketConverter::ToArguments<const UpdateOrAddNotify&, SocialFriendInfo>(body);
  EXPECT_EQ(notify.tableId, 7);
  EXPECT_EQ(notify.Amount, 0);
  EXPECT_EQ(friendInfo.i32GameDBID, -1);
}

// The two items leave out opposite fields. If an absent field were skipped without a mark, the
// position behind it would be read from the wrong bytes.
TEST(PacketConverter, AnAbsentFieldShiftsNothing) {
  Message body = Encode(std::vector<Relayed>{{nullptr, "hi", {1, 2, 3}}, {std::make_shared<HitInfo>(), {}, {4, 5, 6}}});
  const auto read = ToPacket<std::vector<Relayed>>(body);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(!read[0].first && read[0].note == "hi" && read[0].position == Vec3(1, 2, 3));
  EXPECT_TRUE(read[1].first && !read[1].note && read[1].position == Vec3(4, 5, 6));
}

TEST(PacketConverter, RefusesImpossibleCountsAndTimes) {
  // Minus one fills eight bytes with 255, enough for a count or a time to be read and found
  // negative.
  const Message lie = Encode(int64_t{-1});
  // Each read needs a copy of its own, because reading moves the position in the message.
  Message list = lie, text = lie, time = lie;
  EXPECT_THROW(ToPacket<Pack_Gift>(list), MessageError);
  EXPECT_THROW(ToPacket<Pack_String>(text), MessageError);
  EXPECT_THROW(ToPacket<TestDateTime>(time), MessageError);
}

TEST(Packable, LayersPickTheirFields) {
  const auto fieldsOf = [](ePackableLayer layer) {
    std::vector<std::string_view> names;
    const Player player;
    Packable::VisitLayer(player, layer, [&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
  };
  // The Default field also comes with Detail, ahead of that layer's own fields. Whole and None
  // both visit the same fields, and Last is just the bound of the range.
  EXPECT_THAT(fieldsOf(ePackableLayer::Default), ElementsAre("SessionID"));
  EXPECT_THAT(fieldsOf(ePackableLayer::Detail), ElementsAre("SessionID", "AILevel", "TeamIndex", "FBUserID"));
  EXPECT_EQ(fieldsOf(ePackableLayer::Simple).size(), 14u);
  EXPECT_EQ(fieldsOf(ePackableLayer::Whole), fieldsOf(ePackableLayer::None));
  EXPECT_THROW(fieldsOf(ePackableLayer::Last), std::out_of_range);

  EXPECT_THROW(Packable::GetMessage(TwoKeys(), ePackableLayer::Simple), std::logic_error);
  // Without a layer the two Default fields are no obstacle, and two integers of four bytes make 8.
  EXPECT_EQ(Packable::GetMessage(TwoKeys()).Remaining(), 8u);
  // An absent pointer is refused here, although ToMessage accepts one inside a list. The error
  // names the type and the field.
  EXPECT_THAT([] { Packable::GetMessage(Relayed(), ePackableLayer::Whole); },
              testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith("[object : Relayed][filed : first]")));
}

TEST(Packable, PlayerDataLeavesTheMatchAloneAndABadBodyLeavesEverything) {
  Player sent;
  sent.Level = 9;
  sent.AddToTotalRecord(1);
  Message body = Packable::GetMessage(sent);
  Player playing;
  playing.AddToTotalRecord(28);

  // Lacks just the last byte, so nearly everything could be read before the failure shows. Level
  // must still be 0, which means that nothing is applied until the whole body has been read.
  Message cut({body.Bytes().begin(), body.Bytes().end() - 1});
  EXPECT_THROW(Packable::SetMessage(playing, cut), MessageError);
  EXPECT_EQ(playing.Level, 0);

  // The failed attempt used a copy, so this body is still unread. The level is taken over, while
  // the running score stays at 28 and does not become the sender's 1.
  Packable::SetMessage(playing, body);
  EXPECT_EQ(playing.Level, 9);
  EXPECT_EQ(playing.GetTotalScore(), 28);
}

TEST(MessageRecords, DerivedValues) {
  // The second number of each shot is its points: 10 + 9 = 19.
  EXPECT_EQ((HitSync{.shotedList = {{1, 10}, {2, 9}}}).SumPoints(), 19);
  EXPECT_EQ((RankRecord{.i64StartTimeTicks = 5}).ClearSec(), 0);
  // There are 10,000,000 ticks in a second, so the difference of 25,000,000 is 2.5 seconds and is
  // cut to 2. Without an end time the result is 0 and not negative.
  EXPECT_EQ((RankRecord{.i64StartTimeTicks = 5, .i64EndTimeTicks = 25'000'005}).ClearSec(), 2);
  EXPECT_EQ(EnumName(static_cast<ErrCode>(-96)), "Receipt_Verify_Invalid_Secret_Key");
  EXPECT_EQ(EnumName(static_cast<ErrCode>(6001)), "RandomStage_Error_MisMatch_BuildVersion");
}
