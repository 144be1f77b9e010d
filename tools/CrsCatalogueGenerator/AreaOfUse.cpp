#include "AreaOfUse.h"

#include <algorithm>

namespace {

// The longitudes of a box as one increasing interval: [west, east], east above west.
struct Span {
  double from, to;
};

Span spanOf(const AreaOfUse& area) {
  return {area.west, area.east >= area.west ? area.east : area.east + 360.0};
}

double wrap(double longitude) {
  while (longitude > 180.0) longitude -= 360.0;
  while (longitude < -180.0) longitude += 360.0;
  return longitude;
}

bool longitudesCover(const AreaOfUse& outer, const AreaOfUse& inner) {
  const Span a = spanOf(outer);
  const Span b = spanOf(inner);
  if (a.to - a.from >= 360.0) return true;
  for (const double turn : {-360.0, 0.0, 360.0}) {
    if (b.from + turn >= a.from && b.to + turn <= a.to) return true;
  }
  return false;
}

}  // namespace

std::optional<AreaOfUse> AreaOfUse::intersection(const AreaOfUse& other) const {
  const double s = std::max(south, other.south);
  const double n = std::min(north, other.north);
  if (s > n) return std::nullopt;
  // Longitudes inside the other box are shared whole, also where they cross the antimeridian and
  // the other box is cut there.
  if (longitudesCover(other, *this)) return AreaOfUse{s, n, west, east};
  if (longitudesCover(*this, other)) return AreaOfUse{s, n, other.west, other.east};
  const Span a = spanOf(*this);
  const Span b = spanOf(other);
  std::optional<AreaOfUse> best;
  // The other box once to the west, in place and once to the east of this one.
  for (const double turn : {-360.0, 0.0, 360.0}) {
    const double w = std::max(a.from, b.from + turn);
    const double e = std::min(a.to, b.to + turn);
    if (w > e) continue;
    const AreaOfUse shared{s, n, wrap(w), wrap(e)};
    if (!best || shared.size() > best->size()) best = shared;
  }
  return best;
}

bool AreaOfUse::covers(const AreaOfUse& other) const {
  return other.south >= south && other.north <= north && longitudesCover(*this, other);
}

double AreaOfUse::size() const {
  const Span span = spanOf(*this);
  return (north - south) * (span.to - span.from);
}
