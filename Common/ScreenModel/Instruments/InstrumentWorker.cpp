#include "ScreenModel/Instruments/InstrumentWorker.h"

#include <chrono>
#include <thread>

#include "Utils/Ports/BasicPort.h"
#include "Utils/Threads/Thread.h"

namespace SCREEN_MODEL {

void NotifyingRunnable::SetNotify(std::function<void()> notify) {
  std::lock_guard<std::mutex> guard(notifyLock_);
  notify_ = std::move(notify);
}

void NotifyingRunnable::NotifyChanged() {
  std::function<void()> notify;
  {
    std::lock_guard<std::mutex> guard(notifyLock_);
    notify = notify_;
  }
  if (notify) notify();
}

bool NotifyingRunnable::ReadChunk(BasicPort* port, std::vector<unsigned char>& bytes, int timeoutMs) {
  if (!port) {
    Pause(timeoutMs);
    return false;
  }
  return port->Read(bytes, timeoutMs) && !bytes.empty();
}

void NotifyingRunnable::Pause(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

InstrumentWorkerThread::InstrumentWorkerThread() = default;

InstrumentWorkerThread::~InstrumentWorkerThread() {
  RequestStop();
  thread_.reset();
}

bool InstrumentWorkerThread::IsRunning() const { return thread_ && thread_->IsRunning(); }

void InstrumentWorkerThread::Start(const char* name, std::shared_ptr<NotifyingRunnable> body) {
  body->SetNotify(notify_);
  auto thread = std::make_unique<Util::Thread>(name, body);
  thread_.reset();
  body_ = std::move(body);
  thread_ = std::move(thread);
  // Not waited for: a second start before the scheduler reaches this thread replaces it, and the
  // replaced thread is stopped and waited for first, so one run is active at a time all the same.
  thread_->Start();
}

void InstrumentWorkerThread::RequestStop() {
  if (thread_) thread_->RequestStop();
}

bool InstrumentWorkerThread::Join(int timeoutMs) { return !thread_ || thread_->Join(timeoutMs); }

void InstrumentWorkerThread::SetNotify(std::function<void()> notify) {
  notify_ = std::move(notify);
  if (body_) body_->SetNotify(notify_);
}

}  // namespace SCREEN_MODEL
