// The helper that decodes a frame's small pictures beside the renderer: every task runs once, also where no thread can
// be had, and its thread does not outlive it.

#include <gmock/gmock.h>

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/render/HelperThread.h"

namespace engine {
namespace {

/// `count` tasks that each count their runs in `runs` and note the thread that ran them.
std::vector<std::function<void()>> countingTasks(std::vector<std::atomic<int>>& runs,
                                                 std::vector<std::thread::id>& threads) {
  std::vector<std::function<void()>> tasks;
  for (std::size_t task = 0; task < runs.size(); ++task) {
    tasks.emplace_back([&runs, &threads, task] {
      ++runs[task];
      threads[task] = std::this_thread::get_id();
    });
  }
  return tasks;
}

TEST(HelperThreadTest, EveryTaskOfEveryListRunsOnce) {
  constexpr std::size_t kSizes[] = {0, 1, 2, 17, 3, 64, 1, 5};
  std::vector<std::vector<std::atomic<int>>> runs;
  std::vector<std::vector<std::thread::id>> threads;
  for (const std::size_t size : kSizes) {
    runs.emplace_back(size);
    threads.emplace_back(size);
  }
  {
    HelperThread helper;
    for (std::size_t list = 0; list < std::size(kSizes); ++list) helper.run(countingTasks(runs[list], threads[list]));
  }  // a task that the helper took may end only here
  for (std::size_t list = 0; list < std::size(kSizes); ++list) {
    for (std::size_t task = 0; task < kSizes[list]; ++task) EXPECT_EQ(runs[list][task], 1) << list << ", " << task;
  }
}

TEST(HelperThreadTest, WhereNoThreadCanBeMadeTheCallerRunsEveryTask) {
  int starts = 0;
  HelperThread helper([&starts](const std::function<void()>&) -> std::thread {
    ++starts;
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  for (int list = 0; list < 2; ++list) {
    std::vector<std::atomic<int>> runs(5);
    std::vector<std::thread::id> threads(5);
    helper.run(countingTasks(runs, threads));
    for (std::size_t task = 0; task < runs.size(); ++task) {
      EXPECT_EQ(runs[task], 1) << task;
      EXPECT_EQ(threads[task], std::this_thread::get_id()) << task;
    }
  }
  EXPECT_EQ(starts, 2) << "each list tries for a thread again";
}

TEST(HelperThreadTest, ItsThreadEndsBeforeItDoes) {
  std::atomic<int> started = 0;
  std::atomic<bool> ended = false;
  // What the tasks write outlives the helper, which may finish a task only as it ends, and each list has its own.
  std::vector<std::atomic<int>> runs[2] = {std::vector<std::atomic<int>>(8), std::vector<std::atomic<int>>(8)};
  std::vector<std::thread::id> threads[2] = {std::vector<std::thread::id>(8), std::vector<std::thread::id>(8)};
  {
    HelperThread helper([&](std::function<void()> body) {
      ++started;
      return std::thread([body = std::move(body), &ended] {
        body();
        ended = true;
      });
    });
    helper.run({});
    for (int list = 0; list < 2; ++list) helper.run(countingTasks(runs[list], threads[list]));
    EXPECT_EQ(started, 1) << "one thread for every list";
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace engine
