#pragma once
// A position kept in four settings: three coordinates as number texts, then its system. The
// fourth setting holds one of two forms: a compound key text ("CSG_WGS_84$", or
// "horizontal|vertical") or a coordinate-system record id in braces. Loading reads it as a key;
// the copy carries it over as a record id, so a key text arrives as the all-zero id.

#include <array>
#include <string>

#include "Coordinates/CoordPoint.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/LengthUnits.h"
#include "Utils/Text/Guid.h"

// First, second, third coordinate, coordinate system.
using CoordinateSettingPaths = std::array<std::string, 4>;

namespace Settings {
// Braces optional; all zero when the text is no id.
template <>
GUID GetValue<GUID>(const std::string& id);
// The 38-character form in braces.
template <>
void SetValue<GUID>(const std::string& id, const GUID& value, int mode);
}  // namespace Settings

// Metres per length unit (0 metre, 1 international foot, 2 US survey foot, else 1).
inline double GetDistanceUnitFactor(int unit) { return GetLengthUnitFactor(unit); }

// Mode 1: latitude and longitude as degree-minute-second texts, the height in the unit; modes
// 0, 2, 3: three lengths in the unit, three decimals. False, texts untouched, for other modes.
bool FormatCoordinateTexts(const CoordPoint& coordinate, int mode, int unit, std::wstring& text1,
                           std::wstring& text2, std::wstring& text3, bool longAngleFormat);

// True for the text of a record id in braces (the copy's test of the fourth setting's form).
bool IsBracedIdText(const std::wstring& text);

CoordPoint LoadCoordinateFromSettings(const CoordinateSettingPaths& paths);
// The three coordinates, then the joined key; every write deferred to the settings transaction.
void StoreCoordinateToSettings(const CoordinateSettingPaths& paths, const CoordPoint& coordinate);
// The three texts joined by blanks: geographic keys in degrees, others in metres.
std::wstring FormatCoordinateFromSettings(const CoordinateSettingPaths& paths);
// The system first (in the form the source holds it), then the three numbers.
void CopyCoordinateSettings(const CoordinateSettingPaths& target, const CoordinateSettingPaths& source);
