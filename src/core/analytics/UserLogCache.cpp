/*
 * Keeps unsent analytics records in a text file and offers them again later. Save appends a record
 * as one line; Resend reads the lines back into records and rewrites the file with those that
 * failed again. VisitCached names the stored fields for both directions, so writing and reading
 * cannot drift apart. One mutex guards the file, but it is free while records are being sent.
 */
#include "core/analytics/UserLogCache.h"

#include <vector>

#include "base/Base64.h"
#include "base/Files.h"
#include "base/JsonMapping.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/account/AccountManager.h"
#include "engine/input/Device.h"

using namespace UserLog::WebAPI;

namespace {

// Calls `visit` with the name and the value of everything that is cached of a record.
template <class Log>
void VisitCached(Log& log, auto visit) {
  using Kind = std::remove_const_t<Log>;
  visit("LoggingTime", log.LoggingTime);
  // The retention record has no ClientVersion, so it needs a branch of its own; "if constexpr"
  // keeps fields that a type lacks from being compiled for it.
  if constexpr (std::is_same_v<Kind, CTenMinRetention>) {
    visit("PlayMinute", log.PlayMinute);
    visit("StageType", log.StageType);
    visit("StageId", log.StageId);
  } else {
    if constexpr (std::is_same_v<Kind, CDashBoard>) {
      visit("EventName", log.EventName);
      visit("MaterialID", log.MaterialID);
      visit("EventType", log.EventType);
    }
    visit("ClientVersion", log.ClientVersion);
  }
}

std::string ToLine(const AnyUserLog& log) {
  Json cached = Json::Object{{"Kind", EnumName(HeadOf(log).UserLogType)}};
  const auto write = [&](const char* name, const auto& value) { cached.Set(name, ToJson(value)); };
  std::visit([&](const auto& record) { VisitCached(record, write); }, log);
  // Base64 hides spaces and line breaks inside the texts, which would otherwise split the record
  // when Resend cuts the file into words.
  return Base64::Encode(cached.ToString()) + '\n';
}

template <class Log>
Log ConvertUserLog(const Json& cached) {
  // The empty time is only a placeholder: the next step replaces it with the cached one, so a
  // resent record keeps its original moment.
  Log log(AccountManager::Instance().PID(), DateTime(), EOSType::Google);
  VisitCached(log, [&](const char* name, auto& value) { FromJson(cached[name], value); });
  if constexpr (std::is_same_v<Log, CLogin>) log.Language = Device::Current().language;
  return log;
}

AnyUserLog FromLine(std::string_view line) {
  const Json cached = Json::Parse(Base64::Decode(line));
  switch (FromJson<EUserLogType>(cached["Kind"])) {
    case EUserLogType::Login: return ConvertUserLog<CLogin>(cached);
    case EUserLogType::TenMinRetention: return ConvertUserLog<CTenMinRetention>(cached);
    case EUserLogType::DashBoard: return ConvertUserLog<CDashBoard>(cached);
    default: throw JsonError("A cached record is of no known kind");
  }
}

}  // namespace

void UserLogCache::Save(const AnyUserLog& log) {
  const std::lock_guard lock(m_fileLock);
  // The sender thread calls this too, and an exception that escaped there would end the program.
  try {
    Files::Append(m_file, ToLine(log), Files::Readers::Owner);
  } catch (const std::exception& error) {
    Debug::LogWarning(Format("An analytics record was dropped: {0}", error.what()));
  }
}

void UserLogCache::Resend(const std::function<bool(const AnyUserLog&)>& send) {
  std::unique_lock lock(m_fileLock);
  const std::string offered = Read();
  // Each send can block for seconds, so the lock is given up first; otherwise Save would wait
  // behind the network.
  lock.unlock();

  // All lines are parsed before the first send. A damaged one therefore throws while the file is
  // untouched and no record has gone out.
  std::vector<AnyUserLog> logs;
  for (const std::string& line : Text::Words(offered)) logs.push_back(FromLine(line));
  std::string kept;
  for (const AnyUserLog& log : logs) {
    if (!send(log)) kept += ToLine(log);
  }

  lock.lock();
  // Save only appends, so what was offered is still the start of the file: with 200 characters
  // offered and 260 there now, the last 60 are new and stay.
  kept += Read().erase(0, offered.size());  // what the sender thread has added meanwhile
  if (kept.empty()) {
    std::filesystem::remove(m_file);
  } else {
    Files::Write(m_file, kept, Files::Readers::Owner);
  }
}

std::string UserLogCache::Read() { return std::filesystem::exists(m_file) ? Files::Read(m_file) : ""; }
