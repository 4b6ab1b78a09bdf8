/*
 * Defines the numbered vocabulary for platforms, stores, servers and result codes, and declares
 * the functions that turn some of it into text. Values follow from position, so a name inserted in
 * the middle renumbers those after it.
 */
#pragma once

#include <string>

#include "base/Enum.h"

// The enumerations that the game shares with the studio's web services.
namespace ZelmoCommon {

// iOS is 0 and Android 1 here, but eOSType has them the other way round. Convert between the two
// by name, never by a cast.
ENUM(ePushOSType, ePushOSType_Invalid = -1, ePushOSType_IOS, ePushOSType_Android, ePushOSType_Both, ePushOSType_Count);
ENUM(eOSType, eOSType_Invalid = -1, eOSType_Android, eOSType_IOS, eOSType_Count);
ENUM(eServerType, eServerType_Dev, eServerType_Real, eServerType_Review, eServerType_QA, eServerType_Count);
ENUM(eServerState, Closed, Running, Count);
// Invalid is -1, so the stores run from 0 to 7 and eStoreType_Count is 8, which makes it the upper
// bound of a range check.
ENUM(eStoreType, eStoreType_Invalid = -1, eStoreType_Android, eStoreType_IOS, eStoreType_Tstore, eStoreType_NaverApp,
     eStoreType_Facebook, eStoreType_Amazon, eStoreType_Wasabii, eStoreType_KTolleh, eStoreType_Count);
ENUM(ePushOnOff, ePushOnOff_OFF, ePushOnOff_ON);
ENUM(ePushTextID, ePushTextID_Invalid = -1, ePushTextID_ChangeRanking, ePushTextID_Count);
// Numbering continues from 23, so eAppID_Count is 24 and does not tell how many ids there are.
ENUM(eAppID, eAppID_Invalid = -1, eAppID_Ravelin = 23, eAppID_Count);
ENUM(eVersionCheckType, eVersionCheckType_Invalid = -1, eVersionCheckType_LowVersion, eVersionCheckType_NormalVersion,
     eVersionCheckType_HighVersion, eVersionCheckType_ReviewVersion, eVersionCheckType_QAVersion,
     eVersionCheckType_Count);
// Zero is the invalid state and success is 1, so a test for zero does not detect success. The chat
// and push error codes below start in the same way.
ENUM(eVersionCheckErrorCode, eVersionCheckErrorCode_Invalid, eVersionCheckErrorCode_Common_Successed,
     eVersionCheckErrorCode_Failed_Unknow, eVersionCheckErrorCode_Failed_LowClientVersion,
     eVersionCheckErrorCode_Failed_ClosedServer);
ENUM(eChattingErrorCode, Invalid, Common_Successed, Failed_Unknow, Failed_Invalid_Notify_Secretkey,
     Failed_FullUser_In_TargetChannel, Failed_Invalid_ChattingServerMgr_Secretkey);
ENUM(ePushErrorCode, ePushErrorCode_Invalid, ePushErrorCode_Success, ePushErrorCode_MsgIsNull,
     ePushErrorCode_AppIDIsInvalidate, ePushErrorCode_PushServiceInfoIsNull, ePushErrorCode_ExceptionOccurrence,
     ePushErrorCode_SecretKeyIsInvalidate, ePushErrorCode_WebServerNormalOperation,
     ePushErrorCode_AppIsPushServiceNoRun);

namespace ConverteOSType {
std::string ToString(eOSType type);
}

namespace ConverteStoreType {
std::string ToString(eStoreType type);
}

namespace ZelmoReceiptVerifyCommon {
// Throws std::logic_error for a store whose receipts are not verified.
std::string ToMarketTypeString(eStoreType type);
}  // namespace ZelmoReceiptVerifyCommon

}  // namespace ZelmoCommon
