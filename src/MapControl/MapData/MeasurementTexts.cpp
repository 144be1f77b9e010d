#include "MapControl/MapData/MeasurementTexts.h"

#include <cmath>

#include "Core/Text/Translation.h"
#include "Core/Units/MeasurementTexts.h"
#include "Utils/Formats/FormattedStringBuilder.h"

namespace MapControl {
namespace {

std::wstring Compose(const std::wstring& number, const std::wstring& unit) {
  const std::wstring mask = Core::Translate(L"%1%%2%", L"Map Screen");
  return (Util::FormattedStringBuilder(mask.c_str()) % number % unit).Str();
}

}  // namespace

std::wstring MakeDistanceText(double meters) {
  if (std::isnan(meters)) return L"--";
  std::wstring number, unit;
  FormatDistanceWithPrecision(meters, number, unit);
  return Compose(number, unit);
}

std::wstring MakePerimeterText(double meters) {
  if (std::isnan(meters) || meters < 0) return std::wstring();
  return MakeDistanceText(meters);
}

std::wstring MakeAreaText(double squareMeters) {
  std::wstring number, unit;
  FormatArea(squareMeters, number, unit);
  return Compose(number, unit);
}

std::wstring MakeVolumeText(double cubicMeters) {
  if (std::isnan(cubicMeters)) return L"--";
  std::wstring number, unit;
  FormatVolume(cubicMeters, number, unit);
  return Compose(number, unit);
}

}  // namespace MapControl
