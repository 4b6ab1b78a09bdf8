#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/ComponentSingleton.h"
#include "core/analytics/UserLogCache.h"
#include "core/analytics/UserLogSender.h"

// Builds and sends the analytics records: the login, the game events, and one for each of the player's first ten
// minutes. While the endpoint is off, nothing is queued or cached.
class UserLogManager final : public ComponentSingleton<UserLogManager> {
 public:
  using AnyUserLog = UserLog::WebAPI::AnyUserLog;

  UserLogManager();

  static UserLogManager& Instance();
  static std::filesystem::path LogFilePath();
  static std::string ClientVersion();

  // Sends the login record at once and starts counting the first ten minutes.
  void Login();
  void SendLogEvent(const std::string& eventName, bool everySend, const std::string& parm);
  void SendTenMinRetention(int playMinute);

  void TrySendLog(AnyUserLog log) { SendReserveLog(std::move(log)); }
  void SendReserveLog(AnyUserLog log);
  // Blocks until the server has answered.
  bool SendImmediateLog(const AnyUserLog& log, bool isSaveWhenFail);
  void SaveLog(const AnyUserLog& log) { m_cache.Save(log); }
  void TrySendCachedLog();

  void OnException(const std::exception& exception);
  void OnInformation(std::string_view info);
  void OnDisconnectOk();
  void OnDebug(std::string_view) {}

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  UserLogCache m_cache;
  std::optional<UserLogSender> m_sender;  // from the first queued record on
  DateTime m_nextRetentionTime = DateTime::MaxValue();
  int m_retentionStep = 0;  // the seconds that it adds
  bool m_isDestroy = false;

  COMPONENT(UserLogManager, ComponentSingleton<UserLogManager>);
};
