#pragma once
// The shared core of a worker pool: the task queue in first-in, first-out order, the worker
// counts and the synchronisation. Any thread may queue tasks, change the worker count, wait for
// tasks or shut the pool down. A task that throws is reported to the thread-statistics dump and
// its worker goes on with the next task.

#include <boost/function.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Util {
namespace Pool {

using task_type = boost::function<void()>;

class worker_thread;
class pool_core;

// The queue: tasks run in the order they were queued.
class fifo_scheduler {
 public:
  void push(const task_type& task) { tasks_.push_back(task); }
  const task_type& top() const { return tasks_.front(); }
  void pop() { tasks_.pop_front(); }
  std::size_t size() const { return tasks_.size(); }
  bool empty() const { return tasks_.empty(); }
  void clear() { tasks_.clear(); }

 private:
  std::deque<task_type> tasks_;
};

// The worker count changes only when asked.
class static_size {
 public:
  explicit static_size(pool_core& core) : core_(core) {}
  bool init(unsigned count);
  bool set_worker_count(unsigned count);

 private:
  pool_core& core_;
};

class pool_core : public std::enable_shared_from_this<pool_core> {
 public:
  static std::shared_ptr<pool_core> create();
  ~pool_core();
  pool_core(const pool_core&) = delete;
  pool_core& operator=(const pool_core&) = delete;

  // False during or after termination, or when a thread could not be made (the workers already
  // started stay).
  bool set_target(unsigned count);
  bool add_task(const task_type& task);
  // Runs one task on the calling worker; false when the worker is to end.
  bool run_next_task();
  // Threshold 0: until no worker is active and the queue is empty; t > 0: until active workers
  // plus queued tasks are at most t.
  void wait_for_tasks(unsigned threshold);
  // Ends every worker; with wait, returns after all of them have ended and were joined.
  void stop_workers(bool wait);
  // Runs every queued task (starting one worker when there is none), then ends the workers.
  void shut_down();
  void worker_finished(const std::shared_ptr<worker_thread>& worker);

  static_size& size_policy() { return *sizePolicy_; }

  // Live workers, the count last asked for, and live workers not waiting for a task. Owners may
  // read them without the lock (a value may be stale).
  unsigned worker_count() const { return workerCount_.load(); }
  unsigned target_worker_count() const { return targetWorkerCount_.load(); }
  unsigned active_worker_count() const { return activeWorkerCount_.load(); }
  std::size_t queue_size();

 private:
  pool_core();

  std::atomic<unsigned> workerCount_{0};
  std::atomic<unsigned> targetWorkerCount_{0};
  std::atomic<unsigned> activeWorkerCount_{0};
  fifo_scheduler queue_;
  std::unique_ptr<static_size> sizePolicy_;
  bool terminating_ = false;
  // Workers that left their loop; joined when the pool stops.
  std::vector<std::shared_ptr<worker_thread>> endedWorkers_;
  std::recursive_mutex monitor_;
  std::condition_variable_any idleOrEnded_;
  std::condition_variable_any taskOrTerminate_;
};

}  // namespace Pool
}  // namespace Util
