#pragma once
// Unit kinds, the small numbers every setting carries, and their display names and scales. A
// value in the dimension's base unit (metre, second, hertz) times scale, divided by divisor,
// plus offset is the value in the unit. The table is built complete and not changed afterwards.

#include <string>
#include <vector>

namespace Util {

enum UnitDimension : int {
  UnitDimensionNone = 0,
  UnitDimensionLength = 1,
  UnitDimensionTime = 2,
  UnitDimensionSpeed = 3,
  UnitDimensionAngle = 4,
  UnitDimensionFrequency = 5,  // frequency and power
};

// 5-8 time, 11-15 length, 18 speed, 22 angle, 23, 24 and 35 frequency/power, else none.
int UnitDimensionOf(unsigned unitKind);

struct UnitRecord {
  int dimension;
  int unitKind;
  std::wstring shortName;
  std::wstring longName;
  double scale;
  double divisor;
  double offset;
};

class UnitTable : public std::vector<UnitRecord> {
 public:
  // The sixteen units of the program, the empty unit (kind 0) first.
  UnitTable();

  void Add(int unitKind, const std::wstring& shortName, const std::wstring& longName, double scale,
           double divisor, double offset);
  // The first entry of that kind; the empty unit when there is none.
  const UnitRecord& Find(int unitKind) const;
};

}  // namespace Util
