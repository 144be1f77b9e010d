#pragma once

#include <list>

#include "PelmorLib/PelmorHolder.h"

namespace SpacialReferencing {

// Changes only the height of a point. Link 1 maps the horizontal position into the system of the
// height model, link 2 is the height model; further links are ignored.
//
// forward: height := link 2 forward(link 1 forward(p)); inverse: link 1 forward, link 2 inverse
// with the caller's height, link 1 inverse, and the height of that result. Latitude and longitude
// (or northing and easting) always come back as given. Fewer than two links: false with the
// inputs; a failing link: false with NaN in all three.
class PELMORLIB_API PelmorGeoidAdapter : public PelmorBase {
 public:
  PelmorGeoidAdapter();
  PelmorGeoidAdapter(const PelmorGeoidAdapter& other) = default;
  ~PelmorGeoidAdapter() override;

  // As PelmorJointAdapter::append: the adapter takes over the object handed in.
  void append(PelmorBase* transformation, bool forwardFlag);

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorGeoidAdapter* clone() const override;
  PelmorGeoidAdapter* create() const override;

 private:
  friend struct ChainInspection;  // the library's tests read the links
  std::list<PelmorHolder> links_;
};

}  // namespace SpacialReferencing
