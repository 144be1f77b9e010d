/*
 * Holds the installed record and board pointers and obtains the figures that go into the records.
 * Memory figures come from the text of /proc/meminfo, with the sysinfo call as a fallback, and
 * both ways finish in the same text formatting. Disk figures come from statvfs.
 */
#include "Core/Controllers/SystemRecords.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>

#include "Core/Controllers/PowerBoardPort.h"
#include "Utils/Paths/FolderRoots.h"

namespace Core {

namespace {
// The pointers are atomic but not owned. Whoever installs an object must keep it alive while other
// threads may still use it, and a getter returns null when nothing is installed.
std::atomic<ISystemStateRecords*> installedRecords{nullptr};
std::atomic<IPowerBoardPort*> installedBoard{nullptr};

std::string Mebibytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + "M"; }
}  // namespace

void SetSystemStateRecords(ISystemStateRecords* records) { installedRecords.store(records); }
ISystemStateRecords* GetSystemStateRecords() { return installedRecords.load(); }
void SetPowerBoardPort(IPowerBoardPort* board) { installedBoard.store(board); }
IPowerBoardPort* GetPowerBoardPort() { return installedBoard.load(); }

void MemoryLossTracker::Update(std::int64_t available, int intervalSeconds) {
  // The difference must be taken before lastAvailable is overwritten. A drop from 1000000 to
  // 990000 bytes over 10 s gives 10000 × 360 = 3600000 bytes per hour. The first call compares
  // with 0, so its difference is the negated reading and looks like a gain.
  lastDifference = lastAvailable - available;
  ++samples;
  lastAvailable = available;
  lossPerHour = static_cast<double>(lastDifference) * (3600.0 / intervalSeconds);
}

DiskSpaceRecord ReadDiskSpace(const std::wstring& path) {
  DiskSpaceRecord record;
  struct statvfs figures {};
  if (path.empty() || ::statvfs(Util::ToHostPathUtf8(path).c_str(), &figures) != 0) return record;
  // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. Both factors are
  // widened first, so the product does not overflow where the fields are 32 bits wide.
  record.freeBytes = static_cast<std::int64_t>(figures.f_bavail) * static_cast<std::int64_t>(figures.f_frsize);
  record.totalBytes = static_cast<std::int64_t>(figures.f_blocks) * static_cast<std::int64_t>(figures.f_frsize);
  record.freeText = Mebibytes(static_cast<std::uint64_t>(record.freeBytes));
  record.totalText = Mebibytes(static_cast<std::uint64_t>(record.totalBytes));
  return record;
}

namespace {

void FillTexts(MemoryInfo& info) {
  // Unsigned subtraction would wrap if more were available than exists, so that case counts as
  // nothing used.
  const std::uint64_t used = info.totalPhysical > info.availablePhysical ? info.totalPhysical - info.availablePhysical : 0;
  info.loadText = std::to_string(info.totalPhysical ? used * 100 / info.totalPhysical : 0) + "%";
  info.availableText = Mebibytes(info.availablePhysical);
}

}  // namespace

bool ParseMemoryInfo(const std::string& meminfo, MemoryInfo& info) {
  std::map<std::string, std::uint64_t> kibibytes;
  std::istringstream lines(meminfo);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name;
    std::uint64_t value = 0;
    // Skips lines that are not a name ending in a colon followed by a number.
    if (!(fields >> name >> value) || name.size() < 2 || name.back() != ':') continue;
    name.pop_back();
    kibibytes[name] = value;
  }
  // Converts KiB to bytes, so 2048 becomes 2097152. A missing name counts as 0, which lets a
  // system without swap lines pass.
  const auto figure = [&](const char* key) {
    const auto found = kibibytes.find(key);
    return found == kibibytes.end() ? std::uint64_t{0} : found->second << 10;
  };
  if (figure("MemTotal") == 0) return false;
  info.totalPhysical = figure("MemTotal");
  // Free memory alone reads low on a kernel that keeps files cached, and falls as files are
  // written: the trackers would count the cache as memory lost.
  info.availablePhysical = kibibytes.count("MemAvailable") ? figure("MemAvailable")
                                                           : figure("MemFree") + figure("Buffers") + figure("Cached");
  if (info.availablePhysical > info.totalPhysical) info.availablePhysical = info.totalPhysical;
  info.totalVirtual = info.totalPhysical + figure("SwapTotal");
  info.availableVirtual = info.availablePhysical + figure("SwapFree");
  FillTexts(info);
  return true;
}

bool ReadMemoryInfo(MemoryInfo& info) {
  std::ifstream file("/proc/meminfo");
  std::ostringstream text;
  text << file.rdbuf();
  // A file that did not open, or a text without a total, leads to the system call below.
  if (file && ParseMemoryInfo(text.str(), info)) return true;
  struct sysinfo figures {};
  if (::sysinfo(&figures) != 0) return false;
  // A unit of 0 is taken as 1 byte, or every figure would come out as 0.
  const std::uint64_t unit = figures.mem_unit ? figures.mem_unit : 1;
  info.totalPhysical = figures.totalram * unit;
  info.availablePhysical = (figures.freeram + figures.bufferram) * unit;
  info.totalVirtual = (figures.totalram + figures.totalswap) * unit;
  info.availableVirtual = (figures.freeram + figures.bufferram + figures.freeswap) * unit;
  FillTexts(info);
  return true;
}

}  // namespace Core
