#include "Core/Time/TimeSource.h"

#include <mutex>
#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/ProgramTimeZone.h"

namespace Core {

namespace {

std::mutex readersLock;
TimeTypeReader timeTypeReader;
Hour24Reader hour24Reader;
LastEpochTimeReader lastEpochReader;

template <class F>
F Copy(const F& reader) {
  std::lock_guard<std::mutex> guard(readersLock);
  return reader;
}

}  // namespace

void SetTimeTypeReader(TimeTypeReader reader) {
  std::lock_guard<std::mutex> guard(readersLock);
  timeTypeReader = std::move(reader);
}

void SetHour24Reader(Hour24Reader reader) {
  std::lock_guard<std::mutex> guard(readersLock);
  hour24Reader = std::move(reader);
}

void SetLastEpochTimeReader(LastEpochTimeReader reader) {
  std::lock_guard<std::mutex> guard(readersLock);
  lastEpochReader = std::move(reader);
}

int TimeTypeOfText(const std::wstring& text) {
  if (text == L"UTC") return kUtcTimeType;
  if (text == L"GPS") return kGpsTimeType;
  return kLocalTimeType;
}

bool IsHour24() {
  const Hour24Reader reader = Copy(hour24Reader);
  return reader ? reader() : Settings::GetValueBoolById("Stng/Time/SystemTime/Hour24");
}

}  // namespace Core

int GetTimeType() {
  const Core::TimeTypeReader reader = Core::Copy(Core::timeTypeReader);
  if (reader) return reader();
  return Core::TimeTypeOfText(Settings::GetValueTextById("Stng/Time/SystemTime/Type"));
}

void GetCurrentTime(SYSTEMTIME& out) {
  switch (GetTimeType()) {
    case kUtcTimeType:
      Core::GetSystemTime(out);
      break;
    case kGpsTimeType:
      GetLastReceiverPosition(out);
      break;
    default:
      Core::GetLocalTime(out);
      break;
  }
}

void GetLastReceiverPosition(SYSTEMTIME& out) {
  const Core::LastEpochTimeReader reader = Core::Copy(Core::lastEpochReader);
  SYSTEMTIME epoch{};
  if (!reader || !reader(epoch) || epoch.wYear == 0) {
    MakeInvalidTime(out);
    return;
  }
  out = epoch;
}

void MakeInvalidTime(SYSTEMTIME& out) {
  out = SYSTEMTIME{};
  out.wYear = kInvalidTimeYear;
}

bool IsValidTime(const SYSTEMTIME& time) { return time.wYear != kInvalidTimeYear; }

void MakeReferenceTime(SYSTEMTIME& out) {
  out = SYSTEMTIME{};
  out.wYear = 2011;
  out.wMonth = 1;
  out.wDay = 27;
  out.wDayOfWeek = 4;
}

std::int64_t SystemTimeSpanMs(const SYSTEMTIME& start, const SYSTEMTIME& end) {
  FILETIME startTime{};
  FILETIME endTime{};
  Util::SystemTimeToFileTime(start, startTime);
  Util::SystemTimeToFileTime(end, endTime);
  return FileTimeSpanMs(startTime, endTime);
}

std::int64_t FileTimeSpanMs(const FILETIME& start, const FILETIME& end) {
  return (static_cast<std::int64_t>(Util::FileTimeToTicks(end)) - static_cast<std::int64_t>(Util::FileTimeToTicks(start))) /
         Util::kFileTicksPerMs;
}
