/*
 * Posts queued records one at a time on a background thread. Enqueue adds a record under the queue
 * lock and wakes the loop, which takes it out, sends it with the lock released and saves it to the
 * cache on failure. A stop request ends the waiting and drains the queue into the cache.
 */
#include "core/analytics/UserLogSender.h"

#include "core/Debug.h"
#include "core/analytics/CUserLogWriter.h"
#include "core/analytics/UserLogCache.h"

using namespace UserLog::WebAPI;

namespace {

bool Send(const AnyUserLog& log, std::stop_token stop) {
  const CUserLog& head = HeadOf(log);
  Debug::Log(Format("UserLog Reserve Send : Type({0}), PID({1})", head.UserLogType, head.PID));
  if (const auto* event = std::get_if<CDashBoard>(&log)) {
    Debug::Log(Format("UserLog Send CDashBoard  PID : {0}, EventName : {1}, MaterialID : {2}, EventType : {3}",
                      head.PID, event->EventName.value_or(""), event->MaterialID.value_or(""), event->EventType));
  }

  std::string error;
  if (!CUserLogWriter::WriteLog(log, error, std::move(stop))) {
    Debug::Log(Format("UserLog Reserve Fail : Type({0}), Message({1})", head.UserLogType, error));
    return false;
  }
  Debug::Log(Format("UserLog Reserve Success : Type({0}), PID({1})", head.UserLogType, head.PID));
  return true;
}

}  // namespace

// The thread may run before the constructor returns, so the lock, the queue and the cache
// reference have to be initialised before it.
UserLogSender::UserLogSender(UserLogCache& cache)
    : m_cache(cache), m_thread([this](std::stop_token stop) { CheckReserveLogLoop(std::move(stop)); }) {}

void UserLogSender::Enqueue(AnyUserLog log) {
  const std::lock_guard lock(m_queueLock);
  m_queue.push(std::move(log));
  m_queued.notify_one();
}

void UserLogSender::CheckReserveLogLoop(std::stop_token stop) {
  while (const std::optional<AnyUserLog> log = Dequeue(stop)) {
    // After a stop request the remaining records skip the network and are saved directly, which
    // keeps the shutdown short.
    if (stop.stop_requested() || !Send(*log, stop)) m_cache.Save(*log);
  }
}

std::optional<AnyUserLog> UserLogSender::Dequeue(std::stop_token stop) {
  std::unique_lock lock(m_queueLock);
  // Once a stop is requested, wait returns at once with the value of the predicate: true while
  // records remain, so they are still handed out, and false on an empty queue, which ends the
  // loop.
  if (!m_queued.wait(lock, std::move(stop), [this] { return !m_queue.empty(); })) return std::nullopt;
  AnyUserLog log = std::move(m_queue.front());
  m_queue.pop();
  return log;
}
