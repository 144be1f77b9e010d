#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct Ntv2Grid;
}

// Horizontal datum shift with an NTv2 grid file (sub-grids of latitude and longitude shifts in
// seconds of arc): forward adds the bilinearly interpolated shifts, inverse subtracts them in
// two passes. The height passes through, NaN included. Of several sub-grids containing a point
// (strictly inside) the finest is used, found through the PARENT names of the file.
//
// Every header field, sub-grid header and node block is checked against the file size before
// use; a file that fails any test, or is missing, gives an object whose calls fail. Failures
// leave the inputs in the outputs.
class PELMORLIB_API PelmorNtv2 : public PelmorBase {
 public:
  explicit PelmorNtv2(const char* fileName);
  PelmorNtv2(const PelmorNtv2& other);
  ~PelmorNtv2() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  PelmorNtv2* clone() const override;
  PelmorNtv2* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read the grid's state
  int subGridCount() const;
  // Shifts at a point in radians, latitude positive north and longitude positive west; false
  // when no sub-grid contains the point.
  bool shiftAt(double latitude, double longitude, double& latitudeShift, double& longitudeShift) const;
  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::Ntv2Grid> grid_;
};

}  // namespace SpacialReferencing
