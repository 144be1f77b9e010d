#pragma once
// The mappers of the receive-data and transmit-data formats, the common system settings (the
// controlling mode and the debug log port), the display and time settings, and the cut-off
// voltage of the low-power group.

#include <string>
#include <vector>

#include "SettingMappers/ReceiverMappers.h"

namespace SettingMappers {

enum class SystemGroup { ReceiveData, CommonSystem, DisplayAndTime, LowPower };

std::vector<ReceiverRegistration> SystemRegistrations(SystemGroup group);

// "Local" 0, "UTC" 1, "GPS" 2; any other text 0.
int TimeTypeFromName(const std::wstring& name);

}  // namespace SettingMappers
