/*
 * Samples memory and storage figures on four one-second timer entries and passes them to the
 * system state records, when some are installed. Each update first asks whether its named task is
 * switched on; for the memory status, Tick asks on its behalf and calls it on one tick in ten. The
 * counter kept by Tick is handed on, because it also decides which loss trackers take a sample.
 * FormatTimeLeft turns a tracker's rate into the text for the leak log.
 */
#include "Core/Controllers/MemoryController.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Time/Clock.h"
#include "Utils/Timers/ITimerService.h"

namespace {

constexpr int kMainControllerLog = 6;
constexpr int kMemoryLeakLog = 3;


}  // namespace

// A zero, negative or NaN rate gives "Unlimited", since the negated test catches NaN as well. With
// 7200 bytes left and a loss of 3600 bytes per hour, the result is 7200 seconds, printed as "
// 0d02h00m00s".
std::string FormatTimeLeft(std::uint64_t availableBytes, double lossPerHour) {
  if (!(lossPerHour > 0)) return "Unlimited";
  const double seconds = static_cast<double>(availableBytes) / lossPerHour * 3600.0;
  const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
  // The cap is applied before the cast, because converting a double too large for the integer type
  // is undefined. A tiny loss rate therefore ends at 2147483647 seconds.
  const std::int64_t left = seconds >= static_cast<double>(limit) ? limit : static_cast<std::int64_t>(seconds);
  if (left <= 0) return "Unlimited";
  char text[64];
  std::snprintf(text, sizeof text, " %lldd%02lldh%02lldm%02llds", static_cast<long long>(left / 86400),
                static_cast<long long>(left / 3600 % 24), static_cast<long long>(left / 60 % 60),
                static_cast<long long>(left % 60));
  return text;
}

void MemoryController::Run(Util::ITimerService& lazyTimer) {
  lazyTimer.AddTimer(1000, Util::TimerCallback([this] { Tick(); }, this));
  lazyTimer.AddTimer(1000, Util::TimerCallback([this] { UpdateSystemMemoryDivision(); }, this));
  lazyTimer.AddTimer(1000, Util::TimerCallback([this] { UpdateSDCardFreeSpace(); }, this));
  lazyTimer.AddTimer(1000, Util::TimerCallback([this] { UpdateFlashFreeSpace(); }, this));
}

void MemoryController::Stop(Util::ITimerService& lazyTimer) { lazyTimer.RemoveTimer(this); }

void MemoryController::Tick() {
  // The counter starts at 10, so the very first tick takes a reading. It advances even while the
  // task is off, which keeps the 100 and 1000 marks tied to elapsed ticks.
  if (counter_ % 10 == 0 && Core::IsMainControllerTaskOn("UpdateMemoryStatus")) {
    UpdateMemoryStatus(counter_);
    Util::LogWithTime("UpdateMemoryStatus", 0);
  }
  ++counter_;
}

void MemoryController::UpdateMemoryStatus(int counter) {
  Util::Log("MainController::UpdateMemoryStatus ", true, kMainControllerLog);
  Core::MemoryInfo info;
  if (!Core::ReadMemoryInfo(info)) return;
  if (Core::ISystemStateRecords* records = Core::GetSystemStateRecords()) records->SetMemoryInfo(info);
  // The figures are already stored at this point, so switching the leak log off stops only the
  // trackers and the log line.
  if (!Util::Logger::Instance().IsCategoryEnabled(kMemoryLeakLog)) return;
  const auto available = static_cast<std::int64_t>(info.availablePhysical);
  trackers_[0].Update(available, 10);
  // The first sample here comes at counter 100, not at the start, and the next at 200. Until that
  // second sample the rate is zero or negative, so the time left reads "Unlimited".
  if (counter % 100 == 0) trackers_[1].Update(available, 100);
  if (counter % 1000 == 0) trackers_[2].Update(available, 1000);
  if (Core::ISystemStateRecords* records = Core::GetSystemStateRecords())
    records->SetMemoryLossTrackers({trackers_[0], trackers_[1], trackers_[2]});
  std::wostringstream line;
  line << Util::TickCount() << L'\t' << info.totalPhysical << L'\t' << info.availablePhysical << L'\t';
  for (const Core::MemoryLossTracker& tracker : trackers_)
    line << tracker.samples << L'\t' << tracker.lastDifference << L'\t';
  const std::string left = FormatTimeLeft(info.availablePhysical, trackers_[1].lossPerHour);
  // Widening character by character is enough because FormatTimeLeft returns only ASCII.
  line << std::wstring(left.begin(), left.end()) << L'\t' << info.totalVirtual << L'\t' << info.availableVirtual
       << L'\t';
  Util::Log(line.str(), true, kMemoryLeakLog);
}

void MemoryController::UpdateSystemMemoryDivision() {
  if (!Core::IsMainControllerTaskOn("UpdateSystemMemoryDivision")) return;
  Util::Log("MainController::UpdateSystemMemoryDivision ", true, kMainControllerLog);
  // Fixed texts as the device always showed them: (1000 × 4096) >> 20 and (2000 × 4096) >> 20.
  const std::string storage = std::to_string((1000u * 4096u) >> 20) + "M";
  // The shift drops the fraction: 8192000 bytes are about 7.8 MiB and give "7M".
  const std::string program = std::to_string((2000u * 4096u) >> 20) + "M";
  if (Core::ISystemStateRecords* records = Core::GetSystemStateRecords()) records->SetMemoryDivision(storage, program);
}

void MemoryController::UpdateSDCardFreeSpace() {
  if (!Core::IsMainControllerTaskOn("UpdateSDCardFreeSpace")) return;
  Util::Log("MainController::UpdateSDCardFreeSpace ", true, kMainControllerLog);
  const bool present = Util::IsStorageDevicePresent();
  // Without a card the default record ("--" and -1) is stored, so the figures of a removed card do
  // not linger.
  const Core::DiskSpaceRecord space = present ? Core::ReadDiskSpace(GetStorageCardPath()) : Core::DiskSpaceRecord{};
  if (Core::ISystemStateRecords* records = Core::GetSystemStateRecords()) {
    records->SetStorageCardPresent(present);
    records->SetStorageCardSpace(space);
  }
}

void MemoryController::UpdateFlashFreeSpace() {
  if (!Core::IsMainControllerTaskOn("UpdateFlashFreeSpace")) return;
  Util::Log("MainController::UpdateFlashFreeSpace ", true, kMainControllerLog);
  const Core::DiskSpaceRecord space = Core::ReadDiskSpace(GetMountedVolumePath());
  if (Core::ISystemStateRecords* records = Core::GetSystemStateRecords()) records->SetInternalSpace(space);
}
