#pragma once
// The automation's list documents: {"Values": [ ... ]} pretty printed by boost's JSON writer, a
// list without items as "Values": "".

#include <string>
#include <vector>

namespace CoordSystemScreens {

std::string MakeValuesJson(const std::vector<std::wstring>& values);

}  // namespace CoordSystemScreens
