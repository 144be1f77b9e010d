/*
 * Fills a fixed list of units with their names and conversion factors, and looks them up by kind.
 * Add derives each record's dimension from its kind, so the ranges in UnitDimensionOf and the rows
 * in the constructor must agree.
 */
#include "Utils/Units/UnitTable.h"

namespace Util {

// A negative kind passed by Add wraps to a large unsigned number, matches no range and gets no
// dimension.
int UnitDimensionOf(unsigned unitKind) {
  if (unitKind >= 5 && unitKind <= 8) return UnitDimensionTime;
  if (unitKind >= 11 && unitKind <= 15) return UnitDimensionLength;
  if (unitKind == 18) return UnitDimensionSpeed;
  if (unitKind == 22) return UnitDimensionAngle;
  if (unitKind == 23 || unitKind == 24 || unitKind == 35) return UnitDimensionFrequency;
  return UnitDimensionNone;
}

UnitTable::UnitTable() {
  reserve(16);
  // Must stay the first row, since Find returns front() for an unknown kind.
  Add(0, L"", L"", 1, 1, 0);
  Add(31, L"%", L"%", 1, 1, 0);
  Add(22, L"\u00B0", L"Degrees", 1, 1, 0);
  Add(11, L"m", L"Meters", 1, 1, 0);
  Add(12, L"cm", L"Centimeters", 100, 1, 0);
  Add(13, L"mm", L"Millimeters", 1000, 1, 0);
  // Not 1200/3937: this is the value the device has always shown with.
  Add(14, L"ft", L"USFeet", 3.280832466640086, 1, 0);
  Add(15, L"ift", L"IFeet", 3.280839895013123, 1, 0);
  Add(23, L"Hz", L"Hertz", 1, 1, 0);
  // Larger units use the divisor: 5000000 Hz times 1 divided by 1000000 is 5 MHz. Smaller ones use
  // the scale, so 2.5 m times 100 is 250 cm.
  Add(24, L"MHz", L"Megahertz", 1, 1000000, 0);
  Add(35, L"mW (dBm)", L"mW (dBm)", 10, 1, 0);
  Add(5, L"Hour", L"Hours", 1, 3600, 0);
  Add(6, L"Min", L"Minutes", 1, 60, 0);
  Add(8, L"msec", L"Milliseconds", 1000, 1, 0);
  Add(7, L"sec", L"Seconds", 1, 1, 0);
  Add(18, L"m/s", L"Meter/second", 1, 1, 0);
}

void UnitTable::Add(int unitKind, const std::wstring& shortName, const std::wstring& longName, double scale,
                    double divisor, double offset) {
  push_back({UnitDimensionOf(static_cast<unsigned>(unitKind)), unitKind, shortName, longName, scale, divisor,
             offset});
}

// The result refers into the vector, so a later Add that reallocates would leave it dangling.
const UnitRecord& UnitTable::Find(int unitKind) const {
  for (const UnitRecord& record : *this)
    if (record.unitKind == unitKind) return record;
  return front();
}

}  // namespace Util
