#pragma once
// The order of the index's points: by identifier (its bytes as they stand), then by serial for
// points that share one (the nil identifier, duplicates). A crowded cell draws the first of its
// points in this order, so what it shows follows the map's data, never where the shapes happen to
// lie in memory: the same map draws the same picture in every run.

#include "SimplePointShape.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <cstring>

namespace Cartavel {

// The identifier's first eight bytes as one big-endian number: keys compare as those bytes do, so
// most comparisons are settled by a key kept beside the point, without reading the shape.
inline std::uint64_t PointOrderKey(const ShapeId& id) {
  std::uint64_t key = 0;
  std::memcpy(&key, id.bytes, sizeof key);
  return __builtin_bswap64(key);
}

inline std::uint64_t PointOrderKey(const SimplePointShape& point) { return PointOrderKey(point.Id()); }

inline bool PointBefore(const SimplePointShape& a, const SimplePointShape& b) {
  const int byId = std::memcmp(a.Id().bytes, b.Id().bytes, sizeof a.Id().bytes);
  if (byId != 0) return byId < 0;
  return a.GetSerial() < b.GetSerial();
}

// `a` before `b`, their keys given: the shapes are read only when the keys are equal.
inline bool PointBefore(std::uint64_t keyA, const SimplePointShape& a, std::uint64_t keyB,
                        const SimplePointShape& b) {
  if (keyA != keyB) return keyA < keyB;
  return PointBefore(a, b);
}

struct PointOrder {
  bool operator()(const boost::shared_ptr<SimplePointShape>& a,
                  const boost::shared_ptr<SimplePointShape>& b) const {
    return PointBefore(*a, *b);
  }
  bool operator()(const SimplePointShape* a, const SimplePointShape* b) const { return PointBefore(*a, *b); }
};

}  // namespace Cartavel
