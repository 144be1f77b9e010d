#include "HelpDesk/help_desk_device/DeviceManagerCounters.h"

#include "DeviceManager/SystemState.h"

namespace NSHelpDeskServiceClasses {

void DeviceManagerCounters::Add(Counter counter, int amount) { state_.AddToParameter(counter, amount); }

void DeviceManagerCounters::Set(Counter counter, int value) { state_.SetParameter(counter, value); }

int DeviceManagerCounters::Get(Counter counter) {
  const int value = state_.GetValue(counter);
  return value == SystemState::kMissingValue ? 0 : value;
}

}  // namespace NSHelpDeskServiceClasses
