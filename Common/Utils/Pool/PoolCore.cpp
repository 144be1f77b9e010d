#include "Utils/Pool/PoolCore.h"

#include "Utils/Guard/SafeCall.h"
#include "Utils/Pool/WorkerThread.h"

#include <system_error>

namespace Util {
namespace Pool {

bool static_size::init(unsigned count) { return core_.set_target(count); }
bool static_size::set_worker_count(unsigned count) { return core_.set_target(count); }

std::shared_ptr<pool_core> pool_core::create() { return std::shared_ptr<pool_core>(new pool_core()); }

pool_core::pool_core() : sizePolicy_(std::make_unique<static_size>(*this)) {}

pool_core::~pool_core() = default;

std::size_t pool_core::queue_size() {
  std::lock_guard<std::recursive_mutex> hold(monitor_);
  return queue_.size();
}

bool pool_core::set_target(unsigned count) {
  std::lock_guard<std::recursive_mutex> hold(monitor_);
  if (terminating_) return false;
  targetWorkerCount_ = count;
  if (count < workerCount_) {
    taskOrTerminate_.notify_all();
    return true;
  }
  while (workerCount_ < targetWorkerCount_) {
    try {
      worker_thread::start(shared_from_this());
    } catch (const std::system_error&) {
      return false;
    }
    ++workerCount_;
    ++activeWorkerCount_;
  }
  return true;
}

bool pool_core::add_task(const task_type& task) {
  std::lock_guard<std::recursive_mutex> hold(monitor_);
  queue_.push(task);
  taskOrTerminate_.notify_one();
  return true;
}

bool pool_core::run_next_task() {
  task_type task;
  {
    std::unique_lock<std::recursive_mutex> hold(monitor_);
    if (targetWorkerCount_ < workerCount_) return false;
    while (queue_.empty()) {
      if (targetWorkerCount_ < workerCount_) return false;
      --activeWorkerCount_;
      idleOrEnded_.notify_all();
      taskOrTerminate_.wait(hold);
      ++activeWorkerCount_;
    }
    task = queue_.top();
    queue_.pop();
  }
  // A throwing task is reported by the guard; the worker carries on with the next one.
  if (!task.empty()) SafeCall(task);
  return true;
}

void pool_core::wait_for_tasks(unsigned threshold) {
  std::unique_lock<std::recursive_mutex> hold(monitor_);
  if (threshold == 0) {
    idleOrEnded_.wait(hold, [this] { return activeWorkerCount_ == 0 && queue_.empty(); });
    return;
  }
  idleOrEnded_.wait(hold, [this, threshold] { return threshold >= activeWorkerCount_ + queue_.size(); });
}

void pool_core::worker_finished(const std::shared_ptr<worker_thread>& worker) {
  std::lock_guard<std::recursive_mutex> hold(monitor_);
  --workerCount_;
  --activeWorkerCount_;
  endedWorkers_.push_back(worker);
  idleOrEnded_.notify_all();
}

void pool_core::stop_workers(bool wait) {
  std::vector<std::shared_ptr<worker_thread>> ended;
  {
    std::unique_lock<std::recursive_mutex> hold(monitor_);
    terminating_ = true;
    targetWorkerCount_ = 0;
    taskOrTerminate_.notify_all();
    if (!wait) return;
    // Counting the live workers (not the target) also ends a pool whose earlier growth failed.
    idleOrEnded_.wait(hold, [this] { return workerCount_ == 0; });
    ended.swap(endedWorkers_);
  }
  for (const std::shared_ptr<worker_thread>& worker : ended) worker->join();
}

void pool_core::shut_down() {
  {
    std::lock_guard<std::recursive_mutex> hold(monitor_);
    // Queued tasks must run even when the pool never got a worker.
    if (!terminating_ && workerCount_ == 0 && !queue_.empty()) set_target(1);
  }
  wait_for_tasks(0);
  stop_workers(true);
}

}  // namespace Pool
}  // namespace Util
