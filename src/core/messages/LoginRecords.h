/*
 * Describes the bodies exchanged while a client checks its version, logs in, registers with a
 * front server and links or configures its account. The records only hold data, and the login
 * results carry the address, keys and database number as separate fields. Enum values cross as
 * 32-bit numbers, so renumbering an enum such as EChangeServerType changes the meaning of existing
 * bodies.
 */
#pragma once

// Message bodies of the version server, the login and the account.

#include <cstdint>
#include <map>
#include <string>

#include "base/Fields.h"
#include "core/CommonDefines.h"
#include "core/messages/ErrCode.h"

struct Pack_CheckVersion {
  std::string buildVersion{};
  std::string resourceVersion{};
  FIELDS(buildVersion, resourceVersion);
};

// resVersion is a number here, while Pack_CheckVersion carries its resourceVersion as text, so
// comparing them needs a conversion.
struct Pack_VersionResult {
  ErrCode errCode = ErrCode::ErrorNone;
  int resVersion = 0;
  std::string resUrl{};
  std::string assetUrl{};
  FIELDS(errCode, resVersion, resUrl, assetUrl);
};

struct Pack_Authorization {
  std::string id{};
  std::string key{};
  std::string platformType{};
  std::string language{};
  FIELDS(id, key, platformType, language);
};

struct Pack_Authorization_Result {
  ErrCode code = ErrCode::ErrorNone;
  std::string id{};
  std::string key{};
  std::string instantGUIDKey{};
  std::string ip{};
  int port = 0;
  int databaseID = 0;
  FIELDS(code, id, key, instantGUIDKey, ip, port, databaseID);
};

struct Pack_FrontServerRegist {
  std::string playerID{};
  std::string guid{};
  std::string buildVersion{};
  std::string resVersion{};
  int databaseID = 0;
  FIELDS(playerID, guid, buildVersion, resVersion, databaseID);
};

// The ticks come before the code, unlike in the other result records here, so the code starts at
// byte 8.
struct Pack_FrontServerRegistResult {
  std::int64_t ticks = 0;
  ErrCode code = ErrCode::ErrorNone;
  FIELDS(ticks, code);
};

struct Pack_ChangeFrontServerInfo {
  std::string strServerIP{};
  int i32ServerPort = 0;
  CommonDefines::EChangeServerType eChangeServerType{};
  FIELDS(strServerIP, i32ServerPort, eChangeServerType);
};

struct Pack_CompleteChangeServer {
  CommonDefines::EChangeServerType eChangeServerType{};
  FIELDS(eChangeServerType);
};

struct Pack_AttachResult {
  ErrCode code = ErrCode::ErrorNone;
  std::int64_t id = 0;
  std::string guidKey{};
  FIELDS(code, id, guidKey);
};

struct Pack_AttachAndVerifyFacebook {
  std::string userid{};
  std::string token{};
  std::string nickname{};
  FIELDS(userid, token, nickname);
};

// Starts with the same three fields as Pack_AttachAndVerifyFacebook. Reading that shorter body as
// this record throws MessageError, because no bytes are left for the count of familyName.
struct Pack_AttachAndVerifyFacebookVer2 {
  std::string userid{};
  std::string token{};
  std::string nickname{};
  std::string familyName{};
  FIELDS(userid, token, nickname, familyName);
};

struct Pack_PrivacyPolicyNotify {
  std::int16_t optionValue = 0;
  FIELDS(optionValue);
};

struct Pack_PrivacyPolicyUpdateRequest {
  std::int16_t updateOptionValue = 0;
  FIELDS(updateOptionValue);
};

struct Pack_PrivacyPolicyUpdateResult {
  ErrCode code = ErrCode::ErrorNone;
  std::int16_t updateOptionValue = 0;
  FIELDS(code, updateOptionValue);
};

struct Pack_UpdateUserConfigInfo {
  CommonDefines::EUserConfigType eUserConfigType{};
  int i32Value = 0;
  FIELDS(eUserConfigType, i32Value);
};

// Holds several settings at once, at most one value for each type, whereas
// Pack_UpdateUserConfigInfo carries a single pair without a count in front.
struct Pack_UserConfigInfo {
  std::map<CommonDefines::EUserConfigType, int> DicUserConfigInfo{};
  FIELDS(DicUserConfigInfo);
};

struct Pack_ABTestGroupInfo {
  std::map<std::string, int> DicABTestGroupInfo{};
  FIELDS(DicABTestGroupInfo);
};
