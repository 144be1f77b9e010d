/*
 * Forwards bytes between two streams from a periodic timer callback, while other threads start,
 * pause and stop it. Start sets the streams and the direction before the timer runs, because
 * OnTimer reads them without a lock. Pausing is a handshake under pauseLock_: Pause raises a
 * request and sleeps, and the next timer pass acknowledges it instead of moving data.
 */
#include "DeviceManager/WQKP4DataStreamRouterSimplified.h"

#include <chrono>
#include <vector>

#include "Utils/Logging/Log.h"
#include "Utils/Streams/IDataStream.h"
#include "Utils/Timers/TimerThread.h"

WQKP4DataStreamRouterSimplified::WQKP4DataStreamRouterSimplified() = default;

WQKP4DataStreamRouterSimplified::~WQKP4DataStreamRouterSimplified() { Stop(); }

bool WQKP4DataStreamRouterSimplified::Start(Util::IDataStream* first, Util::IDataStream* second, int direction,
                                            const std::string& firstName, const std::string& secondName) {
  // Checked before Stop, so a refused call leaves a running routing as it was.
  if (!first || !second || direction < FirstToSecond || direction > Both) return false;
  Stop();
  first_ = first;
  second_ = second;
  direction_ = direction;
  firstName_ = firstName.empty() ? first->GetName() : firstName;
  secondName_ = secondName.empty() ? second->GetName() : secondName;
  {
    std::lock_guard<std::mutex> guard(pauseLock_);
    pauseRequested_ = false;
    pauseAcknowledged_ = false;
  }
  paused_.store(false);
  Util::Log("WQKP4DataStreamRouterSimplified::Start " + firstName_ + " -> " + secondName_ + " direction " +
            std::to_string(direction), true, Util::LogPort);
  timer_ = std::make_unique<Util::TimerThread>("RouterSimplified", kPeriodMs);
  timer_->AddListener(this);
  started_.store(true);
  timer_->Start();
  return true;
}

void WQKP4DataStreamRouterSimplified::Stop() {
  if (!timer_) return;
  timer_->RemoveListener(this);
  timer_->Stop(-1, false);
  timer_.reset();
  // Cleared before the acknowledgement below: a Pause that gets the lock later finds no thread and
  // does not wait, and one already waiting is woken.
  started_.store(false);
  {
    // A pause waiting for a thread that is gone is answered now.
    std::lock_guard<std::mutex> guard(pauseLock_);
    pauseAcknowledged_ = true;
  }
  pauseSeen_.notify_all();
}

bool WQKP4DataStreamRouterSimplified::Pause() {
  std::unique_lock<std::mutex> guard(pauseLock_);
  pauseRequested_ = true;
  paused_.store(true);
  if (!started_.load()) return true;
  pauseAcknowledged_ = false;
  // The wait releases pauseLock_, which OnTimer needs to answer. After a time-out the request
  // still stands, so later passes stay idle until Resume.
  return pauseSeen_.wait_for(guard, std::chrono::milliseconds(kPauseAcknowledgeMs), [this] { return pauseAcknowledged_; });
}

void WQKP4DataStreamRouterSimplified::Resume() {
  std::lock_guard<std::mutex> guard(pauseLock_);
  pauseRequested_ = false;
  paused_.store(false);
}

std::string WQKP4DataStreamRouterSimplified::GetNames() const { return firstName_ + " -> " + secondName_; }

void WQKP4DataStreamRouterSimplified::Move(Util::IDataStream* from, Util::IDataStream* to) {
  std::vector<unsigned char> bytes;
  if (from->Read(bytes, 0) != 1 || bytes.empty()) return;
  dataSeen_.store(true);
  to->Write(bytes);
}

void WQKP4DataStreamRouterSimplified::OnTimer() {
  {
    // The lock is not held while bytes move. A request made during a move is answered by the
    // following pass, when that move is over.
    std::lock_guard<std::mutex> guard(pauseLock_);
    if (pauseRequested_) {
      if (!pauseAcknowledged_) {
        pauseAcknowledged_ = true;
        pauseSeen_.notify_all();
      }
      return;
    }
  }
  if (direction_ == FirstToSecond || direction_ == Both) Move(first_, second_);
  if (direction_ == SecondToFirst || direction_ == Both) Move(second_, first_);
}
