/*
 * Describes the bodies for buying, using and receiving items, and for roulette, hot deals, video
 * ads and gifts. Small records such as UpdateOrAddNotify, PaybackInfo and GiftInfo are nested in
 * the larger ones, and the converter descends into them wherever a list or map holds them. A
 * change to the FIELDS of a nested record thus changes the body of every message that contains it.
 */
#pragma once

// Message bodies of items, purchases and rewards.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "core/CommonDefines.h"
#include "core/account/PeriodRewardItem.h"
#include "core/messages/ErrCode.h"
#include "core/tables/TableEnums.h"

namespace ZelmoCommon {
// This opaque declaration is enough for a member below, because a scoped enum without a stated
// base has int as its underlying type. The full definition must keep that base.
enum class eStoreType;
}

// One entry takes 8 bytes, tableId and then notifyType as a 32-bit number. Since Amount is not in
// FIELDS, a decoded entry has 0 there whatever the sender had set.
struct UpdateOrAddNotify {
  int tableId = 0;
  CommonDefines::NotifyType notifyType{};
  int Amount = 0;  // never travels
  FIELDS(tableId, notifyType);
};

// The two counts travel as 16-bit numbers between two 32-bit ones, 12 bytes in all.
struct PaybackInfo {
  int itemID = 0;
  std::int16_t giveCount = 0;
  std::int16_t paybackCount = 0;
  int paybackChip = 0;
  FIELDS(itemID, giveCount, paybackCount, paybackChip);
};

struct Pack_PurchaseItems {
  int shopID = 0;
  std::vector<UpdateOrAddNotify> updateInfos{};
  std::vector<PaybackInfo> paybackInfos{};
  ErrCode errCode = ErrCode::ErrorNone;
  std::int64_t clientKey = 0;
  // Map entries are written in ascending key order. If a body repeats a key, the value read last
  // stays.
  std::map<CommonDefines::EPlayerStat, int> DicUpdatePlayerStat{};
  std::map<int, int> DicUpdateItemAmount{};  // item id -> amount
  FIELDS(shopID, updateInfos, paybackInfos, errCode, clientKey, DicUpdatePlayerStat, DicUpdateItemAmount);
};

// Holds the same kinds of updates as Pack_PurchaseItems, but errCode comes first and there is no
// shop or client key, so neither body can be read as the other.
struct Pack_RecvFirstPurchaseRewardResult {
  ErrCode errCode = ErrCode::ErrorNone;
  std::vector<UpdateOrAddNotify> updateInfos{};
  std::vector<PaybackInfo> paybackInfos{};
  std::map<CommonDefines::EPlayerStat, int> updatePlayerStat{};
  std::map<int, int> updateItemAmount{};
  FIELDS(errCode, updateInfos, paybackInfos, updatePlayerStat, updateItemAmount);
};

// Here the two lists come before rewardID and errCode, so the error code has no fixed offset: it
// can only be reached by reading the lists first.
struct Pack_RewardItems {
  std::vector<UpdateOrAddNotify> updateInfos{};
  std::vector<PaybackInfo> paybackInfos{};
  std::int64_t rewardID = 0;
  ErrCode errCode = ErrCode::ErrorNone;
  std::map<CommonDefines::EPlayerStat, int> DicUpdatePlayerStat{};
  std::map<int, int> DicUpdateItemAmount{};
  FIELDS(updateInfos, paybackInfos, rewardID, errCode, DicUpdatePlayerStat, DicUpdateItemAmount);
};

struct RewardEventInfo {
  CommonDefines::RewardType rewardType{};
  int rewardID = 0;
  std::vector<UpdateOrAddNotify> updateInfos{};
  std::vector<PaybackInfo> paybackInfos{};
  FIELDS(rewardType, rewardID, updateInfos, paybackInfos);
};

struct Pack_RewardEvent {
  std::vector<RewardEventInfo> list{};
  FIELDS(list);
};

struct Pack_ItemUpdate {
  int tableId = 0;
  bool flag = false;
  FIELDS(tableId, flag);
};

struct Pack_UseItem {
  std::int64_t sessionID = 0;
  int tableID = 0;
  ErrCode errCode = ErrCode::ErrorNone;
  FIELDS(sessionID, tableID, errCode);
};

// The receipt is text of any length with its byte count in front, so clientKey starts only after
// the receipt ends.
struct Pack_Purchase {
  int shopId = 0;
  ZelmoCommon::eStoreType storeType{};
  std::string receipt{};
  std::int64_t clientKey = 0;
  FIELDS(shopId, storeType, receipt, clientKey);
};

