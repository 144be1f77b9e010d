#include "Core/Controllers/SystemRecords.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <atomic>

#include "Core/Controllers/PowerBoardPort.h"
#include "Utils/Paths/FolderRoots.h"

namespace Core {

namespace {
std::atomic<ISystemStateRecords*> installedRecords{nullptr};
std::atomic<IPowerBoardPort*> installedBoard{nullptr};

std::string Mebibytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + "M"; }
}  // namespace

void SetSystemStateRecords(ISystemStateRecords* records) { installedRecords.store(records); }
ISystemStateRecords* GetSystemStateRecords() { return installedRecords.load(); }
void SetPowerBoardPort(IPowerBoardPort* board) { installedBoard.store(board); }
IPowerBoardPort* GetPowerBoardPort() { return installedBoard.load(); }

void MemoryLossTracker::Update(std::int64_t available, int intervalSeconds) {
  lastDifference = lastAvailable - available;
  ++samples;
  lastAvailable = available;
  lossPerHour = static_cast<double>(lastDifference) * (3600.0 / intervalSeconds);
}

DiskSpaceRecord ReadDiskSpace(const std::wstring& path) {
  DiskSpaceRecord record;
  struct statvfs figures {};
  if (path.empty() || ::statvfs(Util::ToHostPathUtf8(path).c_str(), &figures) != 0) return record;
  record.freeBytes = static_cast<std::int64_t>(figures.f_bavail) * static_cast<std::int64_t>(figures.f_frsize);
  record.totalBytes = static_cast<std::int64_t>(figures.f_blocks) * static_cast<std::int64_t>(figures.f_frsize);
  record.freeText = Mebibytes(static_cast<std::uint64_t>(record.freeBytes));
  record.totalText = Mebibytes(static_cast<std::uint64_t>(record.totalBytes));
  return record;
}

bool ReadMemoryInfo(MemoryInfo& info) {
  struct sysinfo figures {};
  if (::sysinfo(&figures) != 0) return false;
  const std::uint64_t unit = figures.mem_unit ? figures.mem_unit : 1;
  info.totalPhysical = figures.totalram * unit;
  info.availablePhysical = (figures.freeram + figures.bufferram) * unit;
  info.totalVirtual = (figures.totalram + figures.totalswap) * unit;
  info.availableVirtual = (figures.freeram + figures.bufferram + figures.freeswap) * unit;
  const std::uint64_t used = info.totalPhysical - info.availablePhysical;
  info.loadText = std::to_string(info.totalPhysical ? used * 100 / info.totalPhysical : 0) + "%";
  info.availableText = Mebibytes(info.availablePhysical);
  return true;
}

}  // namespace Core
