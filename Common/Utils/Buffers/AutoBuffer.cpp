#include "Utils/Buffers/AutoBuffer.h"

#include <chrono>
#include <thread>

namespace Util {

AutoBuffer::AutoBuffer(const boost::shared_ptr<IBuffer>& buffer,
                       const boost::shared_ptr<SimpleConsumer>& consumer, const std::string& name)
    : buffer_(buffer),
      consumer_(consumer),
      pause_([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      thread_("AutoBuf[" + name + "]", static_cast<IRunnable*>(this)) {
  consumer_->SetBuffer(buffer_.get());
}

AutoBuffer::~AutoBuffer() = default;

void AutoBuffer::Start() { thread_.Start(); }

void AutoBuffer::Stop() {
  thread_.RequestStop();
  thread_.Join(-1);
}

bool AutoBuffer::IsRunning() const { return thread_.IsRunning(); }
const std::string& AutoBuffer::GetThreadName() const { return thread_.GetName(); }

void AutoBuffer::AddListener(IConsumer::IListener* listener) { consumer_->AddListener(listener); }
void AutoBuffer::RemoveListener(IConsumer::IListener* listener) { consumer_->RemoveListener(listener); }
void AutoBuffer::RemoveAllListeners() { consumer_->RemoveAllListeners(); }
bool AutoBuffer::HasListeners() const { return consumer_->HasListeners(); }

void AutoBuffer::SetPause(const Pause& pause) { pause_ = pause; }

bool AutoBuffer::IsStopRequested() const { return thread_.IsStopRequested(); }

void AutoBuffer::PauseAfter(int stepResult) {
  if (stepResult == 0) {
    pause_(kPauseAfterChunkMs);
  } else if (stepResult == 1) {
    pause_(kPauseWhenIdleMs);
  } else {
    pause_(kPauseAfterFailureMs);
  }
}

}  // namespace Util
