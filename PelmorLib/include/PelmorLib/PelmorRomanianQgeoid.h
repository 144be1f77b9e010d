#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

struct RomanianGrid;

// Heights between ETRS89 ellipsoidal heights and normal heights of the Romanian HMN system by
// a quasi-geoid grid (x longitude and y latitude in degrees, the height anomaly in metres):
// forward subtracts the anomaly, inverse adds it; latitude and longitude pass unchanged.
// A failure leaves the inputs in the outputs: a NaN input, no grid (missing, refused name,
// bad header), a point outside the usable grid or next to a gap.
class PELMORLIB_API PelmorRomanianQgeoid : public PelmorBase {
 public:
  explicit PelmorRomanianQgeoid(const char* geoidModelFile);
  PelmorRomanianQgeoid(const PelmorRomanianQgeoid& other);
  ~PelmorRomanianQgeoid() override;

  bool forward(double latitude, double longitude, double h, double& latitudeOut, double& longitudeOut,
               double& height) const override;
  bool inverse(double latitude, double longitude, double h, double& latitudeOut, double& longitudeOut,
               double& height) const override;
  PelmorRomanianQgeoid* clone() const override;
  PelmorRomanianQgeoid* create() const override;

 private:
  friend struct GridInspection;  // the library's tests read whether the object has its grid
  std::string fileName_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const RomanianGrid> grid_;
};

}  // namespace SpacialReferencing
