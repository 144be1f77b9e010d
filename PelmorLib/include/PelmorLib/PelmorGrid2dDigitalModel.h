#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct ShiftGrid;
}

// Shifts grid coordinates (northing, easting, metres) by a two-component digital model read
// from a "DGMDL101" or "DGMDL102" file of model type 1: forward adds the interpolated shift,
// inverse iterates on it (tolerance 1 mm, at most 100 steps) and falls back once to the mean
// of the neighbouring nodes where no shift can be interpolated. The height passes through.
// Bounds are inclusive. A missing or invalid file gives an object whose calls fail with the
// inputs in the outputs.
class PELMORLIB_API PelmorGrid2dDigitalModel : public PelmorBase {
 public:
  explicit PelmorGrid2dDigitalModel(const char* fileName);
  PelmorGrid2dDigitalModel(const PelmorGrid2dDigitalModel& other);
  ~PelmorGrid2dDigitalModel() override;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorGrid2dDigitalModel* clone() const override;
  PelmorGrid2dDigitalModel* create() const override;

  // The interpolated shift (NaN components where a node in reach has no data) and the mean of
  // the nodes around the nearest one.
  void interpolateShift(double x1, double x2, double& d1, double& d2) const;
  void neighbourMeanShift(double x1, double x2, double& d1, double& d2) const;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::ShiftGrid> grid_;
};

}  // namespace SpacialReferencing
