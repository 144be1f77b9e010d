/*
 * Answers the settings screens' questions about the device through one replaceable set of
 * functions. The set lives in a single static slot, filled with the program's own functions on
 * first use and overwritten as a whole by SetDeviceFacts. The program's functions look up the
 * device manager at each call instead of keeping a pointer, and give a fixed answer when there is
 * none. The slot has no lock.
 */
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"

#include <utility>

#include "Core/Controllers/DeviceKind.h"
#include "DeviceManager/UsageCounters.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Survey/SurveyManager.h"

namespace SettingsScreens {

// Relies on the numbering of the counters: the total has to stand before Last, since everything
// from Last upwards is reset.
void RestartCountersSinceReset(UsageCounters& counters) {
  for (int i = UsageCounters::Last; i < UsageCounters::kCount; ++i) counters.ResetUsage(i);
}

namespace {

DeviceFacts ProgramFacts() {
  DeviceFacts facts;
  facts.isExtendedMode = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices && devices->GetSystemState().IsExtendedModeOn();
  };
  facts.uhfModemType = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices ? devices->GetUhfModemType() : 1;
  };
  facts.hasSerialPort = [] { return IsRodellYQ(); };
  facts.usageSeconds = [] {
    // Starts as five zeros, which is also the answer without a device manager or counters. The
    // loop writes by counter number, so the array must hold at least kCount elements.
    std::array<std::int64_t, 5> seconds{};
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    UsageCounters* counters = devices ? devices->GetUsageCounters() : nullptr;
    if (counters) {
      for (int i = 0; i < UsageCounters::kCount; ++i) seconds[i] = counters->GetUsage(i).alive;
    }
    return seconds;
  };
  facts.resetUsage = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    UsageCounters* counters = devices ? devices->GetUsageCounters() : nullptr;
    if (counters) RestartCountersSinceReset(*counters);
  };
  facts.cleanNvram = [] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
    return receiver && receiver->CleanNVRAM();
  };
  facts.stopAndEndSurvey = [] { SURVEY::StopAndEndSurvey(); };
  return facts;
}

// Built on the first call, so it can be used whatever the order in which static objects are
// initialised.
DeviceFacts& Slot() {
  static DeviceFacts facts = ProgramFacts();
  return facts;
}

}  // namespace

// Gaps are filled from a fresh program set, not from the one installed before, so passing an empty
// DeviceFacts restores the program's functions. Filling them matters because calling an empty
// std::function throws.
void SetDeviceFacts(DeviceFacts facts) {
  DeviceFacts program = ProgramFacts();
  if (!facts.isExtendedMode) facts.isExtendedMode = program.isExtendedMode;
  if (!facts.uhfModemType) facts.uhfModemType = program.uhfModemType;
  if (!facts.hasSerialPort) facts.hasSerialPort = program.hasSerialPort;
  if (!facts.usageSeconds) facts.usageSeconds = program.usageSeconds;
  if (!facts.resetUsage) facts.resetUsage = program.resetUsage;
  if (!facts.cleanNvram) facts.cleanNvram = program.cleanNvram;
  if (!facts.stopAndEndSurvey) facts.stopAndEndSurvey = program.stopAndEndSurvey;
  Slot() = std::move(facts);
}

const DeviceFacts& GetDeviceFacts() { return Slot(); }

}  // namespace SettingsScreens
