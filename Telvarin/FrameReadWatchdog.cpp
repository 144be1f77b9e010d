#include "FrameReadWatchdog.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace Telvarin {

struct FrameReadWatchdog::State : public IRunnable {
  State(IByteStream& stream, TraceLog& trace, int stallMs) : stream_(stream), trace_(trace), stallMs_(stallMs) {}

  void Run() override {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      if (!underWay_) {
        changed_.wait(lock, [&] { return stopping_ || underWay_; });
        continue;
      }
      const std::uint64_t seen = progress_;
      const bool moved = changed_.wait_for(lock, std::chrono::milliseconds(stallMs_),
                                           [&] { return stopping_ || !underWay_ || progress_ != seen; });
      if (moved) continue;
      underWay_ = false;
      lock.unlock();
      trace_.Write("Frame stalled: no byte for " + std::to_string(stallMs_) + " ms, connection closed");
      stream_.Close();
      lock.lock();
    }
  }

  void Mark(bool underWay) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      underWay_ = underWay;
      ++progress_;
    }
    changed_.notify_all();
  }

  IByteStream& stream_;
  TraceLog& trace_;
  const int stallMs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool underWay_ = false;
  std::uint64_t progress_ = 0;
};

FrameReadWatchdog::FrameReadWatchdog(IByteStream& stream, TraceLog& trace, int stallMs)
    : state_(std::make_shared<State>(stream, trace, stallMs)),
      thread_(std::make_unique<Util::Thread>("Frame watchdog", state_)) {
  thread_->Start();
}

FrameReadWatchdog::~FrameReadWatchdog() { Stop(); }

void FrameReadWatchdog::BeginFrame() { state_->Mark(true); }

void FrameReadWatchdog::Progress() { state_->Mark(true); }

void FrameReadWatchdog::EndFrame() { state_->Mark(false); }

void FrameReadWatchdog::Stop() {
  if (!thread_) return;
  {
    std::lock_guard<std::mutex> lock(state_->mutex_);
    state_->stopping_ = true;
  }
  state_->changed_.notify_all();
  thread_->Join(-1);
  thread_.reset();
}

}  // namespace Telvarin
