#pragma once

#include <optional>

// A bounding box of an area of use in degrees, as EPSG gives it: a box whose west bound is east of
// its east bound crosses the antimeridian.
struct AreaOfUse {
  double south = 0.0;
  double north = 0.0;
  double west = 0.0;
  double east = 0.0;

  // The part both boxes share, or nothing when they are apart. Of two shared parts (boxes that
  // meet on both sides of the antimeridian) the larger one.
  std::optional<AreaOfUse> intersection(const AreaOfUse& other) const;
  bool covers(const AreaOfUse& other) const;
  double size() const;  // in square degrees of latitude and longitude, for ranking only
};
