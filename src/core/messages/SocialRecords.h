/*
 * Holds plain data records, without logic, for friend lists, invitations, shares, gifts and battle
 * requests. Each type names in FIELDS the members that travel, so a member added without being
 * listed there stays behind. Every member has a default, so a fresh record can be read at once.
 * Some Pack_ types wrap a list or a single record, while others carry their values directly. The
 * battle types name a requester or a requested user, and RegistedFriendBattleInfo joins both sides
 * with the stage and the step reached.
 */
#pragma once

// Message bodies of friends, their gifts and friend battles.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "core/CommonDefines.h"
#include "core/messages/ErrCode.h"
#include "core/tables/TableEnums.h"

struct SocialFriendInfo {
  std::int64_t i64OwnerID = 0;
  std::string strFBUserID{};
  std::string strNickName{};
  int i32Level = 0;
  std::string strNationalCode{};
  std::int64_t i64WinningChips = 0;
  std::string strBuildVersion{};
  int i32Revision = 0;
  std::int64_t i64FrontSessionID = 0;
  bool bIsNotify = false;
  int i32WinCnt = 0;
  int i32LoseCnt = 0;
  std::int64_t i64LastLoginTicks = 0;
  std::int64_t i64LastBattleTicks = 0;
  // Left out of FIELDS, so a record read from a message holds -1 here until local code sets it.
  int i32GameDBID = -1;  // never travels
  FIELDS(i64OwnerID, strFBUserID, strNickName, i32Level, strNationalCode, i64WinningChips, strBuildVersion, i32Revision,
         i64FrontSessionID, bIsNotify, i32WinCnt, i32LoseCnt, i64LastLoginTicks, i64LastBattleTicks);
};

struct Pack_SocialFriendInfo {
  std::vector<SocialFriendInfo> listSocialFriendInfo{};
  FIELDS(listSocialFriendInfo);
};

struct Pack_SocialFriendInfoInPage {
  std::int16_t i16PageNum = 0;
  // Tells a failed request from a page without friends, since the list can be empty in both cases.
  ErrCode eErrCode = ErrCode::ErrorNone;
  std::vector<SocialFriendInfo> listSocialFriendInfo{};
  FIELDS(i16PageNum, eErrCode, listSocialFriendInfo);
};

struct InviteSocialFriendInfo {
  std::string strFriendFBID{};
  std::string strFriendNickName{};
  FIELDS(strFriendFBID, strFriendNickName);
};

struct Pack_InviteSocialFriendInfo {
  // Shares its name with the list in Pack_SocialFriendInfo but holds the smaller invitation
  // records, so the two packs are not interchangeable.
  std::vector<InviteSocialFriendInfo> listSocialFriendInfo{};
  FIELDS(listSocialFriendInfo);
};

// Kept for one friend: owner, social type and friend together say whom the cool time concerns.
struct UserSocialHistoryInfo {
  std::int64_t i64OwnerID = 0;
  CommonDefines::ESocialType eSocialType{};
  std::string strFriendFBID{};
  std::int64_t i64ResetCoolTimeTicks = 0;
  FIELDS(i64OwnerID, eSocialType, strFriendFBID, i64ResetCoolTimeTicks);
};

struct Pack_UserSocialHistoryInfo {
  std::vector<UserSocialHistoryInfo> listUserSocialHistoryInfo{};
  FIELDS(listUserSocialHistoryInfo);
};

// Names no friend, unlike UserSocialHistoryInfo: the count covers all that the owner did of one
// social type.
struct UserPeriodicSocialCountInfo {
  std::int64_t i64OwnerID = 0;
  CommonDefines::ESocialType eSocialType{};
  int i32Count = 0;
  std::int64_t i64RefreshTimeTicks = 0;
  FIELDS(i64OwnerID, eSocialType, i32Count, i64RefreshTimeTicks);
};

struct Pack_UserPeriodicSocialCountInfo {
  std::vector<UserPeriodicSocialCountInfo> listUserPeriodicSocialCountInfo{};
  FIELDS(listUserPeriodicSocialCountInfo);
};

struct UserSocialGiftInfo {
  std::int64_t i64OwnerID = 0;
  std::int64_t i64GiftID = 0;
  std::int64_t i64SenderID = 0;
  std::string strSenderFBID{};
  std::string strSenderNickName{};
  // Travels and starts at 0, whereas i32GameDBID of SocialFriendInfo stays local and starts at -1;
  // a test for "not set" cannot be shared between them.
  int i32SenderGameDBID = 0;
  CommonDefines::ESocialType eSocialType{};
  int i32RewardChip = 0;
  std::string strDescriptionKey{};
  std::int64_t i64CreateTimeTicks = 0;
  // Nothing in the record enforces the expiry; whoever reads the gift has to compare this with the
  // clock.
  std::int64_t i64ExpireTimeTicks = 0;
  FIELDS(i64OwnerID, i64GiftID, i64SenderID, strSenderFBID, strSenderNickName, i32SenderGameDBID, eSocialType,
         i32RewardChip, strDescriptionKey, i64CreateTimeTicks, i64ExpireTimeTicks);
};

