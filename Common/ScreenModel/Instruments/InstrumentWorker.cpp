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
  thread_->Start();
  // Running once the start returns: a second start right after it (a double tap) must find this
  // run, not a thread the scheduler has not reached yet, and leave it alone.
  thread_->WaitForStart(-1);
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
