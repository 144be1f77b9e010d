#pragma once
// A setting's current text as UTF-8, for the places that build narrow texts from settings.

#include <string>

namespace Settings {

std::string GetValueString(const std::string& id);

}  // namespace Settings
