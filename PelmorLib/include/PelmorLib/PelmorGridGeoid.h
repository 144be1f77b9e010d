#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct GeoidGrid;
}

// Ellipsoidal <-> gravity-related heights with a geoid undulation grid in the "GEOID100"
// (unsigned 16-bit, millimetres from the header's offset), "GEOID101" (float32) or "WQGEO"
// format, interpolated by the order the file names: 1 bilinear, 2 biquadratic, 3 bicubic.
// forward: h -> h - N; inverse: H -> H + N; latitude and longitude pass through.
//
// The file is looked up in the data folder; a name that would leave it, a missing file or one
// whose header does not match its size gives an object without a grid, whose calls fail. Fill
// values ("GEOID101" values above 900 m, zero in the counted-from-one types, NaN) are never
// interpolated: a fill node within reach fails the call, and so does N above 900 m. Every failure leaves the inputs in the
// outputs.
class PELMORLIB_API PelmorGridGeoid : public PelmorBase {
 public:
  explicit PelmorGridGeoid(const char* fileName);
  PelmorGridGeoid(const PelmorGridGeoid& other);
  ~PelmorGridGeoid() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double H, double& y1, double& y2,
               double& y3) const override;
  PelmorGridGeoid* clone() const override;
  PelmorGridGeoid* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  bool apply(double latitude, double longitude, double height, double sign, double& y1, double& y2,
             double& y3) const;

  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::GeoidGrid> grid_;
};

}  // namespace SpacialReferencing
