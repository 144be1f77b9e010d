#pragma once
// A switch setting written as the settings read it back: "on" or "off" (the generic typed write
// would store "1" or "0", which reads back as off). Observers are told; the mappers run.

#include <string>

#include "Settings/Model/SettingsAccess.h"

namespace SCREEN_MODEL {

inline void WriteBoolSetting(const std::string& id, bool on) {
  Settings::SetValueTextById(id, on ? L"on" : L"off", Settings::kStoreAndMap);
}

}  // namespace SCREEN_MODEL
