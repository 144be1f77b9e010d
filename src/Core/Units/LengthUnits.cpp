#include "Core/Units/LengthUnits.h"

#include "Core/Settings/SettingAccessors.h"

const char* const kDistanceUnitSettingId = "Stng/Units/Distance";
const char* const kCoordinateUnitSettingId = "Stng/Units/Coordinates";

int LengthUnitOfText(const std::wstring& settingText) {
  if (settingText == L"LENGTH_INT_FEET") return kLengthInternationalFeet;
  if (settingText == L"LENGTH_US_FEET") return kLengthUsSurveyFeet;
  return kLengthMetres;
}

int GetLengthUnit() { return LengthUnitOfText(Settings::GetValueTextById(kDistanceUnitSettingId)); }

double GetLengthUnitFactor(int unit) {
  switch (unit) {
    case kLengthInternationalFeet:
      return 0.3048;
    case kLengthUsSurveyFeet:
      return 0.3048006096012192;  // 1200 / 3937
    default:
      return 1.0;
  }
}

const wchar_t* GetLengthUnitText(int unit) {
  switch (unit) {
    case kLengthInternationalFeet:
      return L"ift";
    case kLengthUsSurveyFeet:
      return L"ft";
    default:
      return L"m";
  }
}

double LengthToMeters(double value) { return value * GetLengthUnitFactor(GetLengthUnit()); }

double LengthFromMeters(double meters) {
  const double factor = GetLengthUnitFactor(GetLengthUnit());
  return factor > 0.0 ? meters / factor : meters;
}
