#pragma once
// The usage figures: seconds as hours with two decimals, then the translated word "Hours".

#include <cstdint>
#include <string>

namespace SettingsScreens {

// 45000 gives "12.50 Hours"; every count the device gives is shown as it is, a negative one too.
std::wstring FormatUsageHours(std::int64_t seconds);

}  // namespace SettingsScreens