struct Pack_UserSocialGiftInfo {
  std::vector<UserSocialGiftInfo> listUserSocialGiftInfo{};
  FIELDS(listUserSocialGiftInfo);
};

// Names the gift by its id alone. A reader who wants the reward or the sender has to find the
// UserSocialGiftInfo with the same i64GiftID.
struct Pack_ResultRecvSocialGift {
  ErrCode eErrCode = ErrCode::ErrorNone;
  std::int64_t i64GiftID = 0;
  FIELDS(eErrCode, i64GiftID);
};

struct Pack_SocialShareInfo {
  CommonDefines::ESocialShareType eSocialShareType{};
  int i32EquipItemID = 0;
  Enum_SingleRewardType eChallengeRewardType{};
  FIELDS(eSocialShareType, i32EquipItemID, eChallengeRewardType);
};

// The one battle message without a numeric user id: the requested user is known here only by
// strRequestedUserFBID.
struct Pack_RequestFriendBattle {
  std::string strRequestedUserFBID{};
  int i32StageID = 0;
  FIELDS(strRequestedUserFBID, i32StageID);
};

// Has the same members as Pack_FinalAcceptedFriendBattle, so only the type tells the two steps
// apart.
struct Pack_AcceptFriendBattleInfo {
  std::string strRequesterFBID{};
  std::int64_t i64RequesterID = 0;
  int i32StageID = 0;
  FIELDS(strRequesterFBID, i64RequesterID, i32StageID);
};

// Names the requested user, not the requester as Pack_AcceptFriendBattleInfo does; mixing up the
// two sides would address the wrong player.
struct Pack_FinalAcceptFriendBattleInfo {
  std::string strRequestedUserFBID{};
  std::int64_t i64RequestedUserID = 0;
  int i32StageID = 0;
  FIELDS(strRequestedUserFBID, i64RequestedUserID, i32StageID);
};

// Carries no stage, so the receiver must know it from an earlier step.
struct Pack_StartFriendBattleInfo {
  std::string strRequesterFBID{};
  std::int64_t i64RequesterID = 0;
  FIELDS(strRequesterFBID, i64RequesterID);
};

// Says "opponent" instead of requester or requested user, so the same body fits either side.
struct Pack_RefuseFriendBattleInfo {
  std::string strOpponentUserFBID{};
  std::int64_t i64OpponentUserID = 0;
  FIELDS(strOpponentUserFBID, i64OpponentUserID);
};

struct Pack_AcceptedFriendBattleInfo {
  std::string strRequestedUserFBID{};
  std::int64_t i64RequestedUserID = 0;
  int i32StageID = 0;
  FIELDS(strRequestedUserFBID, i64RequestedUserID, i32StageID);
};

struct Pack_FinalAcceptedFriendBattle {
  std::string strRequesterFBID{};
  std::int64_t i64RequesterID = 0;
  int i32StageID = 0;
  FIELDS(strRequesterFBID, i64RequesterID, i32StageID);
};

struct RegistedFriendBattleInfo {
  std::string strRequesterFBID{};
  std::int64_t i64RequesterID = 0;
  int i32StageID = 0;
  std::string strRequestedUserFBID{};
  std::int64_t i64RequestedUserID = 0;
  CommonDefines::EFriendBattleStep eStep{};
  bool bIsOnlineOpponent = false;
  FIELDS(strRequesterFBID, i64RequesterID, i32StageID, strRequestedUserFBID, i64RequestedUserID, eStep,
         bIsOnlineOpponent);
};

struct Pack_RequestedFriendBattleInfo {
  RegistedFriendBattleInfo cRequestedFriendBattleInfo{};
  FIELDS(cRequestedFriendBattleInfo);
};

struct Pack_RegistedFriendBattleInfo {
  std::vector<RegistedFriendBattleInfo> listRegistedFriendBattleInfo{};
  FIELDS(listRegistedFriendBattleInfo);
};

// Counts draws as well, which the win and lose counts of SocialFriendInfo leave out.
struct Pack_FriendBattleHistory {
  std::int64_t i64FriendOwnerID = 0;
  int i32WinCnt = 0;
  int i32LoseCnt = 0;
  int i32DrawCnt = 0;
  std::int64_t i64LastBattleTicks = 0;
  FIELDS(i64FriendOwnerID, i32WinCnt, i32LoseCnt, i32DrawCnt, i64LastBattleTicks);
};
