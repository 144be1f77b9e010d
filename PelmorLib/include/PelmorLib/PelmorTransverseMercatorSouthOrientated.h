#pragma once

#include "PelmorLib/PelmorTransverseMercator.h"

namespace SpacialReferencing {

// The script model "south orientated" transverse Mercator: it computes exactly what
// PelmorTransverseMercator computes, northing and easting growing to the north and the east. No
// axis is reversed (unlike EPSG method 9808, whose westing and southing are the negatives).
class PELMORLIB_API PelmorTransverseMercatorSouthOrientated : public PelmorTransverseMercator {
 public:
  using PelmorTransverseMercator::PelmorTransverseMercator;
  PelmorTransverseMercatorSouthOrientated(const PelmorTransverseMercatorSouthOrientated& other) = default;

  PelmorTransverseMercatorSouthOrientated* clone() const override;
  PelmorTransverseMercatorSouthOrientated* create() const override;
};

}  // namespace SpacialReferencing
