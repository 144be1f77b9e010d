#include "MyGUI/SchedulerThread.h"

// The thread refers to its body without owning it: the scheduler owns the thread and outlives
// every run, since Stop joins before the scheduler goes.
SchedulerThread::SchedulerThread()
    : thread_(std::make_unique<Util::Thread>(kThreadName, std::shared_ptr<IRunnable>(this, [](IRunnable*) {}))) {}

SchedulerThread::~SchedulerThread() {
  Stop();
  thread_.reset();
}

void SchedulerThread::Start() { thread_->Start(); }

void SchedulerThread::Stop() {
  thread_->RequestStop();
  thread_->Join(-1);
}
