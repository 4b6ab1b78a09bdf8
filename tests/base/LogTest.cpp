/*
 * Checks how log lines from several threads reach the listeners, and that a run can be reset while
 * others write. Lines from workers wait until the main thread flushes, so listeners need no
 * locking of their own.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "base/Format.h"
#include "base/PerRun.h"
#include "support/base/TemporaryHome.h"

namespace {

TEST(Log, LinesFromOtherThreadsAreHeardOnTheMainThreadAtTheFlush) {
  const TemporaryHome home;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> heard;
  bool isAllOnMainThread = true;
  Log::Written() += [&](const Log::Entry& entry) {
    heard.push_back(entry.text);
    isAllOnMainThread = isAllOnMainThread && std::this_thread::get_id() == mainThread;
  };

  Log::Info("main");
  EXPECT_EQ(heard, std::vector<std::string>{"main"}) << "the main thread's own lines are heard at once";

  constexpr int kWorkers = 4, kLines = 50;
  {
    // The threads are joined at the closing brace, so all 200 lines have been written before the
    // count is checked, and none may have been heard yet.
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
      workers.emplace_back([worker] {
        for (int line = 0; line < kLines; ++line) Log::Info(Format("{0} {1}", worker, line));
      });
    }
  }
  EXPECT_EQ(heard.size(), 1u);
  Log::Flush();
  ASSERT_EQ(heard.size(), 1u + kWorkers * kLines);
  EXPECT_TRUE(isAllOnMainThread);

  // For "2 17" the key is '2' and the rest "17" must equal that worker's counter, which starts at
  // 0. This needs worker numbers of one digit.
  std::map<char, int> nextLine;
  for (size_t index = 1; index < heard.size(); ++index) {
    const std::string& text = heard[index];
    EXPECT_EQ(text.substr(2), std::to_string(nextLine[text[0]]++)) << "each thread's lines keep their order";
  }
}

// A test ends its run while a server of its own may still be logging on another thread.
TEST(Log, ARunMayEndWhileAnotherThreadLogs) {
  const TemporaryHome home;
  // Declared before the workers, which read it until they are joined. It must be set before they
  // are destroyed, or the join would not end.
  std::atomic<bool> isDone = false;
  std::vector<std::jthread> workers;
  for (int worker = 0; worker < 4; ++worker) {
    workers.emplace_back([&] {
      while (!isDone) Log::Info("from a worker");
    });
  }
  for (int run = 0; run < 5000; ++run) {
    Log::Written();
    RunState::Reset();
  }
  isDone = true;
}

}  // namespace
