#include "MapControl/MapData/MeasurementTexts.h"

#include <cmath>

#include "Core/Text/Translation.h"
#include "Core/Units/MeasurementTexts.h"
#include "Utils/Formats/FormattedStringBuilder.h"

namespace MapControl {
namespace {

std::wstring Compose(const std::wstring& mask, const std::wstring& number, const std::wstring& unit) {
  return (Util::FormattedStringBuilder(mask.c_str()) % number % unit).Str();
}

}  // namespace

std::wstring MakeDistanceText(double meters) {
  if (std::isnan(meters)) return L"--";
  std::wstring number, unit;
  FormatDistanceWithPrecision(meters, number, unit, 2);
  // Note for translators: Formating mask 'distance' 'unit'
  return Compose(Core::Translate(L"%1%%2%", L"Map Screen"), number, unit);
}

std::wstring MakeAreaText(double squareMeters) {
  std::wstring number, unit;
  FormatArea(squareMeters, number, unit);
  // Note for translators: Formating mask 'area' 'unit'
  return Compose(Core::Translate(L"%1%%2%", L"Map Screen"), number, unit);
}

std::wstring MakeVolumeText(double cubicMeters) {
  if (std::isnan(cubicMeters)) return L"--";
  std::wstring number, unit;
  FormatVolume(cubicMeters, number, unit);
  // Note for translators: Formating mask 'volume' 'unit'
  return Compose(Core::Translate(L"%1%%2%", L"Map Screen"), number, unit);
}

}  // namespace MapControl
