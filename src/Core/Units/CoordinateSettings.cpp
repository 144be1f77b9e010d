#include "Core/Units/CoordinateSettings.h"

#include <cwctype>

#include "Coordinates/AngleTexts.h"
#include "Coordinates/NumberTexts.h"
#include "Coordinates/SystemKeyChecks.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Settings/SettingValueReaders.h"
#include "Utils/Text/GuidConversion.h"

namespace Settings {

template <>
GUID GetValue<GUID>(const std::string& id) {
  return WStringToGuid(GetValueTextById(id));
}

template <>
void SetValue<GUID>(const std::string& id, const GUID& value, int mode) {
  SetValueTextById(id, Util::GuidToBracedWString(value), mode);
}

}  // namespace Settings

namespace {

constexpr int kDeferred = Settings::kDeferChange;

}  // namespace

bool FormatCoordinateTexts(const CoordPoint& coordinate, int mode, int unit, std::wstring& text1,
                           std::wstring& text2, std::wstring& text3, bool longAngleFormat) {
  if (mode < 0 || mode > 3) return false;
  const double factor = GetDistanceUnitFactor(unit);
  if (mode == 1) {
    text1 = FormatLatitudeDms(coordinate.GetLatitude(), longAngleFormat);
    text2 = FormatLongitudeDms(coordinate.GetLongitude(), longAngleFormat);
  } else {
    text1 = DoubleToWString(coordinate.GetX() / factor, 3);
    text2 = DoubleToWString(coordinate.GetY() / factor, 3);
  }
  text3 = DoubleToWString(coordinate.GetZ() / factor, 3);
  return true;
}

bool IsBracedIdText(const std::wstring& text) {
  if (text.size() != 38 || text.front() != L'{' || text.back() != L'}') return false;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const wchar_t c = text[i];
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    if (dash ? c != L'-' : !std::iswxdigit(c)) return false;
  }
  return true;
}

CoordPoint LoadCoordinateFromSettings(const CoordinateSettingPaths& paths) {
  CoordPoint coordinate;
  coordinate.SetX(Settings::GetValue<double>(paths[0]))
      .SetY(Settings::GetValue<double>(paths[1]))
      .SetZ(Settings::GetValue<double>(paths[2]));
  coordinate.Keys = CS::SplitCompoundKey(Settings::GetValueTextById(paths[3]));
  return coordinate;
}

void StoreCoordinateToSettings(const CoordinateSettingPaths& paths, const CoordPoint& coordinate) {
  Settings::SetValue<double>(paths[0], coordinate.GetX(), kDeferred);
  Settings::SetValue<double>(paths[1], coordinate.GetY(), kDeferred);
  Settings::SetValue<double>(paths[2], coordinate.GetZ(), kDeferred);
  Settings::SetValueTextById(paths[3], CS::JoinCompoundKey(coordinate.Keys), kDeferred);
}

std::wstring FormatCoordinateFromSettings(const CoordinateSettingPaths& paths) {
  const CoordPoint coordinate = LoadCoordinateFromSettings(paths);
  std::wstring text1, text2, text3;
  FormatCoordinateTexts(coordinate, CS::IsGeographicKey(coordinate.Keys.first) ? 1 : 3, kLengthMetres, text1, text2,
                        text3, true);
  return text1 + L" " + text2 + L" " + text3;
}

void CopyCoordinateSettings(const CoordinateSettingPaths& target, const CoordinateSettingPaths& source) {
  Settings::SetValue<GUID>(target[3], Settings::GetValue<GUID>(source[3]), kDeferred);
  for (std::size_t i = 0; i < 3; ++i)
    Settings::SetValue<double>(target[i], Settings::GetValue<double>(source[i]), kDeferred);
}
