/*
 * Holds a surveyed position as three coordinates with its system keys, time and quality figures,
 * and defines when points are blank, valid or equal. Three zeros stand for a blank point, which
 * IsValid rejects and += leaves unchanged.
 */
#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

#include <cmath>

CoordPoint::CoordPoint() : Keys(CS::EmptyKey, CS::EmptyKey) { ResetCoords(); }

bool CoordPoint::IsZero() const { return coords_[0] == 0.0 && coords_[1] == 0.0 && coords_[2] == 0.0; }

bool CoordPoint::IsValid() const {
  if (IsZero()) return false;
  return !std::isnan(coords_[0]) && !std::isnan(coords_[1]) && !std::isnan(coords_[2]);
}

void CoordPoint::ResetCoords() {
  coords_ = {0.0, 0.0, 0.0};
  // The keys go back to WGS-84 as well, so a new point does not keep the empty pair its
  // constructor starts with.
  CS::MakeHorizontalOnlyKey(Keys, CS::Wgs84SystemKey);
  Spare = 0;
  Time = SYSTEMTIME{};
  SolutionType = 0;
  HRms = VRms = CS::NoValue;
  Hdop = Vdop = Tdop = CS::NoValue;
  Accuracy.fill(0.0f);
  GpsSats = GloSats = OtherSats = Epochs = 0;
}

namespace {
bool SameTime(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDayOfWeek == b.wDayOfWeek && a.wDay == b.wDay &&
         a.wHour == b.wHour && a.wMinute == b.wMinute && a.wSecond == b.wSecond &&
         a.wMilliseconds == b.wMilliseconds;
}
}  // namespace

bool CoordPoint::operator==(const CoordPoint& other) const {
  // Exact comparison; a NaN coordinate makes a point unequal even to itself. Accuracy, satellite
  // and epoch figures do not count.
  return coords_ == other.coords_ && Keys == other.Keys && SameTime(Time, other.Time) &&
         SolutionType == other.SolutionType;
}

bool CoordPoint::EqualsWithin(const CoordPoint& other, double horizontalTolerance,
                              double verticalTolerance) const {
  if (std::fabs(coords_[0] - other.coords_[0]) > horizontalTolerance) return false;
  // Each axis is tested alone: 0.015 off in both passes a tolerance of 0.02, though the distance
  // is 0.021.
  if (std::fabs(coords_[1] - other.coords_[1]) > horizontalTolerance) return false;
  if (std::fabs(coords_[2] - other.coords_[2]) > verticalTolerance) return false;
  return Keys == other.Keys;
}

CoordPoint& CoordPoint::operator+=(const CoordPoint& other) {
  // A sum therefore cannot be started from a blank point.
  if (!IsValid()) return *this;
  for (int i = 0; i < 3; ++i) coords_[i] += other.coords_[i];
  return *this;
}

int CoordPoint::GetStoredEpochs() const {
  if (Epochs > 0) return Epochs;
  return IsValid() ? 0 : 1;
}
