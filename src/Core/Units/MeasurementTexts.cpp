#include "Core/Units/MeasurementTexts.h"

#include <cmath>
#include <cwchar>
#include <iomanip>
#include <sstream>

#include "Core/Units/LengthUnits.h"

namespace {

// One row of a self-scaling table: the first row whose limit is above |v| prints v × scale.
struct ScaleRow {
  double limit;
  double scale;
  const wchar_t* format;
  const wchar_t* unit;  // null: the length unit's own text with the table's power sign
};

constexpr double kBeyond = HUGE_VAL;
// Metres in a statute mile over feet: 3600 / 1609.344.
constexpr double kMphPerMetrePerSecond = 2.2369362920544025;
constexpr double kKmhPerMetrePerSecond = 3.6;

const ScaleRow kMetricDistance[] = {
    {1, 100, L"%4.1lf", L"cm"},        {10, 1, L"%4.2lf", L"m"},          {100, 1, L"%4.1lf", L"m"},
    {1000, 1, L"%4.0lf", L"m"},        {10000, 0.001, L"%4.2lf", L"km"},  {100000, 0.001, L"%4.1lf", L"km"},
    {kBeyond, 0.001, L"%4.0lf", L"km"},
};
const ScaleRow kFeetDistance[] = {
    {0.8333333333333334, 12, L"%4.2lf", L"in"},
    {1, 12, L"%4.1lf", L"in"},
    {10, 1, L"%4.2lf", nullptr},
    {100, 1, L"%4.1lf", nullptr},
    {5280, 1, L"%4.0lf", nullptr},
    {52800, 0.0001893939393939394, L"%4.2lf", L"mi"},
    {528000, 0.0001893939393939394, L"%4.1lf", L"mi"},
    {kBeyond, 0.0001893939393939394, L"%4.0lf", L"mi"},
};
// The units of the fixed-precision distance: the format column is unused there.
const ScaleRow kMetricDistanceUnits[] = {
    {1, 100, nullptr, L"cm"}, {1000, 1, nullptr, L"m"}, {kBeyond, 0.001, nullptr, L"km"}};
const ScaleRow kFeetDistanceUnits[] = {
    {1, 12, nullptr, L"in"}, {5280, 1, nullptr, nullptr}, {kBeyond, 0.0001893939393939394, nullptr, L"mi"}};
const ScaleRow kMetricArea[] = {
    {1, 10000, L"%.2lf", L"cm²"}, {1000000, 1, L"%.2lf", L"m²"}, {kBeyond, 0.000001, L"%.2lf", L"km²"}};
const ScaleRow kFeetArea[] = {{1, 144, L"%.2lf", L"in²"},
                              {4356, 1, L"%.2lf", nullptr},
                              {43560, 0.0002295684113865932, L"%.2lf", L"ch²"},
                              {kBeyond, 0.00002295684113865932, L"%.2lf", L"acre"}};
const ScaleRow kMetricVolume[] = {
    {1, 1000000, L"%.2lf", L"cm³"}, {100000000, 1, L"%.2lf", L"m³"}, {kBeyond, 0.000000001, L"%.2lf", L"km³"}};
const ScaleRow kFeetVolume[] = {{1, 1728, L"%.2lf", L"in³"},
                                {287496, 1, L"%.2lf", nullptr},
                                {2874960, 0.0000034783092634332303, L"%.2lf", L"ch³"},
                                {kBeyond, 0.00000034783092634332303, L"%.2lf", L"acre³"}};

template <std::size_t N>
const ScaleRow& RowFor(const ScaleRow (&table)[N], double v) {
  const double magnitude = std::fabs(v);
  // A value that is not a number passes every row and lands on the last.
  for (const ScaleRow& candidate : table) {
    if (magnitude < candidate.limit) return candidate;
  }
  return table[N - 1];
}

std::wstring UnitText(const ScaleRow& row, int lengthUnit, const wchar_t* power) {
  return row.unit ? std::wstring(row.unit) : GetLengthUnitText(lengthUnit) + std::wstring(power);
}

template <std::size_t N>
void FormatScaled(const ScaleRow (&table)[N], double v, int lengthUnit, const wchar_t* power, std::wstring& number,
                  std::wstring& unit) {
  const ScaleRow& row = RowFor(table, v);
  number = PrintNumber(row.format, v * row.scale);
  unit = UnitText(row, lengthUnit, power);
}

}  // namespace

