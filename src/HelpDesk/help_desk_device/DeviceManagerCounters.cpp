#include "HelpDesk/help_desk_device/DeviceManagerCounters.h"

#include "DeviceManager/SystemState.h"

namespace NSHelpDeskServiceClasses {

void DeviceManagerCounters::Add(Counter counter, int amount) { state_.AddToParameter(counter, amount); }

void DeviceManagerCounters::Set(Counter counter, int value) { state_.SetParameter(counter, value); }

// A counter nobody has written yet reads as 2147483647: the internet counter's 0 then means "not
// checked yet", which must not read as "not reachable".
int DeviceManagerCounters::Get(Counter counter) {
  if (!state_.IsParameterWritten(counter)) return SystemState::kMissingValue;
  return state_.GetValue(counter);
}

}  // namespace NSHelpDeskServiceClasses