struct Pack_NotifyPurchaseInfo {
  int i32PurchaseAmount = 0;
  std::vector<int> listPurchasedNonRepurchaseShopID{};
  FIELDS(i32PurchaseAmount, listPurchasedNonRepurchaseShopID);
};

struct Pack_PeriodRewardItem {
  std::vector<PeriodRewardItem> list{};
  FIELDS(list);
};

struct Pack_PeriodResult {
  ErrCode errCode = ErrCode::ErrorNone;
  int requestTableID = 0;
  FIELDS(errCode, requestTableID);
};

struct Pack_RequestRoulette {
  Enum_RouletteType requestType{};
  FIELDS(requestType);
};

struct Pack_ResultRoulette {
  ErrCode code = ErrCode::ErrorNone;
  int rewardId = 0;
  FIELDS(code, rewardId);
};

// Has the same layout as Pack_RequestRoulette. The bytes do not tell the two apart; the receiver
// must know from elsewhere which one it is reading.
struct Pack_RequestInitializeFreeRouletteVideoAd {
  Enum_RouletteType requestType{};
  FIELDS(requestType);
};

// Takes 28 bytes: 8 for ID, 4 for scheduleID and 8 for the ticks of each date. A date outside the
// calendar makes reading throw MessageError.
struct HotdealScedule {
  std::int64_t ID = 0;
  int scheduleID = 0;
  DateTime updateDateTime{};
  DateTime createDateTime{};
  FIELDS(ID, scheduleID, updateDateTime, createDateTime);
};

struct Pack_HotdealConditionInfo {
  std::vector<HotdealScedule> hotdealSceduleList{};
  FIELDS(hotdealSceduleList);
};

struct Pack_RequestUpdateHotdealCondition {
  int scheduleID = 0;
  FIELDS(scheduleID);
};

struct Pack_ResultUpdateHotdealCondition {
  HotdealScedule hotdealScedule{};
  FIELDS(hotdealScedule);
};

struct VideoAd {
  int tableID = 0;
  DateTime updateDateTime{};
  FIELDS(tableID, updateDateTime);
};

struct Pack_NotifyVideoAdInfo {
  std::vector<VideoAd> videoAdInfoList{};
  FIELDS(videoAdInfoList);
};

struct Pack_VideoAdUpdateResult {
  VideoAd videoAd{};
  FIELDS(videoAd);
};

struct Pack_NotifyProgressiveVideoADInfo {
  int SequenceID = 0;
  DateTime ResetTime{};
  FIELDS(SequenceID, ResetTime);
};

struct Pack_RewardProgressiveVideoAD {
  int SequenceID = 0;
  FIELDS(SequenceID);
};

struct Pack_RewardProgressiveVideoADResult {
  ErrCode Code = ErrCode::ErrorNone;
  int SequenceID = 0;
  FIELDS(Code, SequenceID);
};

struct GiftInfo {
  std::int64_t id = 0;
  // Travels as ordinary text and is not parsed here. For example, "101,2,205,1" stands for two of
  // item 101 and one of item 205.
  std::string itemTableIdAndCounts{};  // "id,count,id,count"; empty or "0" for no items
  int cash = 0;
  int chip = 0;
  int stamina = 0;
  int exp = 0;
  int displayIconID = 0;
  std::string description{};
  // Both dates of a gift travel as plain numbers, so reading them does not go through the calendar
  // check that DateTime fields get.
  std::int64_t createDateTicks = 0;
  std::int64_t expireDateTicks = 0;  // 0 for never

  DateTime CreateDate() const { return DateTime(createDateTicks); }
  // For a gift that never expires this gives the date of tick 0, which lies before any real time.
  // Test expireDateTicks for 0 before comparing the result with the clock.
  DateTime ExpireDate() const { return DateTime(expireDateTicks); }

  FIELDS(id, itemTableIdAndCounts, cash, chip, stamina, exp, displayIconID, description, createDateTicks,
         expireDateTicks);
};

struct Pack_Gift {
  std::vector<GiftInfo> list{};
  FIELDS(list);
};

// Each map entry is an 8-byte key, a 32-bit count and then that many gifts. A key with an empty
// list still travels and is kept on reading.
struct Pack_GiftInfoByUser {
  std::map<std::int64_t, std::vector<GiftInfo>> DicGiftInfoByUser{};
  FIELDS(DicGiftInfoByUser);
};
