#pragma once

#include "base/Enum.h"

// The result of a request, whether a server answered it or the client settled it. The names double as terms.
// clang-format off
ENUM(ErrCode,
     // Receipt verification
     Receipt_Verify_NoSecret_Key = -100,
     Receipt_Verify_NoData = -99,
     Receipt_Verify_Invalid_Data = -98,
     Receipt_Verify_Connection_Exception = -97,
     Receipt_Verify_Invalid_Secret_Key = -96,
     Receipt_Verify_Database_Error = -93,
     Receipt_Verify_Duplicated = -92,
     Receipt_Verify_Failed = -90,

     // General
     Error = -1,
     ErrorNone = 0,
     WWWError = 1,
     UnknownError = 2,
     VersionMismatch = 3,
     UnManagedResourceVersion = 4,

     // Items, account and login
     InsufficientChip = 1000,
     InsufficientCash = 1001,
     AlreadyHaveItem = 1002,
     ExceededItemStackCount = 1003,
     CreatedItem = 1004,
     UpdatedItem = 1005,
     EquipItemFail_BecauseNoItem = 1006,
     ItemNotFound = 1007,
     InsufficientCount = 1008,
     NotRecoverable = 1009,
     ItemAutoSameFlag = 1010,
     OnMatch_UseOnly = 1011,
     NoUseReservedItem = 1012,
     CancelUseItem_Fail = 1013,
     ReservedUseItem = 1014,
     EquipItemFail_BecauseNotEnoughEquipItem = 1015,
     GiftNotFound = 1016,
     GiftHasExpired = 1017,
     ChangeNick_Fail_too_short = 1018,
     ChangeNick_Fail_too_long = 1019,
     ChagneNick_Has_Not_Allowed_Character = 1020,
     Insufficient_Stamina_Count = 1021,
     Locked_Stage = 1022,
     RankProperty_period_Changed = 1023,
     RankProperty_Same = 1024,
     RankRecord_Request_Wait_More = 1025,
     StaminaRequest_No_Extra_Stamina = 1026,
     StaminaRequest_AutoGenerat_Stamina_Max_Exceeded = 1027,
     StaminaRequest_Update_Later = 1028,
     Challenge_PeriodTime_Too_Short = 1029,
     You_Must_Payment_First = 1030,
     RankServer_Connection_Err_Try_Later = 1031,
     NO_Rank_Property_Here = 1032,
     NoPeriod_Reward = 1033,
     PeriodReward_Need_MoreTime = 1034,
     Recover_NotAllowed_Item = 1035,
     AccountAttach_Failure_Facebook_Error = 1036,
     AccountAttach_Failure_Facebook_UserId_Mismatch = 1037,
     NotFound_Roulette_Type = 1038,
     NotFound_Roulette_NeedItem = 1038,
     Roulette_Insufficient_Roulette_Item = 1039,
     NotFound_Matched_Version_GameServer = 1040,
     LoginFail = 1041,
     Duplicated_Auth = 1042,
     Is_Not_Handled_Version = 1043,
     ID_OR_Key_MisMatch = 1044,
     AnotherUser_Auth_TryLater = 1045,
     Failed_Create_Member_Info = 1046,
     VideoAd_CoolTime = 1047,
     AccountAttach_Failure_Already_Attached_Facebook_Account = 1048,
     AccountAttach_Failure_Same_Facebook_Account = 1049,
     AccountAttach_Failure_Already_Attached_Apple_Account = 1050,
     AccountAttach_Failure_Same_Apple_Account = 1051,
     AccountAttach_Failure_Attached_Another_Game_Account = 1052,

     // Matches
     MatchFail = 2000,
     MatchStateMismatch = 2001,
     ReMatch_Competitor_Already_Leaved = 2002,
     Stage_AI_Off_And_ExpireTime = 2003,
     Error_Inactive_stage_request = 2004,

     // Progressive video ads
     ProgressiveVideoAD_Error_Invalid_SequenceID = 2100,
     ProgressiveVideoAD_Error_Reset_SequenceID = 2101,
     ProgressiveVideoAD_Error_Aleady_Play_All_VideoAD = 2102,

     // Single play
     SingleStartFail = 2200,
     SingleStage_Timer_Start_Duplicated = 2201,
     SingleStage_Timer_Start_StateMismatch = 2202,
     SingleStage_End_StateMismatch = 2203,
     There_Is_No_SingleReset_Items = 2204,

     // Ranking
     Not_Found_Rank_Record = 2300,

     // Store purchases
     IAP_Error_Already_Purchased_NonRepurchase_Product = 3000,
     IAP_Error_Not_Exist_InAppPurchaseInfo = 3001,
     IAP_Error_Inactive_Roulette = 3002,

     // Social
     Social_Error_Not_Running_SocialServer = 4000,
     Social_Error_FriendBattle_Expired_ReservedFriendBattle = 4001,
     Social_Error_SocialFriend_Invalid_PageNum = 4002,
     Social_Error_SocialFriend_Need_Refresh_PageInfo = 4003,
     Social_Error_SocialFriend_Requesting_PageInfo = 4004,
     Social_Error_SocialFriend_Not_Exist_SocialFriendInfo = 4005,
     Social_Error_FriendBattle_Not_Exist_RequestedUser_Session = 4006,
     Social_Error_FriendBattle_Not_Exist_Requester_Session = 4007,
     Social_Error_FriendBattle_Invalid_Requester_UserState = 4008,
     Social_Error_FriendBattle_Invalid_RequestedUser_UserState = 4009,
     Social_Error_FriendBattle_Not_Found_StageInfo = 4010,
     Social_Error_FriendBattle_MisMatch_BuildVersion = 4011,
     Social_Error_FriendBattle_MisMatch_Revision = 4012,
     Social_Error_FriendBattle_Opponent_Is_Offline = 4013,
     Social_Error_FriendBattle_Not_Found_Opponent_FrontServer = 4014,
     Social_Error_FriendBattle_Not_Found_Reserved_FriendBattle = 4015,
     Social_Error_FriendBattle_Not_FriendBattle_Stage = 4016,
     Social_Error_ShareFaceBook_Exceed_MaxDailyShareCnt = 4017,
     Social_Error_SocialGift_Not_Exist_SocialGift = 4018,
     Social_Error_SocialGift_Expired_SocialGift = 4019,
     Social_Error_SocialGift_Already_Gift_Chip = 4020,
     Social_Error_SocialGift_Failed_Send_SocialGift = 4021,

     // Global matching
     GlobalMatching_Error_Not_Running_SocialServer = 5000,
     GlobalMatching_Error_Not_Exist_OpponentUser_Session = 5001,
     GlobalMatching_Error_Invalid_ReservedUser_UserState = 5002,
     GlobalMatching_Error_Invalid_Opponent_UserState = 5003,
     GlobalMatching_Error_Not_Exist_Reserved_GlobalMatch = 5004,
     GlobalMatching_Error_Not_MisMatch_OpponentUser = 5005,

     // Random stages
     RandomStage_Error_Not_Find_SetInfo = 6000,
     RandomStage_Error_MisMatch_BuildVersion = 6001);
// clang-format on
