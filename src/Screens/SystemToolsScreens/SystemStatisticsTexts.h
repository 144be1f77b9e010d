#pragma once
// The texts of the system statistics rows from the figures the device keeps, apart from the
// screen so that fake records give exact rows.

#include <cstdint>
#include <string>

#include "Core/Controllers/SystemRecords.h"

struct DiskSpaceInfo;

namespace SystemToolsScreens {

class SystemStatisticsTexts {
 public:
  // "total: <total> bytes / free: <free> bytes".
  static std::wstring TotalFree(std::int64_t total, std::int64_t free);
  // As TotalFree, with "--" for an unknown total and "-- bytes" for an unknown free value.
  static std::wstring Space(const DiskSpaceInfo& space);
  // "<lost / 4096> 4kB (<samples>)  / free <last>bytes".
  static std::wstring Rate(const Core::MemoryLossTracker& tracker);
  // How long the free physical memory lasts at the 100 s rate: "Unlimited" while it does not
  // shrink (or the figure is no number), else the duration text; clamped to the duration's range.
  static std::wstring Remains(std::uint64_t availablePhysical, double lossPerHour);
  // Available virtual minus available physical, signed, " bytes".
  static std::wstring VirtualBeyondPhysical(std::uint64_t availableVirtual, std::uint64_t availablePhysical);
};

}  // namespace SystemToolsScreens
