#pragma once
// Plays the GUI loop for tests: runs the kit's command queue on its own thread whenever
// something is posted, and drops what is left when it goes.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "GuiKit/Commands/CGUICommandHandler.h"

namespace AutoTestsTesting {

class GuiThread {
 public:
  GuiThread() {
    CGUICommandHandler::Instance().SetWakeUp([this] {
      std::lock_guard<std::mutex> guard(mutex_);
      woken_ = true;
      wake_.notify_all();
    });
    thread_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      while (!stop_) {
        wake_.wait(lock, [this] { return woken_ || stop_; });
        woken_ = false;
        lock.unlock();
        CGUICommandHandler::Instance().Execute();
        lock.lock();
      }
    });
  }
  ~GuiThread() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      stop_ = true;
      wake_.notify_all();
    }
    thread_.join();
    CGUICommandHandler::Instance().SetWakeUp(nullptr);
    CGUICommandHandler::Instance().RemoveAllCommands();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace AutoTestsTesting
