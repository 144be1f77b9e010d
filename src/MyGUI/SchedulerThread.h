#pragma once
// The GUI root's one worker thread, "SchedulerThread": created with the GUI root, started once
// Home is shown, stopped and joined in the GUI root's clean-up. Its body returns at once; the
// start and end points stay where a schedule would need them.

#include <memory>

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

class SchedulerThread : public virtual IRunnable {
 public:
  static constexpr char kThreadName[] = "SchedulerThread";

  SchedulerThread();
  ~SchedulerThread() override;
  SchedulerThread(const SchedulerThread&) = delete;
  SchedulerThread& operator=(const SchedulerThread&) = delete;

  void Start();
  // Asks for a stop and waits without a time-out; on a finished thread it returns at once.
  void Stop();
  void Run() override {}

  const Util::Thread& GetThread() const { return *thread_; }

 private:
  std::unique_ptr<Util::Thread> thread_;
};
