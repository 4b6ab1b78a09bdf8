/*
 * Hands out indexes one by one from an atomic counter, so a thread with quick work takes on more.
 */
#include "content/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t index; (index = next++) < count;) work(index);
  };

  // The core count may be reported as 0, when it is unknown.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<void>> workers(std::min(count, cores));
  for (auto& worker : workers) worker = std::async(std::launch::async, drain);
  // Rethrows a worker's exception; destroying the remaining futures still waits for their threads.
  for (auto& worker : workers) worker.get();
}
