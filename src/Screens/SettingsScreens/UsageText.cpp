/*
 * Multiplies the seconds by 1/3600, prints them with two decimals and a blank, and appends "Hours"
 * translated in the context "Usage".
 */
#include "Screens/SettingsScreens/UsageText.h"

#include <cstdio>
#include <iterator>

#include "Screens/Bases/ScreenTexts.h"

namespace SettingsScreens {

std::wstring FormatUsageHours(std::int64_t seconds) {
  wchar_t figure[64];
  std::swprintf(figure, std::size(figure), L"%.2lf ", static_cast<double>(seconds) * (1.0 / 3600.0));
  return figure + ScreenBases::Text(L"Hours", L"Usage").Text.ToWide();
}

}  // namespace SettingsScreens
