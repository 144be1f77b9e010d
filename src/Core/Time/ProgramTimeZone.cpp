#include "Core/Time/ProgramTimeZone.h"

#include <mutex>

#include "Utils/Time/WallClock.h"

namespace Core {

namespace {

constexpr std::int32_t kMaxBiasMinutes = 24 * 60;

std::mutex zoneLock;
bool zoneApplied = false;
TIME_ZONE_INFORMATION appliedZone{};

}  // namespace

bool SetTimeZoneInformation(const TIME_ZONE_INFORMATION& zone) {
  if (zone.Bias > kMaxBiasMinutes || zone.Bias < -kMaxBiasMinutes) return false;
  std::lock_guard<std::mutex> guard(zoneLock);
  appliedZone = zone;
  appliedZone.StandardName[31] = L'\0';
  appliedZone.DaylightName[31] = L'\0';
  zoneApplied = true;
  return true;
}

bool GetTimeZoneInformation(TIME_ZONE_INFORMATION& zone) {
  std::lock_guard<std::mutex> guard(zoneLock);
  zone = zoneApplied ? appliedZone : TIME_ZONE_INFORMATION{};
  return zoneApplied;
}

void ClearTimeZoneInformation() {
  std::lock_guard<std::mutex> guard(zoneLock);
  zoneApplied = false;
  appliedZone = TIME_ZONE_INFORMATION{};
}

void GetSystemTime(SYSTEMTIME& out) { Util::GetSystemTime(out); }

void GetLocalTime(SYSTEMTIME& out) {
  std::int32_t bias = 0;
  {
    std::lock_guard<std::mutex> guard(zoneLock);
    if (!zoneApplied) {
      Util::GetLocalTime(out);
      return;
    }
    bias = appliedZone.Bias;
  }
  const std::uint64_t ticks = static_cast<std::uint64_t>(
      static_cast<std::int64_t>(Util::kFileTimeOfUnixEpoch) +
      (Util::WallClockNowMs() - static_cast<std::int64_t>(bias) * 60000) * Util::kFileTicksPerMs);
  Util::FileTimeToSystemTime(Util::TicksToFileTime(ticks), out);
}

}  // namespace Core