std::wstring PrintNumber(const wchar_t* format, double value) {
  wchar_t buffer[512];
  const int count = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, value);
  return count < 0 ? std::wstring() : std::wstring(buffer, static_cast<std::size_t>(count));
}

void FormatDistance(double meters, std::wstring& number, std::wstring& unit) {
  const int lengthUnit = GetLengthUnit();
  const double v = LengthFromMeters(meters);
  const double oneMetre = LengthFromMeters(1.0);
  number = PrintNumber(std::fabs(v) < oneMetre ? L"%1.3lf" : L"%1.2lf", v);
  unit = GetLengthUnitText(lengthUnit);
}

void FormatDistanceWithPrecision(double meters, std::wstring& number, std::wstring& unit) {
  const int lengthUnit = GetLengthUnit();
  const double v = LengthFromMeters(meters);
  if (lengthUnit == kLengthMetres)
    FormatScaled(kMetricDistance, v, lengthUnit, L"", number, unit);
  else
    FormatScaled(kFeetDistance, v, lengthUnit, L"", number, unit);
}

void FormatDistanceWithPrecision(double meters, std::wstring& number, std::wstring& unit, int precision) {
  static const wchar_t* const kFormats[] = {L"%4.0lf", L"%4.1lf", L"%4.2lf"};
  const int lengthUnit = GetLengthUnit();
  const double v = LengthFromMeters(meters);
  if (std::isnan(v)) {
    number.clear();
    unit.clear();
    return;
  }
  const ScaleRow& row = lengthUnit == kLengthMetres ? RowFor(kMetricDistanceUnits, v) : RowFor(kFeetDistanceUnits, v);
  number = PrintNumber(kFormats[precision < 0 ? 0 : precision > 2 ? 2 : precision], v * row.scale);
  unit = UnitText(row, lengthUnit, L"");
}

void FormatArea(double squareMeters, std::wstring& number, std::wstring& unit) {
  const int lengthUnit = GetLengthUnit();
  const double v = LengthFromMeters(LengthFromMeters(squareMeters));
  if (lengthUnit == kLengthMetres)
    FormatScaled(kMetricArea, v, lengthUnit, L"²", number, unit);
  else
    FormatScaled(kFeetArea, v, lengthUnit, L"²", number, unit);
}

void FormatVolume(double cubicMeters, std::wstring& number, std::wstring& unit) {
  const int lengthUnit = GetLengthUnit();
  const double factor = GetLengthUnitFactor(lengthUnit);
  const double v = cubicMeters / (factor * factor * factor);
  if (lengthUnit == kLengthMetres)
    FormatScaled(kMetricVolume, v, lengthUnit, L"³", number, unit);
  else
    FormatScaled(kFeetVolume, v, lengthUnit, L"³", number, unit);
}

double SpeedFromMetersPerSecond(double metersPerSecond) {
  return metersPerSecond * (GetLengthUnit() == kLengthMetres ? kKmhPerMetrePerSecond : kMphPerMetrePerSecond);
}

double SpeedToMetersPerSecond(double speed) {
  return speed / (GetLengthUnit() == kLengthMetres ? kKmhPerMetrePerSecond : kMphPerMetrePerSecond);
}

void FormatSpeed(double metersPerSecond, std::wstring& number, std::wstring& unit) {
  unit = GetLengthUnit() == kLengthMetres ? L"km/h" : L"mph";
  std::wostringstream stream;
  stream << std::fixed << std::setprecision(2) << SpeedFromMetersPerSecond(metersPerSecond);
  number = stream.str();
}

void FormatSpeedWithUnit(double metersPerSecond, std::wstring& text) {
  std::wstring number;
  std::wstring unit;
  FormatSpeed(metersPerSecond, number, unit);
  text = number + L" " + unit;
}
