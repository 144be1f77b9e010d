#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct GeoidGrid;
}

// Ellipsoidal <-> gravity-related heights with a geoid undulation grid in the "GEOID100",
// "GEOID101" or "WQGEO" format (bounds in degrees or radians), interpolated by the method the
// file names: 0 nearest node, 1 bilinear, 2 biquadratic, 3 bicubic polynomial, 4 bicubic patch.
// forward: h -> h - N; inverse: H -> H + N at the same position.
//
// A grid laid out in 0..2pi (or -2pi..0) longitudes is evaluated at the input longitude moved
// into that range; the output longitude keeps the input. Bounds are inclusive. With the
// patch a "GEOID101" value above 900 m counts as missing; any method fails on N above 900 m. Missing
// or rejected files give an object whose calls fail; failures leave the inputs in the outputs.
class PELMORLIB_API PelmorGeographic3dGeoid : public PelmorBase {
 public:
  explicit PelmorGeographic3dGeoid(const char* fileName);
  PelmorGeographic3dGeoid(const PelmorGeographic3dGeoid& other);
  ~PelmorGeographic3dGeoid() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double H, double& y1, double& y2,
               double& y3) const override;
  PelmorGeographic3dGeoid* clone() const override;
  PelmorGeographic3dGeoid* create() const override;

  // The undulation in metres at a point, NaN when it is unavailable.
  double InterpolateGeoidGrid(double latitude, double longitude) const;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  bool apply(double latitude, double longitude, double height, double sign, double& y1, double& y2,
             double& y3) const;

  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::GeoidGrid> grid_;
  int longitudeWrap_ = 0;
};

}  // namespace SpacialReferencing
