#pragma once
// The mapper groups of the program's core, built in a fixed order over the settings model's
// mapper factory; each registers its mappers and is released at once, the factory keeps the
// registrations. Groups whose devices come with later work stand in their place empty, so the
// order never changes.

#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingMapperFactory.h"

namespace SettingMappers {

// Category bits of the groups (MapperAttributes::group).
constexpr int kCommunicationBit = 1;
constexpr int kGnssBit = 2;
constexpr int kRecordingBit = 4;
constexpr int kEmptyBit = 8;
constexpr int kPowerBit = 16;
constexpr int kSystemBit = 32;

// Run masks: 1 on a change of the setting, 2 once the application's modules exist, 4 after each
// start of the receiver's work.
constexpr int kReceiverRunMask = 5;
constexpr int kApplicationRunMask = 3;

// The groups in the order they are built.
const std::vector<std::string>& MapperGroupNames();

// Builds every group over the factory (nothing happens without one).
void RegisterSettingMappers(Settings::Factory::ISettingMapperFactory* factory);

}  // namespace SettingMappers
