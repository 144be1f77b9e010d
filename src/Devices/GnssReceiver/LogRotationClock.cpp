/*
 * Turns a stream of receiver messages into one signal that the log file's period is over.
 * OnMessage counts, then hands time and date bodies to OnTimeOfDay and OnDate, which record their
 * progress in flags_. Once both have been seen, AlignLocked finds the slot start, logged time adds
 * up from there and PeriodCompleteLocked judges the sum. After the signal OnMessage ignores
 * messages until ResetTimeState starts the next period.
 */
#include "Devices/GnssReceiver/LogRotationClock.h"

#include "ReceiverData/Messages/MessageBody.h"

namespace WQRM {
namespace {

constexpr std::uint32_t kMinuteMs = 60000;
constexpr std::uint32_t kHourMs = 3600000;
constexpr std::uint32_t kDayMs = 86400000;

// Little-endian whatever the host's byte order: 40 77 1B 00 gives 1800000, which is 00:30:00 as a
// time of day.
std::uint32_t ReadU32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

void LogRotationClock::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message || !active_.load()) return;
  const std::string id = message->GetId();
  if (counting_.load()) {
    ++messages_;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (id == epochMarker_) {
      ++epochs_;
      // The marker closes the previous epoch and is itself the first message of the next: marker,
      // two others, marker stores 3 here.
      lastEpochMessages_.store(running_);
      running_ = 0;
    }
    ++running_;
  }
  if (!timeTracking_.load() || (id != "~~" && id != "RD")) return;
  int length = 0;
  const char* frame = message->GetDataPointer(length);
  const char* body = GetMessageBody(frame, length);
  if (!body) return;
  if (id == "~~" && length >= 4) OnTimeOfDay(ReadU32(body));
  if (id == "RD" && length >= 5) {
    const auto* b = reinterpret_cast<const unsigned char*>(body);
    OnDate(b[0] | (b[1] << 8), b[2], b[3]);
  }
}

void LogRotationClock::OnDate(int year, int month, int day) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!(flags_ & DateSeen)) {
    firstTime_.wYear = static_cast<std::uint16_t>(year);
    firstTime_.wMonth = static_cast<std::uint16_t>(month);
    firstTime_.wDay = static_cast<std::uint16_t>(day);
    flags_ |= DateSeen;
  }
  currentTime_.wYear = static_cast<std::uint16_t>(year);
  currentTime_.wMonth = static_cast<std::uint16_t>(month);
  currentTime_.wDay = static_cast<std::uint16_t>(day);
}

void LogRotationClock::OnTimeOfDay(std::uint32_t t) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto store = [t](SYSTEMTIME& into) {
    into.wHour = static_cast<std::uint16_t>(t / kHourMs);
    into.wMinute = static_cast<std::uint16_t>(t / kMinuteMs % 60);
    into.wSecond = static_cast<std::uint16_t>(t / 1000 % 60);
    into.wMilliseconds = static_cast<std::uint16_t>(t % 1000);
  };
  if (!(flags_ & TimeSeen)) {
    store(firstTime_);
    loggedMs_ = 0;
    lastTimeOfDay_ = t;
    flags_ |= TimeSeen;
  }
  store(currentTime_);
  if (!(flags_ & DateSeen)) return;
  // Measured before alignment moves lastTimeOfDay_ to a slot start. A step over midnight is
  // negative and gains a day: 86399000 to 0 gives 1000 ms, so 1.0 s.
  if (!(flags_ & IntervalKnown) && t != lastTimeOfDay_) {
    std::int64_t step = static_cast<std::int64_t>(t) - lastTimeOfDay_;
    if (step < 0) step += kDayMs;
    intervalSeconds_ = static_cast<double>(step) / 1000.0;
    flags_ |= IntervalKnown;
  }
  // A repeated time adds nothing. On the aligning pass lastTimeOfDay_ has just become the slot
  // start, so the sum begins with the part of the slot already gone.
  if (t != lastTimeOfDay_ && ((flags_ & Aligned) || AlignLocked(t))) {
    loggedMs_ += static_cast<std::int32_t>(static_cast<std::int64_t>(t) - lastTimeOfDay_);
    lastTimeOfDay_ = t;
  }
  if (PeriodCompleteLocked()) {
    // Cleared before the callback, so a ResetTimeState made from within it is not undone here.
    active_.store(false);
    if (callback_) callback_();
  }
}

