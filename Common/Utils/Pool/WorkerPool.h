#pragma once
// A pool of worker threads running queued tasks in first-in, first-out order. Owners create the
// handle, queue tasks, and change the worker count through the resize controller. The last copy
// of a handle shuts the pool down: every queued task runs, then every worker ends and is joined.

#include "Utils/Pool/PoolCore.h"

#include <memory>

namespace Util {
namespace Pool {

// Changes a pool's worker count; keeps the core alive while it exists.
class resize_controller {
 public:
  resize_controller(static_size& policy, std::shared_ptr<pool_core> core)
      : policy_(policy), core_(std::move(core)) {}
  bool set_worker_count(unsigned count) { return policy_.set_worker_count(count); }

 private:
  static_size& policy_;
  std::shared_ptr<pool_core> core_;
};

// Shutting down first waits until every queued task has run.
struct wait_for_all_tasks {
  static void shutdown(const std::shared_ptr<pool_core>& core) { core->shut_down(); }
};

class worker_pool {
 public:
  explicit worker_pool(unsigned initialWorkers = 0);

  pool_core& core() const { return *core_; }
  resize_controller resizer() const { return resize_controller(core_->size_policy(), core_); }
  // Always true.
  bool add_task(const task_type& task) { return core_->add_task(task); }
  void wait_for_tasks(unsigned threshold = 0) { core_->wait_for_tasks(threshold); }

 private:
  std::shared_ptr<pool_core> core_;
  std::shared_ptr<void> shutdownController_;
};

}  // namespace Pool
}  // namespace Util
