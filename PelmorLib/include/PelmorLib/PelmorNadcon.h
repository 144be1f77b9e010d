#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct NadconPair;
}

// Horizontal datum shift with a pair of NADCON grids, latitude shifts (".las", seconds, north
// positive) and longitude shifts (".los", seconds, west positive) over one latitude/longitude
// grid. forward adds the bilinearly interpolated shifts; inverse subtracts them in two passes,
// the first from the input clamped into the grid. The height passes through, NaN included.
// Bounds are inclusive. Missing files, wrong extensions, headers that disagree with their
// sizes or with each other give an object whose calls fail; failures leave the inputs in the
// outputs.
class PELMORLIB_API PelmorNadcon : public PelmorBase {
 public:
  PelmorNadcon(const char* latitudeFileName, const char* longitudeFileName);
  PelmorNadcon(const PelmorNadcon& other);
  ~PelmorNadcon() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  PelmorNadcon* clone() const override;
  PelmorNadcon* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  std::string latitudeFileName_, longitudeFileName_;
  // One use of each file while the object has its grid.
  MapFileUse latitudeUse_, longitudeUse_;
  std::shared_ptr<const Grids::NadconPair> grids_;
};

}  // namespace SpacialReferencing
