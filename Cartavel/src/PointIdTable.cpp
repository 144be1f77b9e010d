#include "PointIdTable.h"

#include "SimplePointShape.h"

#include <algorithm>
#include <utility>

namespace Cartavel {

namespace {
// At most this share of the slots is taken: linear probing stays short.
constexpr std::size_t kLoadNumerator = 7;
constexpr std::size_t kLoadDenominator = 10;
}  // namespace

void PointIdTable::Reserve(std::size_t count) {
  const std::size_t capacity = slots_.size();
  if (count * kLoadDenominator <= capacity * kLoadNumerator) return;
  std::size_t grown = capacity == 0 ? 16 : 2 * capacity;
  while (count * kLoadDenominator > grown * kLoadNumerator) grown *= 2;
  Rebuild(grown);
}

void PointIdTable::Rebuild(std::size_t capacity) {
  std::vector<Entry> old(capacity);
  old.swap(slots_);
  mask_ = capacity - 1;
  for (Entry& entry : old) {
    if (!entry.point) continue;
    std::size_t at = Home(entry.id);
    while (slots_[at].point) at = (at + 1) & mask_;
    slots_[at] = std::move(entry);
  }
}

bool PointIdTable::Insert(const ShapeId& id, const PointPtr& point) {
  Reserve(size_ + 1);
  std::size_t at = Home(id);
  for (; slots_[at].point; at = (at + 1) & mask_)
    if (slots_[at].id == id) return false;
  slots_[at].id = id;
  slots_[at].point = point;
  ++size_;
  return true;
}

const PointIdTable::PointPtr* PointIdTable::Find(const ShapeId& id) const {
  if (size_ == 0) return nullptr;
  for (std::size_t at = Home(id); slots_[at].point; at = (at + 1) & mask_)
    if (slots_[at].id == id) return &slots_[at].point;
  return nullptr;
}

void PointIdTable::EraseIfHolds(const ShapeId& id, const SimplePointShape* point) {
  if (point != nullptr) EraseEntry(id, point);
}

void PointIdTable::Erase(const ShapeId& id) { EraseEntry(id, nullptr); }

void PointIdTable::EraseEntry(const ShapeId& id, const SimplePointShape* point) {
  if (size_ == 0) return;
  std::size_t hole = Home(id);
  for (; slots_[hole].point; hole = (hole + 1) & mask_)
    if (slots_[hole].id == id) break;
  if (!slots_[hole].point || (point != nullptr && slots_[hole].point.get() != point)) return;
  // The entries after the hole that would no longer be reached from their home move back into it.
  for (std::size_t next = (hole + 1) & mask_; slots_[next].point; next = (next + 1) & mask_) {
    const std::size_t home = Home(slots_[next].id);
    // Reached past the hole: its home lies cyclically outside (hole, next].
    const bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
    if (!movable) continue;
    slots_[hole] = std::move(slots_[next]);
    hole = next;
  }
  slots_[hole].point.reset();
  --size_;
}

// The room goes too: every removal of a layer that empties the registry clears the table, also an
// empty one, and walking the slots a million points left behind was some 40 ms of each first
// picture after a map was taken down; a refill grows the table again by doubling.
void PointIdTable::Clear() {
  std::vector<Entry>().swap(slots_);
  mask_ = 0;
  size_ = 0;
}

}  // namespace Cartavel
