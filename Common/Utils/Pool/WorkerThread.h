#pragma once
// One worker of a pool: a thread that takes and runs tasks from its core until told to end.

#include <memory>
#include <thread>

namespace Util {
namespace Pool {

class pool_core;

class worker_thread : public std::enable_shared_from_this<worker_thread> {
 public:
  // Makes the worker and returns once its thread has begun its loop. Throws std::system_error
  // when no thread can be made.
  static std::shared_ptr<worker_thread> start(const std::shared_ptr<pool_core>& core);
  ~worker_thread();
  worker_thread(const worker_thread&) = delete;
  worker_thread& operator=(const worker_thread&) = delete;

  // Waits without limit for the thread to end (nothing when called on the worker itself).
  void join();

 private:
  explicit worker_thread(std::shared_ptr<pool_core> core) : pool_(std::move(core)) {}
  void loop();

  std::shared_ptr<pool_core> pool_;
  std::thread thread_;
};

}  // namespace Pool
}  // namespace Util
