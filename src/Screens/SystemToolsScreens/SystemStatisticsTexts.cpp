/*
 * Turns raw memory and disk figures into the row texts of the statistics screen; the functions
 * keep no state of their own.
 */
#include "Screens/SystemToolsScreens/SystemStatisticsTexts.h"

#include <cmath>
#include <limits>

#include "Coordinates/TimeTexts.h"
#include "DeviceManager/DiskSpaceInfo.h"

namespace SystemToolsScreens {

std::wstring SystemStatisticsTexts::TotalFree(std::int64_t total, std::int64_t free) {
  return L"total: " + std::to_wstring(total) + L" bytes / free: " + std::to_wstring(free) + L" bytes";
}

// A negative figure means unknown, while zero is a real value: total -1 and free 0 give "total: --
// bytes / free: 0 bytes".
std::wstring SystemStatisticsTexts::Space(const DiskSpaceInfo& space) {
  std::wstring text = L"total: ";
  text += space.totalBytes >= 0 ? std::to_wstring(space.totalBytes) : std::wstring(L"--");
  text += L" bytes / free: ";
  text += space.freeBytes >= 0 ? std::to_wstring(space.freeBytes) + L" bytes" : std::wstring(L"-- bytes");
  return text;
}

std::wstring SystemStatisticsTexts::Rate(const Core::MemoryLossTracker& tracker) {
  return std::to_wstring(tracker.lastDifference / 4096) + L" 4kB" + L" (" + std::to_wstring(tracker.samples) + L") " +
         L" / free " + std::to_wstring(tracker.lastAvailable) + L"bytes";
}

std::wstring SystemStatisticsTexts::Remains(std::uint64_t availablePhysical, double lossPerHour) {
  // Written as a negation so that a NaN rate also lands here, since NaN > 0 is false.
  if (!(lossPerHour > 0)) return L"Unlimited";
  // 104857600 bytes free at 52428800 bytes lost per hour last 2 hours, so 7200 s.
  const double seconds = static_cast<double>(availablePhysical) / lossPerHour * 3600.0;
  if (!std::isfinite(seconds) || seconds <= 0) return L"Unlimited";
  // Converted only once in range: a huge figure is the longest duration, not an overflow.
  const double longest = static_cast<double>(std::numeric_limits<int>::max());
  const int whole = seconds >= longest ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
  if (whole <= 0) return L"Unlimited";
  return FormatDuration(whole);
}

std::wstring SystemStatisticsTexts::VirtualBeyondPhysical(std::uint64_t availableVirtual,
                                                          std::uint64_t availablePhysical) {
  // Both figures are made signed before the subtraction, which would wrap in unsigned arithmetic:
  // 1000 virtual and 3000 physical give "-2000 bytes".
  const std::int64_t difference = static_cast<std::int64_t>(availableVirtual) - static_cast<std::int64_t>(availablePhysical);
  return std::to_wstring(difference) + L" bytes";
}

}  // namespace SystemToolsScreens
