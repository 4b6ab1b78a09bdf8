/*
 * Builds the login, game-event and play-time records and decides how each one leaves. The login is
 * posted on the calling thread; the others are queued for a UserLogSender with its own thread.
 * Records that fail end up in one shared cache, which TrySendCachedLog offers again. Login also
 * starts the count of the first ten minutes, which OnUpdate advances and Preferences carries from
 * run to run.
 */
#include "core/analytics/UserLogManager.h"

#include "Version.h"
#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/SaveFolder.h"
#include "core/GlobalData.h"
#include "core/SceneUtility.h"
#include "core/account/AccountManager.h"
#include "core/analytics/CUserLogWriter.h"
#include "engine/input/Device.h"

using namespace UserLog::WebAPI;

namespace {

// Holds the seconds of play counted so far, which is why the ten minutes may be spread over
// several runs.
constexpr char kPlayedSecondsKey[] = "NRURetentionCheckTime";
constexpr int kRetentionStep = 10;
constexpr int kMinute = 60;
constexpr int kRetentionSeconds = 10 * kMinute;

template <class Log>
Log NewRecord() {
  return Log(AccountManager::Instance().PID(), Clock::UtcNow(), EOSType::Google);
}

}  // namespace

UserLogManager::UserLogManager() : m_cache(LogFilePath()) {}

UserLogManager& UserLogManager::Instance() {
  UserLogManager* found = Instance_noneCreate();
  return found ? *found : Utility::EditmodeCreateSceneObject<UserLogManager>("UserLogManager");
}

std::filesystem::path UserLogManager::LogFilePath() {
  std::filesystem::path path = SaveFolder::Path() / "log.txt";
  Debug::Log(Format("LogFile Path : {0}", path.string()));
  return path;
}

std::string UserLogManager::ClientVersion() { return kProgramVersion; }

void UserLogManager::Login() {
  auto login = NewRecord<CLogin>();
  login.Language = Device::Current().language;
  login.ClientVersion = ClientVersion();
  SendImmediateLog(login, true);

  const int played = Preferences::GetInt(kPlayedSecondsKey);
  // With 600 seconds or more stored, the count is complete and no step is scheduled.
  if (played >= kRetentionSeconds) return;
  // The first step brings the count back to a multiple of ten, which the minute test in OnUpdate
  // relies on: 47 stored seconds give a step of 3, and 40 give a full 10.
  m_retentionStep = kRetentionStep - played % kRetentionStep;
  // The clock is read again after the login post, so the time spent waiting for the server does
  // not count as play.
  m_nextRetentionTime = Clock::UtcNow().AddSeconds(m_retentionStep);
}

void UserLogManager::SendLogEvent(const std::string& eventName, bool everySend, const std::string& parm) {
  auto event = NewRecord<CDashBoard>();
  event.EventName = eventName;
  event.EventType = everySend ? EEventType::EveryTime : EEventType::FirstTime;
  event.MaterialID = parm;
  event.ClientVersion = ClientVersion();
  TrySendLog(std::move(event));
}

void UserLogManager::SendTenMinRetention(int playMinute) {
  auto retention = NewRecord<CTenMinRetention>();
  retention.PlayMinute = playMinute;
  retention.StageType = EStageType::Main;
  retention.StageId = GlobalData::Instance().GetLv();
  TrySendLog(retention);
}

void UserLogManager::SendReserveLog(AnyUserLog log) {
  // Once the component is being destroyed, a late record must not start a new sender thread.
  if (CUserLogWriter::IsOff() || m_isDestroy) return;
  if (!m_sender) m_sender.emplace(m_cache);
  m_sender->Enqueue(std::move(log));
}

bool UserLogManager::SendImmediateLog(const AnyUserLog& log, bool isSaveWhenFail) {
  // Nothing is saved on this path, whatever the flag says. During a resend the false result keeps
  // the record in the cache file.
  if (CUserLogWriter::IsOff()) return false;

  const CUserLog& head = HeadOf(log);
  Debug::Log(Format("UserLog Immediate Send : Type({0}), PID({1})", head.UserLogType, head.PID));
  std::string error;
  if (CUserLogWriter::WriteLog(log, error)) {
    Debug::Log(Format("UserLog Immediate Success : Type({0}), PID({1})", head.UserLogType, head.PID));
    return true;
  }
  Debug::Log(Format("UserLog Immediate Fail : Type({0}), Message({1})", head.UserLogType, error));
  if (isSaveWhenFail) SaveLog(log);
  return false;
}

void UserLogManager::TrySendCachedLog() {
  try {
    // Passes false because Resend itself keeps what fails; saving here as well would store the
    // record twice.
    m_cache.Resend([this](const AnyUserLog& log) { return SendImmediateLog(log, false); });
  } catch (const std::exception& error) {
    Debug::LogError(Format("The records in {0} cannot be sent again: {1}", m_cache.File().string(), error.what()));
  }
}

void UserLogManager::OnException(const std::exception& exception) {
  Debug::Log(Format("OnException : {0}", exception.what()));
}

void UserLogManager::OnInformation(std::string_view info) { Debug::Log(Format("OnInformation : {0}", info)); }

void UserLogManager::OnDisconnectOk() { Debug::LogError("OnDisconnectOk"); }

void UserLogManager::OnAwake() { Node().KeepAcrossScenes(); }

// Each step is due ten seconds after the last one was, so after a pause the steps catch up, one a frame.
void UserLogManager::OnUpdate() {
  // The time is MaxValue until Login schedules a step, and again after the last one, so this test
  // also switches the count off.
  if (Clock::UtcNow() < m_nextRetentionTime) return;

  const int played = Preferences::GetInt(kPlayedSecondsKey) + m_retentionStep;
  // The count passes through every multiple of ten, so each full minute is met exactly: 60 sends
  // minute 1, and 600 sends minute 10 and ends the count.
  if (played % kMinute == 0) SendTenMinRetention(played / kMinute);
  Preferences::SetInt(kPlayedSecondsKey, played);
  m_retentionStep = kRetentionStep;
  m_nextRetentionTime =
      played >= kRetentionSeconds ? DateTime::MaxValue() : m_nextRetentionTime.AddSeconds(kRetentionStep);
}

void UserLogManager::OnAppPause(bool paused) {
  Debug::Log(paused ? "UserLogManager paused" : "UserLogManager resumed");
}

void UserLogManager::OnDestroy() {
  Debug::Log("UserLogManager destroyed");
  // The flag is set before the sender goes, so that nothing can create another. Resetting the
  // sender ends its thread, which moves unsent records to m_cache; the cache must still exist
  // then.
  m_isDestroy = true;
  m_sender.reset();
}
