#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct NadconGridFile;
}

// Height shift interpolated bilinearly from a VERTCON grid (millimetres over a latitude/longitude
// grid in the NADCON record layout): forward adds it, inverse subtracts it; latitude and
// longitude are copied. Bounds are inclusive. A file that is missing, has another header text
// or is shorter than its header's grid gives an object whose calls fail (a longer one is read as
// far as its grid goes); failures leave the inputs in the outputs.
class PELMORLIB_API PelmorVertcon : public PelmorBase {
 public:
  explicit PelmorVertcon(const char* fileName);
  PelmorVertcon(const PelmorVertcon& other);
  ~PelmorVertcon() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  PelmorVertcon* clone() const override;
  PelmorVertcon* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  bool apply(double latitude, double longitude, double h, double sign, double& y1, double& y2,
             double& y3) const;

  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::NadconGridFile> grid_;
};

}  // namespace SpacialReferencing
