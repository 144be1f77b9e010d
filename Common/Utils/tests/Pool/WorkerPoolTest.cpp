/*
 * Drives the worker pool through the pool object that takes tasks, its core that reports queue and
 * worker counts, and its resizer that sets how many workers are wanted. Tests that must hold a
 * task in the middle use two latches: the task opens one to say it has begun, then blocks on the
 * other until the test lets go. What a task captures by reference is declared before the pool, so
 * the pool is destroyed first and its last tasks still find those objects alive.
 */
#include "Utils/Pool/WorkerPool.h"

#include "../Support/TestFolders.h"
#include "../Support/WaitFor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Util::Pool::worker_pool;

// Opened once; every wait returns from then on.
class Latch {
 public:
  void Open() {
    {
      // The flag changes under the mutex so that a waiter cannot find it false and then miss the
      // notification before it falls asleep.
      std::lock_guard<std::mutex> hold(lock_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> hold(lock_);
    // The predicate handles an Open that came before the Wait, which returns at once, and wake-ups
    // without a cause.
    changed_.wait(hold, [this] { return open_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = false;
};

TEST(WorkerPoolTest, RunsTasksInQueueOrderOnceWorkersExist) {
  std::mutex lock;
  std::vector<int> order;
  worker_pool pool(0);
  for (int i = 0; i < 5; ++i)
    pool.add_task([&, i] {
      std::lock_guard<std::mutex> hold(lock);
      order.push_back(i);
    });
  EXPECT_TRUE(order.empty());  // no worker exists that could have run one
  EXPECT_EQ(pool.core().queue_size(), 5u);

  // One worker keeps the order checkable: two could take tasks in order and still append them out
  // of order.
  EXPECT_TRUE(pool.resizer().set_worker_count(1));
  pool.wait_for_tasks(0);
  EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3, 4}));
  EXPECT_EQ(pool.core().worker_count(), 1u);
  EXPECT_EQ(pool.core().active_worker_count(), 0u);
  EXPECT_TRUE(pool.resizer().set_worker_count(1));
}

TEST(WorkerPoolTest, ShutdownRunsEveryQueuedTaskEvenWithoutWorkers) {
  std::atomic<int> runs{0};
  {
    worker_pool pool(0);
    for (int i = 0; i < 3; ++i) pool.add_task([&] { ++runs; });
    pool.add_task(Util::Pool::task_type());  // an empty task is skipped
  }
  EXPECT_EQ(runs, 3);
  { worker_pool idle(2); }  // shuts down at once
}

TEST(WorkerPoolTest, ThrowingTaskIsReportedAndTheWorkerGoesOn) {
  TestSupport::TakeDump();
  std::atomic<int> runs{0};
  worker_pool pool(1);
  pool.add_task([] { throw std::runtime_error("session handler failed"); });
  pool.add_task([&] { ++runs; });
  pool.wait_for_tasks(0);
  // Reading the count here is meaningful because the wait for 0 ends after both tasks have left
  // the queue and finished.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(pool.core().worker_count(), 1u);
  EXPECT_THAT(TestSupport::TakeDump(), ::testing::HasSubstr("session handler failed"));
}

TEST(WorkerPoolTest, LoweringTheTargetEndsIdleWorkersAndBusyOnesFinishFirst) {
  Latch started;
  Latch release;
  std::atomic<int> finished{0};
  worker_pool pool(3);
  pool.add_task([&] {
    started.Open();
    release.Wait();
    ++finished;
  });
  // Until the task has begun, no worker is busy and the lowered target could not be shown to spare
  // the busy one.
  started.Wait();
  EXPECT_TRUE(pool.resizer().set_worker_count(1));
  // Idle workers end in their own time after the target drops from 3 to 1, so the count is polled.
  EXPECT_TRUE(TestSupport::WaitFor([&] { return pool.core().worker_count() == 1; }));
  EXPECT_EQ(pool.core().active_worker_count(), 1u);  // the busy worker is the one kept
  release.Open();
  pool.add_task([&] { ++finished; });
  pool.wait_for_tasks(0);
  EXPECT_EQ(finished, 2);
}

TEST(WorkerPoolTest, WaitWithThresholdAndNoChangesAfterTermination) {
  Latch started;
  Latch release;
  worker_pool pool(1);
  pool.add_task([&] {
    started.Open();
    release.Wait();
  });
  pool.add_task([] {});
  started.Wait();
  // One task running and one queued: the wait for at most one left ends only after the release
  // from another thread.
  EXPECT_EQ(pool.core().active_worker_count() + pool.core().queue_size(), 2u);
  std::thread releaser([&] { release.Open(); });
  pool.wait_for_tasks(1);
  // At most one, not exactly one: the empty second task may already be done when the wait returns.
  EXPECT_LE(pool.core().active_worker_count() + pool.core().queue_size(), 1u);
  releaser.join();
  pool.core().shut_down();
  EXPECT_FALSE(pool.resizer().set_worker_count(4));
  EXPECT_EQ(pool.core().worker_count(), 0u);
}

}  // namespace
