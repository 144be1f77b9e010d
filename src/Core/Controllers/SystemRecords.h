#pragma once
// The memory, storage and power records the controllers write into the device manager's system
// state. Memory figures are 64-bit. The memory division texts are fixed texts ("3M", "7M"), not
// measurements: the status screens show them as the device always did.

#include <array>
#include <cstdint>
#include <string>

namespace Core {

struct MemoryInfo {
  std::string loadText;       // "45%"
  std::string availableText;  // available physical memory in MiB, "61M"
  std::uint64_t availablePhysical = 0;
  std::uint64_t totalPhysical = 0;
  std::uint64_t availableVirtual = 0;
  std::uint64_t totalVirtual = 0;
};

struct MemoryLossTracker {
  std::int64_t lastAvailable = 0;
  double lossPerHour = 0;
  std::int64_t lastDifference = 0;
  std::int32_t samples = 0;
  // difference = last − value (positive when memory shrank); rate = difference × 3600 / interval.
  void Update(std::int64_t available, int intervalSeconds);
};

struct DiskSpaceRecord {
  std::string totalText = "--";
  std::string freeText = "--";
  std::int64_t totalBytes = -1;
  std::int64_t freeBytes = -1;
};

class ISystemStateRecords {
 public:
  virtual ~ISystemStateRecords() = default;
  virtual void SetMemoryInfo(const MemoryInfo& info) = 0;
  virtual void SetMemoryDivision(const std::string& storage, const std::string& program) = 0;
  virtual void SetStorageCardPresent(bool present) = 0;
  // The card-present flag as last written: what the storage helpers go by.
  virtual bool IsStorageCardPresent() const = 0;
  virtual void SetStorageCardSpace(const DiskSpaceRecord& space) = 0;
  virtual void SetInternalSpace(const DiskSpaceRecord& space) = 0;
  virtual void SetLedStates(const std::array<std::uint8_t, 18>& leds) = 0;
  // The 10 s, 100 s and 1000 s memory-loss trackers, as the statistics screen shows them.
  virtual void SetMemoryLossTrackers(const std::array<MemoryLossTracker, 3>& trackers) = 0;
};

void SetSystemStateRecords(ISystemStateRecords* records);
ISystemStateRecords* GetSystemStateRecords();

// Free and total bytes of the volume holding path; "--"/-1 when it cannot be read.
DiskSpaceRecord ReadDiskSpace(const std::wstring& path);
// The kernel's memory figures; false when they cannot be read.
bool ReadMemoryInfo(MemoryInfo& info);
// The figures of a /proc/meminfo text (lines "Name: N kB"): the available physical memory is the
// kernel's estimate of what can be had without swapping (page cache and reclaimable buffers
// included), free + buffers + cache on a kernel without that line; virtual adds the swap. False
// without a total.
bool ParseMemoryInfo(const std::string& meminfo, MemoryInfo& info);

}  // namespace Core
