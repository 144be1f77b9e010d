#pragma once
// What the user sees of a setting's value: an enumeration value by its item caption, a switch by
// the translated word for on or off, a number through the setting's display format with its unit,
// a length in the chosen foot unit although it is stored in metres; and the way back for what
// the user typed in feet.

#include <string>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

namespace Settings {

// Unit kinds these texts convert.
constexpr int kLengthInMetresUnit = 11;
constexpr int kUsSurveyFootUnit = 14;
constexpr int kInternationalFootUnit = 15;
constexpr int kAngleInDegreesUnit = 22;

extern const wchar_t* const kDefaultIntegerDisplayFormat;  // "VER01:+########0"
extern const wchar_t* const kDefaultRealDisplayFormat;     // "VER01:+########0.0##"

std::wstring GetDisplayTextById(const std::string& id, bool withUnit);
std::wstring GetDisplayText(const SettingObjectPtr& object, bool withUnit);
// The given value text selects the enumeration item; without a matching item the setting's
// current value is shown.
std::wstring GetValueDisplayText(const std::string& id, const std::wstring& valueText, int viewKind, bool withUnit);
std::wstring FormatDisplayText(const SettingObjectPtr& object, const std::wstring& valueText,
                               const SettingViewPtr& view, bool withUnit);
// The same for a value stored elsewhere (another settings group): switches, numbers and texts
// show `valueText` itself, not the setting's current value.
std::wstring FormatValueText(const SettingObjectPtr& object, const std::wstring& valueText,
                             const SettingViewPtr& view, bool withUnit);
// Kind 16 falls back to kind 8; no other kind has a fallback.
SettingViewPtr GetSettingView(const std::string& id, int viewKind);
std::wstring GetDisplayFormat(const SettingObjectPtr& object, const SettingViewPtr& view);
std::wstring GetUnitNameOfObject(const SettingObjectPtr& object, bool longName);
void AppendUnitName(bool withUnit, const SettingObjectPtr& object, std::wstring& text);
std::wstring GetDisplayValueText(const SettingObjectPtr& object);
// Converts a typed length back to metres and writes it with write mode 0.
void SetValueFromDisplayText(const SettingObjectPtr& object, const std::wstring& text);

}  // namespace Settings

// The short symbol or long name of a unit kind; kind 11 follows the chosen foot unit.
std::wstring GetUnitName(int unitKind, bool longName);
