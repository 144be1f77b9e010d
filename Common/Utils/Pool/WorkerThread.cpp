#include "Utils/Pool/WorkerThread.h"

#include "Utils/Pool/PoolCore.h"

#include <future>

namespace Util {
namespace Pool {

std::shared_ptr<worker_thread> worker_thread::start(const std::shared_ptr<pool_core>& core) {
  std::shared_ptr<worker_thread> worker(new worker_thread(core));
  std::promise<void> started;
  std::future<void> hasStarted = started.get_future();
  worker->thread_ = std::thread([worker, &started] {
    started.set_value();
    worker->loop();
  });
  hasStarted.wait();
  return worker;
}

worker_thread::~worker_thread() {
  // The last reference can go on the worker's own thread (after its loop), where it cannot join.
  if (thread_.joinable()) thread_.detach();
}

void worker_thread::join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void worker_thread::loop() {
  while (pool_->run_next_task()) {
  }
  pool_->worker_finished(shared_from_this());
}

}  // namespace Pool
}  // namespace Util
