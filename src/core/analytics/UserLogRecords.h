/*
 * Defines the records posted to the analytics API and the variant that carries them through the
 * queue, the cache and the writer. Each record extends a common head, and its constructor sets the
 * kind that belongs to its type. The cache depends on that match: it stores the kind and picks the
 * type to rebuild from it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Fields.h"

// The records of the analytics web API. A text that is not set travels as null.
namespace UserLog::WebAPI {

// The cache file stores these by member name, so renaming one makes lines saved earlier
// unreadable.
ENUM(EUserLogType, None, Login, TenMinRetention, DashBoard);
ENUM(EOSType, Unknwon, Google, Apple);
ENUM(EStageType, None, Main, Event);
ENUM(EPlatformType, Guest, Facebook, Google, Apple);
// FirstTime marks events held to the once-only rule, EveryTime those that repeat.
ENUM(EEventType, None, FirstTime, EveryTime);
ENUM(EErrorCode, INVALID = -100, WEB_ERROR = -99, DATABASE_ERROR = -98, SUCCESS = 0);

// An aggregate that the derived constructors fill by position, so the order of its members must
// not change without them.
struct CUserLog {
  int64_t PID = 0;
  DateTime LoggingTime;
  EOSType OSType{};
  EUserLogType UserLogType{};
};

struct CLogin : CUserLog {
  CLogin(int64_t pid, DateTime loggingTime, EOSType osType) : CUserLog{pid, loggingTime, osType, EUserLogType::Login} {}

  EStageType StageType{};
  int StageId = 0;
  std::optional<std::string> ClientVersion;
  std::optional<std::string> Language;
  std::optional<std::string> DeviceModel;
  std::optional<std::string> DeviceOSVersion;
  EPlatformType Platform{};
  std::optional<std::string> PlatformID;

  // The inherited members are listed here too, because the head has no list of its own.
  FIELDS(StageType, StageId, ClientVersion, Language, DeviceModel, DeviceOSVersion, Platform, PlatformID, PID,
         LoggingTime, OSType, UserLogType);
};

// One for each of the first ten minutes of play.
struct CTenMinRetention : CUserLog {
  CTenMinRetention(int64_t pid, DateTime loggingTime, EOSType osType)
      : CUserLog{pid, loggingTime, osType, EUserLogType::TenMinRetention} {}

  EStageType StageType{};
  int StageId = 0;
  int PlayMinute = 0;

  FIELDS(StageType, StageId, PlayMinute, PID, LoggingTime, OSType, UserLogType);
};

// A game event.
struct CDashBoard : CUserLog {
  CDashBoard(int64_t pid, DateTime loggingTime, EOSType osType)
      : CUserLog{pid, loggingTime, osType, EUserLogType::DashBoard} {}

  std::optional<std::string> ClientVersion;
  std::optional<std::string> EventName;
  EEventType EventType{};
  std::optional<std::string> MaterialID;

  FIELDS(ClientVersion, EventName, EventType, MaterialID, PID, LoggingTime, OSType, UserLogType);
};

using AnyUserLog = std::variant<CLogin, CTenMinRetention, CDashBoard>;

// The lambda takes the common base, so one serves every alternative. The reference points into the
// variant and must not be held longer than it lives.
inline const CUserLog& HeadOf(const AnyUserLog& log) {
  return std::visit([](const CUserLog& head) -> const CUserLog& { return head; }, log);
}

}  // namespace UserLog::WebAPI
