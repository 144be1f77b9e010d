#pragma once
// Follows the board's own time of day ("~~") and date ("RD") on a port and says when the rotation
// period of the current log file is complete; also counts messages and epochs. A file's logged
// time counts from the start of its period slot within the minute, hour or day, so files end on
// round receiver times. The callback runs with the clock's lock held and must only post work.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "ReceiverConnection/Listeners.h"
#include "Utils/Time/SystemTime.h"

namespace WQRM {

class LogRotationClock : public IGnssMessageListener {
 public:
  enum Flags : int { TimeSeen = 1, DateSeen = 2, Aligned = 4, IntervalKnown = 8, LongerThanADay = 16 };

  LogRotationClock() = default;
  ~LogRotationClock() override = default;

  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;
  // The time of day in ms since midnight and the date, as the two messages carry them.
  void OnTimeOfDay(std::uint32_t ms);
  void OnDate(int year, int month, int day);

  void ResetCounters();
  void ResetTimeState();

  void SetPeriodSeconds(int seconds);
  int GetPeriodSeconds();
  void SetIntervalSeconds(double seconds);
  double GetIntervalSeconds();
  bool IsIntervalKnown();
  void SetTimeTracking(bool on) { timeTracking_.store(on); }
  void SetCounting(bool on) { counting_.store(on); }
  void SetEpochMarker(const std::string& id);
  void SetRotationCallback(std::function<void()> callback);
  SYSTEMTIME GetFirstTime();
  SYSTEMTIME GetCurrentTime();
  int GetFlags();
  bool IsActive() const { return active_.load(); }

  int GetMessageCount() const { return messages_.load(); }
  int GetEpochCount() const { return epochs_.load(); }
  int GetLastEpochMessageCount() const { return lastEpochMessages_.load(); }

 private:
  bool AlignLocked(std::uint32_t t);
  bool PeriodCompleteLocked() const;

  std::recursive_mutex lock_;
  int flags_ = 0;
  std::atomic<int> messages_{0}, epochs_{0}, lastEpochMessages_{0};
  int running_ = 0;
  std::function<void()> callback_;
  SYSTEMTIME firstTime_{}, currentTime_{};
  std::int32_t loggedMs_ = 0;
  double intervalSeconds_ = 0;
  std::uint32_t lastTimeOfDay_ = 0;
  int periodSeconds_ = -1;
  std::atomic<bool> timeTracking_{false}, counting_{false};
  std::string epochMarker_;
  std::atomic<bool> active_{true};
};

}  // namespace WQRM
