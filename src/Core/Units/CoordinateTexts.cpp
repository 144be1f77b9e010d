#include "Core/Units/CoordinateTexts.h"

#include <mutex>

#include "Coordinates/AngleTexts.h"
#include "Coordinates/CoordPoint.h"
#include "Coordinates/ICWSConverter.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Units/LengthUnits.h"
#include "Core/Units/MeasurementTexts.h"
#include "Utils/Formats/NumberParsing.h"

namespace Core {
namespace {
std::mutex converterLock;
std::function<CS::ICWSConverter*()> converterSource;
}  // namespace

void SetCoordinateConverterSource(std::function<CS::ICWSConverter*()> source) {
  std::lock_guard<std::mutex> guard(converterLock);
  converterSource = std::move(source);
}

namespace {
CS::ICWSConverter* CurrentConverter() {
  std::lock_guard<std::mutex> guard(converterLock);
  return converterSource ? converterSource() : nullptr;
}
}  // namespace
}  // namespace Core

namespace {

void GeographicTexts(const CoordPoint& point, double factor, bool longForm, std::wstring& t1, std::wstring& t2,
                     std::wstring& t3) {
  t1 = FormatLatitudeDms(point.GetLatitude(), longForm);
  t2 = FormatLongitudeDms(point.GetLongitude(), longForm);
  t3 = PrintNumber(L"%.3lf", point.GetHeight() / factor);
}

void GridTexts(const CoordPoint& point, double factor, std::wstring& t1, std::wstring& t2, std::wstring& t3) {
  t1 = PrintNumber(L"%.3lf", point.GetX() / factor);
  t2 = PrintNumber(L"%.3lf", point.GetY() / factor);
  t3 = PrintNumber(L"%.3lf", point.GetZ() / factor);
}

}  // namespace

bool FormatCoordinateTexts(const CoordPoint& coordinate, std::wstring& text1, std::wstring& text2, std::wstring& text3,
                           bool longForm) {
  const double factor = GetLengthUnitFactor(GetLengthUnit());
  CoordPoint copy = coordinate;
  CS::ICWSConverter* converter = Core::CurrentConverter();
  if (converter && converter->AssignWgs84(copy)) {
    GeographicTexts(copy, factor, longForm, text1, text2, text3);
    return true;
  }
  if (coordinate.Keys.first.rfind(L"CSG_", 0) == 0)
    GeographicTexts(coordinate, factor, longForm, text1, text2, text3);
  else
    GridTexts(coordinate, factor, text1, text2, text3);
  return false;
}

bool ParseCoordinateTexts(const std::wstring& text1, const std::wstring& text2, const std::wstring& text3, int kind,
                          int lengthUnit, CoordPoint& coordinate) {
  const double factor = GetLengthUnitFactor(lengthUnit);
  switch (kind) {
    case kGeographicCoordinates:
      coordinate.SetLatitude(ParseLatitudeText(text1));
      coordinate.SetLongitude(ParseLongitudeText(text2));
      coordinate.SetHeight(WStringToDouble(text3) * factor);
      return true;
    case kLocalCoordinates:
    case kGridCoordinates:
    case kCartesianCoordinates:
      coordinate.SetX(WStringToDouble(text1) * factor);
      coordinate.SetY(WStringToDouble(text2) * factor);
      coordinate.SetZ(WStringToDouble(text3) * factor);
      return true;
    default:
      return false;
  }
}

bool ParseCoordinate(const std::wstring& text1, const std::wstring& text2, const std::wstring& text3,
                     const CS::KeyPair& systemKeys, CoordPoint& coordinate) {
  if (!ParseCoordinateTexts(text1, text2, text3, kGeographicCoordinates, GetLengthUnit(), coordinate)) return false;
  coordinate.Keys = systemKeys;
  return true;
}

void SplitSystemKey(const std::wstring& key, SystemKeyRecord& record) {
  record.kind = 1;
  const std::size_t dollar = key.find(L'$');
  if (dollar == std::wstring::npos) {
    record.texts.push_back(key);
    record.texts.push_back(key);
    return;
  }
  record.texts.push_back(key.substr(0, dollar));
  record.texts.push_back(key.substr(dollar + 1));
}
