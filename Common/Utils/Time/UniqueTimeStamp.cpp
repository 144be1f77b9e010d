/*
 * Builds a local-time text whose length depends on how close the previous stamp was. Format reads
 * the wall clock, compares it with the time of the last stamp handed out and appends milliseconds,
 * then a counter, as the two coincide. Get wraps it with a buffer large enough for the longest
 * form. The last time and counter belong to the one process-wide instance and change only under
 * its mutex.
 */
#include "Utils/Time/UniqueTimeStamp.h"

#include "Utils/Time/WallClock.h"

#include <cwchar>

namespace Util {
namespace {

bool SameSecond(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

}  // namespace

UniqueTimeStamp& UniqueTimeStamp::Instance() {
  static UniqueTimeStamp instance;
  return instance;
}

bool UniqueTimeStamp::Format(wchar_t* buffer, unsigned size) {
  if (buffer == nullptr) return false;
  SYSTEMTIME now{};
  GetLocalTime(now);

  std::lock_guard<std::mutex> guard(lock_);
  const bool sameSecond = SameSecond(now, last_);
  const bool sameMillisecond = sameSecond && now.wMilliseconds == last_.wMilliseconds;
  // Each length includes the terminator: 19 characters plus 1, then 4 more for ".mmm" and 4 more
  // for " nnn". The size test precedes both state updates, so a refused call does not use up a
  // stamp.
  const unsigned needed = !sameSecond ? 20 : (sameMillisecond ? 28 : 24);
  if (size < needed) return false;
  // Three calls at 10:15:30.250 on a fresh instance end in "30", "30.250 001" and "30.250 002".
  counter_ = sameMillisecond ? static_cast<std::uint16_t>(counter_ + 1) : 0;
  last_ = now;

  int written =
      std::swprintf(buffer, size, L"%04u-%02u-%02u %02u.%02u.%02u", unsigned(now.wYear), unsigned(now.wMonth),
                    unsigned(now.wDay), unsigned(now.wHour), unsigned(now.wMinute), unsigned(now.wSecond));
  if (sameSecond)
    written += std::swprintf(buffer + written, size - written, L".%03u", unsigned(now.wMilliseconds));
  // Three counter digits: more than 999 stamps within one millisecond would repeat a text.
  if (sameMillisecond) std::swprintf(buffer + written, size - written, L" %03u", unsigned(counter_ % 1000));
  return true;
}

bool UniqueTimeStamp::Get(std::wstring& out) {
  wchar_t buffer[32];
  if (!Format(buffer, 32)) return false;
  out = buffer;
  return true;
}

}  // namespace Util
