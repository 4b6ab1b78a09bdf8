#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"
#include "base/Fields.h"
#include "base/OrderedMap.h"

// The requests of the account web API and their answers. Counts and balances are absolute, never changes.
namespace AccountWebAPI {

// The name is also the last segment of the request's URL.
ENUM(EUserLogType, None, Login, ChangeDevice, ChangeTutorialStep, BuyItem, UpdateChip, UpdateCash, UpdateResearchReward,
     UpdateAdSeqCount, EquipItem, ClearStage, DeleteAccount);
ENUM(EErrorCode, INVALID = -100, WEB_ERROR, DATABASE_ERROR, CHANGEDEVICE_ERROR, MISMATCH_DEVICEID_ERROR, SUCCESS = 0);

// The envelope of every answer.
struct JsonParseData {
  EErrorCode ErrorCode = EErrorCode::SUCCESS;
  std::string ResponseData;  // JSON in a text; only a login and a device change have it
  FIELDS(ErrorCode, ResponseData);
};

struct CResponse {
  EErrorCode ErrorCode = EErrorCode::SUCCESS;
};

struct CResponseLogin : CResponse {
  std::int64_t PID = 0;
  std::string GoogleID;
  std::string DeviceID;  // the device that the account is linked to
  int EquipBow = 0;      // 0: nothing stored
  int EquipArrow = 0;
  int EquipScope = 0;
  int EquipGear = 0;
  int TutorialStep = 0;
  std::int64_t Cash = 0;
  std::int64_t Chip = 0;
  bool IsResearchReward = false;
  int AdSeqCount = 0;
  std::int64_t LastAdTime = 0;
  OrderedMap<int, int> Items;  // item id -> count
  int StageID = 0;
  bool IsNewPIDUser = false;
  FIELDS(PID, GoogleID, DeviceID, EquipBow, EquipArrow, EquipScope, EquipGear, TutorialStep, Cash, Chip,
         IsResearchReward, AdSeqCount, LastAdTime, Items, StageID, IsNewPIDUser);
};

struct CResponseChangeDevice : CResponse {
  bool IsChangeDevice = false;
  FIELDS(IsChangeDevice);
};

// The head of every request. On the wire it follows the request's own members.
struct CUserLog {
  std::int64_t PID = 0;    // 0 before the first login
  std::string GoogleID{};  // the sign-in id
  std::string DeviceID{};
  EUserLogType UserLogType = EUserLogType::None;
  FIELDS(PID, GoogleID, DeviceID, UserLogType);
};

// A request of one kind, made from any head and its own members: CBuyItem{head, 101, 3}.
template <EUserLogType Kind, class Answer = CResponse>
struct Request : CUserLog {
  using Response = Answer;

  Request(const CUserLog& head) : CUserLog{head.PID, head.GoogleID, head.DeviceID, Kind} {}
};

struct CLogin : Request<EUserLogType::Login, CResponseLogin> {
  std::string ClientVersion;
  FIELDS(ClientVersion, PID, GoogleID, DeviceID, UserLogType);
};

struct CChangeDevice : Request<EUserLogType::ChangeDevice, CResponseChangeDevice> {
  bool IsChangeDevice = false;
  FIELDS(IsChangeDevice, PID, GoogleID, DeviceID, UserLogType);
};

struct CChangeTutorialStep : Request<EUserLogType::ChangeTutorialStep> {
  int TutorialStep = 0;
  FIELDS(TutorialStep, PID, GoogleID, DeviceID, UserLogType);
};

struct CBuyItem : Request<EUserLogType::BuyItem> {
  int ItemID = 0;
  int ItemCount = 0;
  FIELDS(ItemID, ItemCount, PID, GoogleID, DeviceID, UserLogType);
};

struct CUpdateChip : Request<EUserLogType::UpdateChip> {
  std::int64_t Chip = 0;
  FIELDS(Chip, PID, GoogleID, DeviceID, UserLogType);
};

struct CUpdateCash : Request<EUserLogType::UpdateCash> {
  std::int64_t Cash = 0;
  FIELDS(Cash, PID, GoogleID, DeviceID, UserLogType);
};

struct CUpdateResearchReward : Request<EUserLogType::UpdateResearchReward> {
  bool IsResearchReward = false;  // the survey's reward has been taken
  FIELDS(IsResearchReward, PID, GoogleID, DeviceID, UserLogType);
};

struct CUpdateAdSeqCount : Request<EUserLogType::UpdateAdSeqCount> {
  int AdSeqCount = 0;           // the last step that was rewarded
  std::int64_t LastAdTime = 0;  // when the next one opens, as a file time
  FIELDS(AdSeqCount, LastAdTime, PID, GoogleID, DeviceID, UserLogType);
};

struct CEquipItem : Request<EUserLogType::EquipItem> {
  int EquipBow = 0;
  int EquipArrow = 0;
  int EquipScope = 0;
  int EquipGear = 0;
  FIELDS(EquipBow, EquipArrow, EquipScope, EquipGear, PID, GoogleID, DeviceID, UserLogType);
};

struct CClearStage : Request<EUserLogType::ClearStage> {
  int StageID = 0;  // the highest cleared saga stage
  FIELDS(StageID, PID, GoogleID, DeviceID, UserLogType);
};

struct CDeleteAccount : Request<EUserLogType::DeleteAccount> {};

}  // namespace AccountWebAPI
