#pragma once
// The language the catalogue's names are read in: the setting's text, "en-US" without one.

#include <string>

namespace CoordSystems {

std::wstring CurrentLanguage();

}  // namespace CoordSystems