// The caller holds lock_. With a period of 900 s at 10:20:00 the unit is the hour, which starts at
// 36000000; one whole slot of 900000 has passed, so lastTimeOfDay_ becomes 36900000, or 10:15:00.
bool LogRotationClock::AlignLocked(std::uint32_t t) {
  if ((flags_ & (TimeSeen | DateSeen)) != (TimeSeen | DateSeen)) return false;
  const std::uint32_t period = static_cast<std::uint32_t>(periodSeconds_);
  const std::uint64_t unit = period <= 60 ? kMinuteMs : period <= 3600 ? kHourMs : kDayMs;
  const std::uint64_t start = unit * (t / unit);
  const std::uint64_t slot = static_cast<std::uint64_t>(period) * 1000;
  // A period of 0 has no slots; the file then counts from the time itself.
  lastTimeOfDay_ = static_cast<std::uint32_t>(slot == 0 ? t : start + slot * ((t - start) / slot));
  flags_ |= Aligned;
  return true;
}

// One interval is added so that the file ends with the last time that fits: with 900 s and 1 s
// steps it is complete at 899000 ms logged, and the next time opens the new slot.
bool LogRotationClock::PeriodCompleteLocked() const {
  if (!(flags_ & Aligned)) return false;
  const std::uint32_t logged = static_cast<std::uint32_t>(loggedMs_);
  const std::uint32_t period = static_cast<std::uint32_t>(periodSeconds_) * 1000u;
  return intervalSeconds_ * 1000.0 + logged >= period;
}

void LogRotationClock::ResetCounters() {
  messages_.store(0);
  epochs_.store(0);
  lastEpochMessages_.store(0);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  running_ = 0;
}

// loggedMs_ and lastTimeOfDay_ are not cleared here: with TimeSeen off, the next time of day sets
// both. A known interval outlives the reset. LongerThanADay is worked out only here, so a new
// period must be set first.
void LogRotationClock::ResetTimeState() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  firstTime_ = SYSTEMTIME{};
  const bool known = flags_ & IntervalKnown;
  if (!known) intervalSeconds_ = 0;
  flags_ = known ? IntervalKnown : 0;
  if (static_cast<std::uint32_t>(periodSeconds_) > 86400) flags_ |= LongerThanADay;
  active_.store(true);
}

void LogRotationClock::SetPeriodSeconds(int seconds) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  periodSeconds_ = seconds;
}

int LogRotationClock::GetPeriodSeconds() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return periodSeconds_;
}

// Setting the flag also stops OnTimeOfDay from measuring the interval itself.
void LogRotationClock::SetIntervalSeconds(double seconds) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  intervalSeconds_ = seconds;
  flags_ |= IntervalKnown;
}

double LogRotationClock::GetIntervalSeconds() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return intervalSeconds_;
}

bool LogRotationClock::IsIntervalKnown() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return flags_ & IntervalKnown;
}

void LogRotationClock::SetEpochMarker(const std::string& id) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  epochMarker_ = id;
}

void LogRotationClock::SetRotationCallback(std::function<void()> callback) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  callback_ = std::move(callback);
}

SYSTEMTIME LogRotationClock::GetFirstTime() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return firstTime_;
}

SYSTEMTIME LogRotationClock::GetCurrentTime() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return currentTime_;
}

int LogRotationClock::GetFlags() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return flags_;
}

}  // namespace WQRM
