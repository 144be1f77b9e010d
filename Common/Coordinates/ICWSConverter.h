#pragma once
// Moves a CoordPoint between a geographic system (degrees) and a local metric plane, and gives a
// point another coordinate-system label.

#include "Coordinates/CoordPoint.h"

namespace CS {

// Kind of a coordinate system by the prefix of its id before the first "_".
enum SystemKind { kEarthCentred = 0, kGeographic = 1, kProjected = 2, kLocal = 3, kVertical = 4 };

// "CSE", "CSG", "CSP", "CSL", "CSV"; any other prefix, or an id without "_", is local.
SystemKind ClassifySystemKind(const std::wstring& horizontalKey);

class ICWSConverter {
 public:
  virtual ~ICWSConverter() = default;
  virtual bool AssignTargetSystem(CoordPoint& point) = 0;
  virtual bool ToLocalPlane(CoordPoint& point) = 0;
  virtual bool ToGeodetic(CoordPoint& point) = 0;
  virtual bool AssignWgs84(CoordPoint& point) = 0;
  virtual void ResetOrigin() = 0;
  virtual bool IsOriginSet() = 0;
};

}  // namespace CS
