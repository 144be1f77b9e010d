#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

struct RomanianGrid;

// The Romanian TransDatRo transformation between ETRS89 (latitude, longitude in radians) and
// Stereo 70 (northing, easting in metres) in one step: the Stereo 70 oblique stereographic
// projection on the source ellipsoid, a plane Helmert transformation (easting and northing
// offsets, rotation in radians, scale difference) and easting and northing corrections
// interpolated from a grid file. The inverse reads the grid at the Stereo 70 point, removes the
// correction, applies its own Helmert set and inverts the projection. The height passes.
//
// Every failure gives NaN in all three outputs: no grid (missing, refused name, bad header),
// a flattening of 0, a NaN latitude, longitude, northing or easting, a point outside the usable
// grid or next to a gap, an inverse latitude that does not settle in 50 steps.
class PELMORLIB_API PelmorTransDatRo : public PelmorBase {
 public:
  PelmorTransDatRo(double northingOffset, double eastingOffset, double rotation, double scaleDifference,
                   double northingOffsetInverse, double eastingOffsetInverse, double rotationInverse,
                   double scaleDifferenceInverse, const char* gridFileName, double semiMajorAxis,
                   double flattening, double primeMeridian);
  PelmorTransDatRo(const PelmorTransDatRo& other);
  ~PelmorTransDatRo() override;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorTransDatRo* clone() const override;
  PelmorTransDatRo* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  double northingOffset_, eastingOffset_, rotation_, scaleDifference_;
  double northingOffsetInverse_, eastingOffsetInverse_, rotationInverse_, scaleDifferenceInverse_;
  std::string fileName_;
  [[maybe_unused]] double a_, f_, primeMeridian_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const RomanianGrid> grid_;
};

}  // namespace SpacialReferencing
