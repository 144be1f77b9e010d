#pragma once
// The power switches: each power setting, when applied, switches its supply line on the power
// board or its module on the communication board.

#include <vector>

#include "SettingMappers/ReceiverMappers.h"

namespace SettingMappers {

std::vector<ReceiverRegistration> PowerSwitchRegistrations();

}  // namespace SettingMappers
