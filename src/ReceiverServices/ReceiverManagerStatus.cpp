// The status values of the board that other modules show or act on (antenna input,
// temperatures, memory, files, power, the reference station a rover hears) and their polling.

#include "ReceiverServices/ReceiverManager.h"

#include "Utils/Logging/Log.h"

namespace WQRM {

void ReceiverManager::OrderStatusParameters() {
  Util::Log("_OrderParameters", true, Util::LogGnssReceiver);
  struct Row {
    const char* path;
    int periodMs;
    bool wanted;
  };
  const Row rows[] = {
      {"/par/pwr/board", 1000, info_.hasPowerBoard},
      {"/par/pwr/thermo", 1000, info_.hasPowerBoardThermometer},
      {"/par/dev/thermo/out", 1000, info_.hasBoardThermometer},
      {"/par/ant/curinp", 1000, true},
      {"/par/pwr:on", 4000, true},
      {"/par/rover/base/pos/got/gps/valid", 5000, true},
      {"/par/rover/base/pos/got/gps/geo", 5000, true},
      {"/par/rover/base/stid/got", 5000, true},
  };
  for (const Row& row : rows)
    if (row.wanted) OrderParameter(row.path, row.periodMs);
}

int ReceiverManager::GetAntennaInput(bool fresh) {
  static const std::string path = "/par/ant/curinp";
  std::string text;
  const bool read = fresh ? IsParameterOk(path, text) : ReadCachedParameter(path, text);
  return !read || text == "int" ? 1 : 2;
}

bool ReceiverManager::GetBoardTemperature(double& degrees) {
  if (info_.hasPowerBoardThermometer) return ReadCachedParameter("/par/pwr/thermo", degrees);
  return GetDeviceTemperature(degrees);
}

bool ReceiverManager::GetDeviceTemperature(double& degrees) {
  if (!info_.hasBoardThermometer) return false;
  return ReadCachedParameter("/par/dev/thermo/out", degrees);
}

bool ReceiverManager::GetMemorySize(std::int64_t& size) { return ReadCachedParameter("/par/dev/blk/a/size", size); }

bool ReceiverManager::GetMemoryInfo(std::int64_t& freeMemory) {
  freeMemory = kNoInt64;
  std::string size;
  if (!ReadCachedParameter("/par/dev/blk/a/size", size)) return false;
  return ReadChangingParameter("/par/dev/blk/a/free", freeMemory);
}

bool ReceiverManager::GetFileCount(std::int64_t& count) {
  const bool read = ReadChangingParameter("/par/dev/blk/a/files", count);
  if (!read) count = 0;
  return read;
}

bool ReceiverManager::GetMaxFileCount(std::int64_t& count) {
  count = info_.maxFileCount;
  return true;
}

bool ReceiverManager::ReadPowerOn(std::string& text) { return ReadCachedParameter("/par/pwr:on", text); }

bool ReceiverManager::GetBaseStationId(int& stationId) {
  return ReadCachedParameter("/par/rover/base/stid/got", stationId);
}

bool ReceiverManager::GetBasePosition(Util::GeodeticPosition* position) {
  if (position == nullptr) return false;
  std::string text;
  if (!ReadCachedParameter("/par/rover/base/pos/got/gps/valid", text) || text != "on") return false;
  if (!ReadCachedParameter("/par/rover/base/pos/got/gps/geo", text)) return false;
  Util::ParsePositionValue(*position, text, true);
  return true;
}

bool ReceiverManager::ReadChangingParameter(const std::string& path, std::int64_t& out) {
  // Nothing polls the free memory and the file count, and both change while the board records:
  // a value kept in the cache would never be renewed, so each read asks the board again (the
  // cache keeps the answer for readers of the cache).
  cache_.Remove(path);
  return ReadCachedParameter(path, out);
}

}  // namespace WQRM
