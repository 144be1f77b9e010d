#pragma once
// What the connection tests share: a destination and a source that tests can wait on, a
// recorder of state changes, and waits for other threads bounded in real time.
#include "NetworkServices/Ntrip/NtripState.h"
#include "Utils/Streams/IDataDestination.h"
#include "Utils/Streams/IDataSource.h"
#include "Utils/tests/Support/WaitFor.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace NtripTestSupport {

// Polls until the condition holds; the bound only keeps a fault from hanging the suite.
inline bool Eventually(const std::function<bool()>& condition, int boundMs = 10000) {
  return TestSupport::WaitFor(condition, boundMs);
}

class CollectingDestination : public Util::IDataDestination {
 public:
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    bytes_.append(data.begin(), data.end());
    return data.empty() ? 0 : 1;
  }
  int GetType() override { return 0; }
  std::string Bytes() const {
    std::lock_guard<std::mutex> guard(lock_);
    return bytes_;
  }

 private:
  mutable std::mutex lock_;
  std::string bytes_;
};

class QueueSource : public Util::IDataSource {
 public:
  void Push(const std::string& bytes) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      queue_.push_back(bytes);
    }
    signal_.notify_all();
  }
  int Read(std::vector<unsigned char>& out, int timeoutMs) override {
    std::unique_lock<std::mutex> lock(lock_);
    signal_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !queue_.empty(); });
    if (queue_.empty()) return 0;
    out.assign(queue_.front().begin(), queue_.front().end());
    queue_.pop_front();
    return 1;
  }
  int GetType() override { return 0; }

 private:
  std::mutex lock_;
  std::condition_variable signal_;
  std::deque<std::string> queue_;
};

class StateRecorder {
 public:
  std::function<void(Ntrip::NtripState)> Observer() {
    return [this](Ntrip::NtripState state) {
      std::lock_guard<std::mutex> guard(lock_);
      seen_.push_back(state);
    };
  }
  bool Saw(Ntrip::NtripState state) const {
    std::lock_guard<std::mutex> guard(lock_);
    return std::find(seen_.begin(), seen_.end(), state) != seen_.end();
  }
  std::vector<Ntrip::NtripState> Seen() const {
    std::lock_guard<std::mutex> guard(lock_);
    return seen_;
  }

 private:
  mutable std::mutex lock_;
  std::vector<Ntrip::NtripState> seen_;
};

}  // namespace NtripTestSupport
