#pragma once
// The order of the index's points: by a key made from the identifier (the serial for the nil
// identifier), then by the identifier's bytes, then by the serial. It is a whole order (no two
// points share a serial) made of what the map's data holds, so a crowded cell draws the first of
// its points by the data, never by where the shapes happen to lie in memory: the same map draws
// the same picture in every run.

#include "SimplePointShape.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <cstring>

namespace Cartavel {

// Kept beside the point where it is compared (a leaf's entries, a node's first point), so most
// comparisons are settled without reading the shape. The identifier's two halves are folded, so
// identifiers that differ in a few bytes of either half (counters, time-based ones) get keys of
// their own; points without an identifier are told apart by their serial.
inline std::uint64_t PointOrderKey(const SimplePointShape& point) {
  const ShapeId& id = point.Id();
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
  std::memcpy(&lo, id.bytes, sizeof lo);
  std::memcpy(&hi, id.bytes + sizeof lo, sizeof hi);
  if ((lo | hi) == 0) return point.GetSerial();
  return lo ^ hi;
}

// `a` before `b`, their keys given: the shapes are read only when the keys are equal.
inline bool PointBefore(std::uint64_t keyA, const SimplePointShape& a, std::uint64_t keyB, const SimplePointShape& b) {
  if (keyA != keyB) return keyA < keyB;
  const int byId = std::memcmp(a.Id().bytes, b.Id().bytes, sizeof a.Id().bytes);
  if (byId != 0) return byId < 0;
  return a.GetSerial() < b.GetSerial();
}

inline bool PointBefore(const SimplePointShape& a, const SimplePointShape& b) {
  return PointBefore(PointOrderKey(a), a, PointOrderKey(b), b);
}

struct PointOrder {
  bool operator()(const boost::shared_ptr<SimplePointShape>& a,
                  const boost::shared_ptr<SimplePointShape>& b) const {
    return PointBefore(*a, *b);
  }
  bool operator()(const SimplePointShape* a, const SimplePointShape* b) const { return PointBefore(*a, *b); }
};

}  // namespace Cartavel
