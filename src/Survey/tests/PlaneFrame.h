#pragma once
// Geodetic records placed by north and east metres around an origin, on the same local plane the
// actions and tasks use when their origin is that point.

#include <memory>

#include "Coordinates/ConvertAndFormat.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

namespace SurveyTest {

class PlaneFrame {
 public:
  PlaneFrame(double latitude = 47.5, double longitude = 8.5, double height = 400) : converter_(CS::CConvertAndFormat::Create(L"")) {
    origin_.SetLatitude(latitude).SetLongitude(longitude).SetHeight(height);
    CS::MakeHorizontalOnlyKey(origin_.Keys, CS::Wgs84SystemKey);
    origin_.SolutionType = 4;
    origin_.HRms = 0.01;
    origin_.VRms = 0.02;
    CoordPoint copy = origin_;
    converter_->ToLocalPlane(copy);
  }
  // The geodetic record north and east metres from the origin, dh above it.
  CoordPoint At(double north, double east, double dh = 0) const {
    CoordPoint p = origin_;
    p.SetNorth(north).SetEast(east).SetElevation(origin_.GetHeight() + dh);
    p.Keys = CS::KeyPair(CS::EmptyKey, CS::EmptyKey);
    converter_->ToGeodetic(p);
    return p;
  }
  // A record's north and east on this frame's plane.
  CoordPoint OnPlane(const CoordPoint& geodetic) const {
    CoordPoint p = geodetic;
    converter_->ToLocalPlane(p);
    return p;
  }
  const CoordPoint& Origin() const { return origin_; }

 private:
  CoordPoint origin_;
  std::unique_ptr<CS::CConvertAndFormat> converter_;
};

}  // namespace SurveyTest
