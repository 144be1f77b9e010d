#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// Seismic bin grid (J, I) <-> map grid (northing, easting), the UKOOA P6/98 bin grid
// transformation in its "I = J + 90 degrees" form (EPSG method 9666). The height is copied.
//
// Both directions first set the two horizontal outputs to NaN and copy the height. A NaN J/I or
// N/E fails; so does a result that is not finite (for instance from zero bin widths, increments
// or scale, as in an object made by create).
class PELMORLIB_API PelmorUkooaP6SeismicBinGridTransformation : public PelmorBase {
 public:
  // originI, originJ in bins; originEasting, originNorthing and the bin widths in map grid units;
  // bearing of the J axis in radians; increments in bins.
  PelmorUkooaP6SeismicBinGridTransformation(double originI, double originJ, double originEasting,
                                            double originNorthing, double scaleFactor, double binWidthI,
                                            double binWidthJ, double bearingJ, double incrementI,
                                            double incrementJ);
  PelmorUkooaP6SeismicBinGridTransformation(const PelmorUkooaP6SeismicBinGridTransformation& other) = default;

  // (J, I, h) -> (N, E, h).
  bool forward(double j, double i, double h, double& northing, double& easting,
               double& height) const override;
  // (N, E, h) -> (J, I, h).
  bool inverse(double northing, double easting, double h, double& j, double& i,
               double& height) const override;
  PelmorUkooaP6SeismicBinGridTransformation* clone() const override;
  PelmorUkooaP6SeismicBinGridTransformation* create() const override;

 private:
  [[maybe_unused]] double originI_, originJ_, originEasting_, originNorthing_, scaleFactor_, binWidthI_,
      binWidthJ_, bearingJ_, incrementI_, incrementJ_;
  // map grid -> bin grid
  double cIE_, cIN_, iConstant_, cJE_, cJN_, jConstant_;
  // bin grid -> map grid
  double cEI_, cEJ_, eConstant_, cNI_, cNJ_, nConstant_;
};

}  // namespace SpacialReferencing
