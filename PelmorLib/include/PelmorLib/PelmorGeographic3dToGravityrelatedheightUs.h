#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct UsGeoidGrid;
}

// Ellipsoidal <-> gravity-related heights with a regional geoid grid in the US national format
// (44-byte header of bounds in degrees, counts and value kind 1, then float32 undulations in
// metres from the south-west node): forward h -> h - N, inverse H -> H + N, bilinear. Bounds are
// reduced into -pi..pi and inclusive; input longitudes are expected in the same range. A file
// whose size differs from its header's gives an object whose calls fail; failures leave the
// inputs in the outputs.
class PELMORLIB_API PelmorGeographic3dToGravityrelatedheightUs : public PelmorBase {
 public:
  explicit PelmorGeographic3dToGravityrelatedheightUs(const char* fileName);
  PelmorGeographic3dToGravityrelatedheightUs(const PelmorGeographic3dToGravityrelatedheightUs& other);
  ~PelmorGeographic3dToGravityrelatedheightUs() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double H, double& y1, double& y2,
               double& y3) const override;
  PelmorGeographic3dToGravityrelatedheightUs* clone() const override;
  PelmorGeographic3dToGravityrelatedheightUs* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  bool apply(double latitude, double longitude, double height, double sign, double& y1, double& y2,
             double& y3) const;

  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::UsGeoidGrid> grid_;
};

}  // namespace SpacialReferencing
