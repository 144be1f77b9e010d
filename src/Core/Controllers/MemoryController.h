#pragma once
// Keeps the memory and storage figures of the system state current on "YQcoreLazyTimer":
// memory status every 10 s (with the leak trackers while the "MemoryLeak" log is on), the fixed
// memory division texts, and the free space of the storage card and the internal volume.

#include <cstdint>
#include <string>

#include "Core/Controllers/SystemRecords.h"

namespace Util {
class ITimerService;
}

class MemoryController {
 public:
  void Run(Util::ITimerService& lazyTimer);
  void Stop(Util::ITimerService& lazyTimer);

  void Tick();
  void UpdateMemoryStatus(int counter);
  void UpdateSystemMemoryDivision();
  void UpdateSDCardFreeSpace();
  void UpdateFlashFreeSpace();

  const Core::MemoryLossTracker& Tracker(int index) const { return trackers_[index]; }
  int Counter() const { return counter_; }

 private:
  int counter_ = 10;
  Core::MemoryLossTracker trackers_[3];
};

// Seconds until the memory runs out at the rate: " 0d05h03m09s", or "Unlimited".
std::string FormatTimeLeft(std::uint64_t availableBytes, double lossPerHour);
