#pragma once
// Positions of a map coordinate system as WGS-84 earth-centred X, Y, Z, over the shared
// earth-centred converter (CS::EcefConverter). Copies share the two systems' transformations.

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/EcefConverter.h"
#include "Utils/Text/Guid.h"

namespace TransformationHelper {

class XYZTransformer {
 public:
  // A system the map does not hold keeps the defaults (type 0): its input is then read as WGS-84
  // latitude and longitude in degrees and height.
  explicit XYZTransformer(const GUID& coordinateSystemId);
  explicit XYZTransformer(const CoordinateSystem& source);
  virtual ~XYZTransformer() = default;
  XYZTransformer(const XYZTransformer&) = default;
  XYZTransformer& operator=(const XYZTransformer&) = default;

  // The WGS-84 earth-centred system "WGS84 ECEF" built from its fixed script.
  static CoordinateSystem MakeEcefSystem();
  // The fixed script, one line.
  static const wchar_t* EcefScript();

  // False when a transformation fails; the outputs are then NaN.
  bool ToXYZ(double first, double second, double third, double& x, double& y, double& z) const {
    return converter_.ToXYZ(first, second, third, x, y, z);
  }

  const CoordinateSystem& GetSourceSystem() const { return converter_.GetSourceSystem(); }

 private:
  CS::EcefConverter converter_;
};

}  // namespace TransformationHelper
