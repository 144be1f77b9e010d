/*
 * Keeps the slot list and the number each point carries in step: a point is registered here when
 * the entry at its number is that very point. Add appends, Remove leaves a hole, and Compact
 * renumbers what is left in order, so an iterator must not be used across a change.
 */
#include "PointRegistry.h"

#include "SimplePointShape.h"

namespace Cartavel {

bool PointRegistry::Contains(const SimplePointShape& point) const {
  const std::uint32_t slot = point.GetRegistrySlot();
  return slot < slots_.size() && slots_[slot].get() == &point;
}

bool PointRegistry::Add(const PointPtr& point) {
  if (!point || Contains(*point)) return false;
  point->SetRegistrySlot(static_cast<std::uint32_t>(slots_.size()));
  slots_.push_back(point);
  ++live_;
  return true;
}

bool PointRegistry::Remove(SimplePointShape& point) {
  if (!Contains(point)) return false;
  const std::uint32_t slot = point.GetRegistrySlot();
  point.SetRegistrySlot(SimplePointShape::kNoRegistrySlot);
  // The caller may hold the point by this entry alone: it goes last.
  PointPtr gone;
  gone.swap(slots_[slot]);
  --live_;
  while (!slots_.empty() && !slots_.back()) slots_.pop_back();
  // With 100 slots and 49 live points, the 51 holes outnumber them and the points close ranks; up
  // to 64 slots are left as they are.
  if (slots_.size() > 64 && slots_.size() - live_ > live_) Compact();
  return true;
}

void PointRegistry::Compact() {
  std::size_t to = 0;
  for (std::size_t from = 0; from < slots_.size(); ++from) {
    if (!slots_[from]) continue;
    if (to != from) slots_[to] = std::move(slots_[from]);
    slots_[to]->SetRegistrySlot(static_cast<std::uint32_t>(to));
    ++to;
  }
  slots_.resize(to);
}

void PointRegistry::clear() {
  for (const PointPtr& point : slots_) {
    if (point) point->SetRegistrySlot(SimplePointShape::kNoRegistrySlot);
  }
  slots_.clear();
  live_ = 0;
}

}  // namespace Cartavel
