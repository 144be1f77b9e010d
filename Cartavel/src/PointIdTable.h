#pragma once
// The index's points by identifier, in one array by open addressing (linear probing, removal by
// shifting back). A node-based hash map took an allocation and a chain walk per point, and was a
// fifth of the time a large map's fill spent on the GUI thread.

#include "Cartavel/IShapes.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Cartavel {

class SimplePointShape;

class PointIdTable {
 public:
  using PointPtr = boost::shared_ptr<SimplePointShape>;

  std::size_t size() const { return size_; }
  // Room for `count` entries in all: grown by doubling at least, so that batches one after
  // another do not move the table each time.
  void Reserve(std::size_t count);
  // False, and the present entry kept, when the identifier is present. The identifier is not nil.
  bool Insert(const ShapeId& id, const PointPtr& point);
  // Null when absent.
  const PointPtr* Find(const ShapeId& id) const;
  // The identifier's entry goes only where it holds this point.
  void EraseIfHolds(const ShapeId& id, const SimplePointShape* point);
  // The identifier's entry goes, whichever point it holds.
  void Erase(const ShapeId& id);
  // Every entry goes, and the room with them.
  void Clear();

 private:
  // The entry of the identifier, when it holds `point` or `point` is null.
  void EraseEntry(const ShapeId& id, const SimplePointShape* point);
  struct Entry {
    ShapeId id;
    PointPtr point;  // null: an empty slot
  };
  // Both halves are mixed: the host's identifiers may differ in a few bytes only (counters,
  // time-based GUIDs).
  std::size_t Home(const ShapeId& id) const {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;
    std::memcpy(&lo, id.bytes, sizeof lo);
    std::memcpy(&hi, id.bytes + sizeof lo, sizeof hi);
    std::uint64_t h = lo ^ (hi * 0x9E3779B97F4A7C15ull);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return static_cast<std::size_t>(h) & mask_;
  }
  void Rebuild(std::size_t capacity);
  // Past the identifiers present: the slot to fill, or the one that holds the identifier.
  std::size_t Probe(const ShapeId& id, std::size_t at) const {
    for (; slots_[at].point; at = (at + 1) & mask_)
      if (slots_[at].id == id) break;
    return at;
  }

  std::vector<Entry> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

}  // namespace Cartavel
