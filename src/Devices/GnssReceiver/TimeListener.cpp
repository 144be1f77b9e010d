/*
 * Compares the time of arriving ZDA sentences with the program's clock and moves that clock when
 * the two differ. OnMessage runs the steps in order: interval gate, parsing, plausibility check,
 * comparison, then the set. lastCheckTime_ links the calls, and its value 0 lets the next sentence
 * through without waiting.
 */
#include "Devices/GnssReceiver/TimeListener.h"

#include "Utils/Logging/Log.h"
#include "ReceiverData/Nmea/NmeaParser.h"
#include "Utils/Time/WallClock.h"

#include <string>

namespace WQRM {
namespace {

// "2013_4_9 7:5:3": plain numbers, no padding.
std::string TimeText(const SYSTEMTIME& t) {
  return std::to_string(t.wYear) + "_" + std::to_string(t.wMonth) + "_" + std::to_string(t.wDay) + " " +
         std::to_string(t.wHour) + ":" + std::to_string(t.wMinute) + ":" + std::to_string(t.wSecond);
}

}  // namespace

TimeListener::TimeListener(std::function<std::int64_t()> nowMs, bool isRodellYQ,
                           std::function<void(const SYSTEMTIME&)> setPowerBoardClock)
    : nowMs_(std::move(nowMs)), isRodellYQ_(isRodellYQ), setPowerBoardClock_(std::move(setPowerBoardClock)) {}

int TimeListener::Register(ReceiverModelPtr model) {
  // A new registration starts without a wait, even when the last check was less than a minute ago.
  lastCheckTime_ = 0;
  return model ? model->Subscribe(this, "NMEA", "ZDA") : 0;
}

void TimeListener::Unregister(ReceiverModelPtr model) {
  if (model) model->Unsubscribe(this);
  lastCheckTime_ = 0;
}

bool TimeListener::IsPlausible(const SYSTEMTIME& time) {
  if (time.wYear < kFirstPlausibleYear || time.wYear > kLastPlausibleYear) return false;
  if (time.wMonth < 1 || time.wMonth > 12) return false;
  // The line above guarantees a month from 1 to 12 here. The year matters for 29 February, which
  // passes in 2024 and fails in 2023.
  if (time.wDay < 1 || time.wDay > Util::DaysInMonth(time.wYear, time.wMonth)) return false;
  return time.wHour < 24 && time.wMinute < 60 && time.wSecond < 60 && time.wMilliseconds < 1000;
}

void TimeListener::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message) return;
  const std::int64_t now = nowMs_();
  // After a check at 100000, a sentence at 160000 is still dropped and one at 160001 is looked at.
  if (lastCheckTime_ > 0 && now - lastCheckTime_ <= kIntervalMs) return;

  SYSTEMTIME record{};
  Util::GetSystemTime(record);
  message->GetData(sentence_);
  NmeaZdaData zda;
  if (!NmeaParser::ParseZda(sentence_, zda)) {
    Util::Log("Error with NmeaParser::ParseZda", true, Util::LogGnssReceiver);
    return;
  }
  // Set only after a successful parse, so an unreadable sentence is followed by another try at the
  // next one, while an implausible time uses up the whole interval.
  lastCheckTime_ = now;
  const SYSTEMTIME& t = zda.time;
  if (!IsPlausible(t)) {
    Util::Log("TimeListener::OnMessage implausible board time ignored: " + TimeText(t), true, Util::LogGnssReceiver);
    return;
  }
  // Milliseconds are left out, so a difference within the same second does not move the clock.
  if (t.wYear == record.wYear && t.wMonth == record.wMonth && t.wDay == record.wDay && t.wHour == record.wHour &&
      t.wMinute == record.wMinute && t.wSecond == record.wSecond)
    return;
  record.wYear = t.wYear;
  record.wMonth = t.wMonth;
  record.wDay = t.wDay;
  record.wHour = t.wHour;
  record.wMinute = t.wMinute;
  record.wSecond = t.wSecond;
  record.wMilliseconds = t.wMilliseconds;
  Util::Log("::SetSystemTime : " + TimeText(t), true, Util::LogGnssReceiver);
  Util::SetSystemTime(record);
  if (isRodellYQ_ && setPowerBoardClock_) setPowerBoardClock_(record);
}

}  // namespace WQRM
