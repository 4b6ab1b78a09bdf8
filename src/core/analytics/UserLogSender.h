#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>

#include "core/analytics/UserLogRecords.h"

class UserLogCache;

// Sends analytics records in order on a thread of its own, and caches those that fail. Destroying it never waits for
// the server: the record in flight and those still queued go to the cache.
class UserLogSender {
 public:
  explicit UserLogSender(UserLogCache& cache);

  void Enqueue(UserLog::WebAPI::AnyUserLog log);

 private:
  void CheckReserveLogLoop(std::stop_token stop);
  // Waits for a record; none once a stop is requested and the queue is empty.
  std::optional<UserLog::WebAPI::AnyUserLog> Dequeue(std::stop_token stop);

  UserLogCache& m_cache;
  std::mutex m_queueLock;
  std::condition_variable_any m_queued;
  std::queue<UserLog::WebAPI::AnyUserLog> m_queue;
  std::jthread m_thread;  // last, so that it ends before the members that it uses
};
