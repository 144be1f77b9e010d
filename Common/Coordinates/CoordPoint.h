#pragma once
// The position record passed between the survey engine, the screens, the storage and the
// geometry code: three coordinates, the coordinate systems they are meant in, the measurement
// time and the quality figures the receiver reported. What the three numbers mean follows from
// the keys: latitude/longitude in degrees and height (geographic), X/Y/Z (earth-centred), or
// north/east/elevation in metres (plane); the three accessor views name the same storage.

#include "Coordinates/SystemKeyForms.h"
#include "Utils/Time/SystemTime.h"

#include <array>
#include <limits>

namespace CS {
// The one quiet NaN by which a double without a value is marked.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
}  // namespace CS

class CoordPoint {
 public:
  // Keys "$"/"$" while building, then ResetCoords: the WGS-84 origin with no quality figures.
  CoordPoint();

  CoordPoint& SetLatitude(const double& value) { return Set(0, value); }
  CoordPoint& SetLongitude(const double& value) { return Set(1, value); }
  CoordPoint& SetHeight(const double& value) { return Set(2, value); }
  CoordPoint& SetX(const double& value) { return Set(0, value); }
  CoordPoint& SetY(const double& value) { return Set(1, value); }
  CoordPoint& SetZ(const double& value) { return Set(2, value); }
  CoordPoint& SetNorth(const double& value) { return Set(0, value); }
  CoordPoint& SetEast(const double& value) { return Set(1, value); }
  CoordPoint& SetElevation(const double& value) { return Set(2, value); }

  double& GetLatitude() { return coords_[0]; }
  double& GetLongitude() { return coords_[1]; }
  double& GetHeight() { return coords_[2]; }
  double& GetX() { return coords_[0]; }
  double& GetY() { return coords_[1]; }
  double& GetZ() { return coords_[2]; }
  double& GetNorth() { return coords_[0]; }
  double& GetEast() { return coords_[1]; }
  double& GetElevation() { return coords_[2]; }
  const double& GetLatitude() const { return coords_[0]; }
  const double& GetLongitude() const { return coords_[1]; }
  const double& GetHeight() const { return coords_[2]; }
  const double& GetX() const { return coords_[0]; }
  const double& GetY() const { return coords_[1]; }
  const double& GetZ() const { return coords_[2]; }
  const double& GetNorth() const { return coords_[0]; }
  const double& GetEast() const { return coords_[1]; }
  const double& GetElevation() const { return coords_[2]; }

  // False at 0, 0, 0 exactly and when any coordinate is NaN.
  bool IsValid() const;
  bool IsZero() const;
  void ResetCoords();

  // Coordinates (exact), both keys, the eight time fields and the solution type; the quality
  // figures do not take part.
  bool operator==(const CoordPoint& other) const;
  bool operator!=(const CoordPoint& other) const { return !(*this == other); }
  // Horizontal tolerance on the first two coordinates, vertical on the third, keys equal. A NaN
  // difference passes: callers that need positions check IsValid.
  bool EqualsWithin(const CoordPoint& other, double horizontalTolerance, double verticalTolerance) const;
  // Adds the other's coordinates when this record is valid; an invalid record stays as it is.
  CoordPoint& operator+=(const CoordPoint& other);
  // The epoch count the storage writes: Epochs when above 0, else 1 for an invalid record and
  // 0 for a valid one.
  int GetStoredEpochs() const;

  CS::KeyPair Keys;  // (horizontal, vertical)
  int Spare = 0;

 private:
  CoordPoint& Set(int index, const double& value) {
    coords_[index] = value;
    return *this;
  }
  std::array<double, 3> coords_{};

 public:
  SYSTEMTIME Time{};
  int SolutionType = 0;
  double HRms = CS::NoValue;
  double VRms = CS::NoValue;
  // As the position solution reports them; the first three are the coordinate variances.
  std::array<float, 10> Accuracy{};
  double Hdop = CS::NoValue;
  double Vdop = CS::NoValue;
  double Tdop = CS::NoValue;
  int GpsSats = 0;
  int GloSats = 0;
  int OtherSats = 0;
  int Epochs = 0;
};
