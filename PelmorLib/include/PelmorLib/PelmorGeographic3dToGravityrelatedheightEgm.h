#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct Egm96Model;
}

// Ellipsoidal <-> gravity-related heights with the EGM96 geoid: forward h -> h - N, inverse
// H -> H + N; latitude and longitude pass through. The file's size decides how N is found:
// 2,090,912 bytes is the coefficient file (spherical-harmonic synthesis to degree 360),
// 2,076,480 bytes the 15-minute grid (big-endian int16 centimetres, bilinear). A file of any
// other size, a missing file or a name that would leave the data folder fails every call: no
// geoid must never pass for N = 0.
//
// The synthesis works on memory of its own for each call, so forward and inverse may run on
// several threads at once. Failures leave the inputs in the outputs.
class PELMORLIB_API PelmorGeographic3dToGravityrelatedheightEgm : public PelmorBase {
 public:
  explicit PelmorGeographic3dToGravityrelatedheightEgm(const char* fileName);
  PelmorGeographic3dToGravityrelatedheightEgm(const PelmorGeographic3dToGravityrelatedheightEgm& other);
  ~PelmorGeographic3dToGravityrelatedheightEgm() override;

  bool forward(double latitude, double longitude, double h, double& y1, double& y2,
               double& y3) const override;
  bool inverse(double latitude, double longitude, double H, double& y1, double& y2,
               double& y3) const override;
  PelmorGeographic3dToGravityrelatedheightEgm* clone() const override;
  // Constructed on "EGM96.BIN".
  PelmorGeographic3dToGravityrelatedheightEgm* create() const override;

  // 0 no usable file, 1 coefficient file, 2 grid file.
  int fileKind() const;
  // The undulation in metres, NaN without a usable file.
  double undulation(double latitude, double longitude) const;

 private:
  bool apply(double latitude, double longitude, double height, double sign, double& y1, double& y2,
             double& y3) const;

  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::Egm96Model> model_;
};

}  // namespace SpacialReferencing
