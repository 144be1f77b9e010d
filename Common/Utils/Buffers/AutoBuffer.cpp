#include "Utils/Buffers/AutoBuffer.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <chrono>
#include <thread>

namespace Util {

struct AutoBuffer::Loop : public IRunnable {
  Loop(const boost::shared_ptr<IBuffer>& sharedBuffer,
       const boost::shared_ptr<SimpleConsumer>& sharedConsumer)
      : buffer(sharedBuffer),
        consumer(sharedConsumer),
        pause([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}

  void Run() override {
    if (!step) return;
    while (!Thread::IsCurrentRunStopRequested()) PauseAfter(step());
  }

  void PauseAfter(int stepResult) const {
    if (stepResult == 0) {
      pause(kPauseAfterChunkMs);
    } else if (stepResult == 1) {
      pause(kPauseWhenIdleMs);
    } else {
      pause(kPauseAfterFailureMs);
    }
  }

  boost::shared_ptr<IBuffer> buffer;
  boost::shared_ptr<SimpleConsumer> consumer;
  Pause pause;
  Step step;
};

AutoBuffer::AutoBuffer(const boost::shared_ptr<IBuffer>& buffer,
                       const boost::shared_ptr<SimpleConsumer>& consumer, const std::string& name)
    : loop_(std::make_shared<Loop>(buffer, consumer)),
      thread_(std::make_unique<Thread>("AutoBuf[" + name + "]", loop_)) {
  consumer->SetBuffer(buffer.get());
}

AutoBuffer::~AutoBuffer() = default;

void AutoBuffer::Start() { thread_->Start(); }

void AutoBuffer::Stop() {
  thread_->RequestStop();
  thread_->Join(-1);
}

bool AutoBuffer::IsRunning() const { return thread_->IsRunning(); }
const std::string& AutoBuffer::GetThreadName() const { return thread_->GetName(); }

void AutoBuffer::AddListener(IConsumer::IListener* listener) { loop_->consumer->AddListener(listener); }
void AutoBuffer::RemoveListener(IConsumer::IListener* listener) { loop_->consumer->RemoveListener(listener); }
void AutoBuffer::RemoveAllListeners() { loop_->consumer->RemoveAllListeners(); }
bool AutoBuffer::HasListeners() const { return loop_->consumer->HasListeners(); }

void AutoBuffer::SetPause(const Pause& pause) { loop_->pause = pause; }

void AutoBuffer::SetStep(Step step) { loop_->step = std::move(step); }

IBuffer* AutoBuffer::Buffer() const { return loop_->buffer.get(); }

SimpleConsumer& AutoBuffer::Consumer() const { return *loop_->consumer; }

const boost::shared_ptr<SimpleConsumer>& AutoBuffer::SharedConsumer() const { return loop_->consumer; }

}  // namespace Util
