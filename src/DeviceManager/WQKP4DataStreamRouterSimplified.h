#pragma once
// Moves bytes between two streams on the timer thread "RouterSimplified" (1 ms): each pass reads
// what a stream holds (time-out 0) and writes it to the other, in the direction chosen at Start
// (0 first to second, 1 second to first, 2 both). Pause waits until the timer thread has seen
// the request (at most 2000 ms), so that no bytes move once it returned.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "Utils/Timers/ITimerListener.h"

namespace Util {
class IDataStream;
class TimerThread;
}  // namespace Util

class WQKP4DataStreamRouterSimplified : public Util::ITimerListener {
 public:
  static constexpr int kPeriodMs = 1;
  static constexpr int kPauseAcknowledgeMs = 2000;
  enum Direction : int { FirstToSecond = 0, SecondToFirst = 1, Both = 2 };

  WQKP4DataStreamRouterSimplified();
  ~WQKP4DataStreamRouterSimplified() override;
  WQKP4DataStreamRouterSimplified(const WQKP4DataStreamRouterSimplified&) = delete;
  WQKP4DataStreamRouterSimplified& operator=(const WQKP4DataStreamRouterSimplified&) = delete;

  // The streams are not owned and must stay until Stop. False for a missing stream or an
  // unknown direction (nothing started).
  bool Start(Util::IDataStream* first, Util::IDataStream* second, int direction,
             const std::string& firstName = "", const std::string& secondName = "");
  // Stops the timer thread and waits for it.
  void Stop();
  bool IsStarted() const { return started_.load(); }
  // True when the timer thread acknowledged the pause in time.
  bool Pause();
  void Resume();
  bool IsPaused() const { return paused_.load(); }
  bool IsDataSeen() const { return dataSeen_.load(); }
  void ResetDataSeen() { dataSeen_.store(false); }
  std::string GetNames() const;

  void OnTimer() override;

 private:
  void Move(Util::IDataStream* from, Util::IDataStream* to);

  std::unique_ptr<Util::TimerThread> timer_;
  Util::IDataStream* first_ = nullptr;
  Util::IDataStream* second_ = nullptr;
  int direction_ = FirstToSecond;
  std::string firstName_;
  std::string secondName_;
  std::atomic<bool> started_{false};
  std::atomic<bool> paused_{false};
  std::atomic<bool> dataSeen_{false};
  std::mutex pauseLock_;
  std::condition_variable pauseSeen_;
  bool pauseRequested_ = false;
  bool pauseAcknowledged_ = false;
};
