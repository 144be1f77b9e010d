#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct ShiftGrid;
}

// Shifts latitude and longitude (radians) by a two-component digital model read from a
// "DGMDL100", "DGMDL101" or "DGMDL102" file of model type 2 (limits in radians, shifts in
// seconds of arc), and moves the longitude from the source to the target prime meridian:
// forward adds the shift and pmS - pmT, inverse iterates on the shift (tolerance 1e-10 rad, at
// most 100 steps) with one fallback to the neighbour mean. The height passes through.
class PELMORLIB_API PelmorGeodetic2dDigitalModel : public PelmorBase {
 public:
  PelmorGeodetic2dDigitalModel(const char* fileName, double primeMeridianSource, double primeMeridianTarget);
  PelmorGeodetic2dDigitalModel(const PelmorGeodetic2dDigitalModel& other);
  ~PelmorGeodetic2dDigitalModel() override;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorGeodetic2dDigitalModel* clone() const override;
  PelmorGeodetic2dDigitalModel* create() const override;

  // Shifts in radians.
  void interpolateShift(double x1, double x2, double& d1, double& d2) const;
  void neighbourMeanShift(double x1, double x2, double& d1, double& d2) const;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  std::string fileName_;
  double primeMeridianSource_, primeMeridianTarget_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::ShiftGrid> grid_;
};

}  // namespace SpacialReferencing
