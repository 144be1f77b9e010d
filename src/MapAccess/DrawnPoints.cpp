/*
 * Turns shape objects into flat point records and gathers them in a list of shared batches. The
 * list fills a batch to its limit, hands it over and starts another, while the placing coordinate
 * is chosen for each point as it is added. Records find their names by offset into the batch's
 * text block, so whatever cuts or copies points must keep both vectors in step.
 */
#include "MapAccess/DrawnPoints.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <stdexcept>

#include "MapAccess/ShapeObject.h"

namespace _MapAnticorruptionLayer_ {

// The returned reference lasts only until the next Add, which may move the records.
DrawnPoint& DrawnPointBatch::Add(const wchar_t* name, std::size_t length) {
  // The offset is kept in 32 bits: a batch holds a run of a read, never gigabytes of names.
  if (names_.size() + length + 1 > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("Drawn point batch names");
  DrawnPoint& point = points_.emplace_back();
  // Taken before the name goes in: names "A1" and "B" start at 0 and 3, and the block is then 5
  // long.
  point.nameAt = static_cast<std::uint32_t>(names_.size());
  names_.insert(names_.end(), name, name + length);
  names_.push_back(L'\0');
  return point;
}

void DrawnPointBatch::Reserve(std::size_t points, std::size_t nameUnits) {
  points_.reserve(points);
  names_.reserve(nameUnits);
}

DrawnPointBatch DrawnPointBatch::Tail(std::size_t first) const {
  DrawnPointBatch tail;
  if (first >= points_.size()) return tail;
  const std::uint32_t from = points_[first].nameAt;
  tail.points_.assign(points_.begin() + static_cast<std::ptrdiff_t>(first), points_.end());
  tail.names_.assign(names_.begin() + from, names_.end());
  // Offsets are rebased to the copied text: with starts 0, 3 and 5, Tail(1) gives 0 and 2.
  for (DrawnPoint& point : tail.points_) point.nameAt -= from;
  return tail;
}

void DrawnPointBatch::Truncate(std::size_t size) {
  if (size >= points_.size()) return;
  // The cut position is read from the first dropped point, so the names must shrink before the
  // points do.
  names_.resize(points_[size].nameAt);
  points_.resize(size);
}

const CoordObject* PlacingCoordinate(const ShapeObject& point) {
  const CoordObject* target = nullptr;
  for (const CoordObject& c : point.Coords.GetValue()) {
    const int type = c.CoordsType.GetValue();
    // A survey coordinate wins even when a target one came earlier in the list.
    if (type == _DB_Specs_::e_Survey) return &c;
    if (type == _DB_Specs_::e_Target && target == nullptr) target = &c;
  }
  return target;
}

void AddDrawnPoint(const ShapeObject& point, DrawnPointBatch& batch) {
  const CoordObject* placed = PlacingCoordinate(point);
  DrawnPoint& drawn = batch.Add(point.Name.GetValue());
  drawn.id = point.ID.Value;
  drawn.layer = point.Layer.Value;
  drawn.sign = point.Sign.GetValue();
  drawn.hasRaw = point.HasRaw.GetValue();
  drawn.hasPictures = point.HasPictures.GetValue();
  drawn.hasMedia = point.HasMedia.GetValue();
  // The point stays in the batch with coordType 0, so HasCoordinate is false for it.
  if (placed == nullptr) return;
  drawn.coordType = static_cast<std::uint8_t>(placed->CoordsType.GetValue());
  drawn.coordSystem = placed->CoordSysID.Value;
  drawn.position[0] = placed->R1.GetValue();
  drawn.position[1] = placed->R2.GetValue();
  drawn.position[2] = placed->R3.GetValue();
}

void DrawnPointList::Append(Batch batch) {
  if (!batch || batch->Empty()) return;
  size_ += batch->Size();
  batches_.push_back(std::move(batch));
}

void DrawnPointList::Prepend(std::vector<Batch> batches) {
  std::vector<Batch> kept;
  kept.reserve(batches.size() + batches_.size());
  for (Batch& batch : batches) {
    if (!batch || batch->Empty()) continue;
    size_ += batch->Size();
    kept.push_back(std::move(batch));
  }
  // These batches are already counted in size_.
  for (Batch& batch : batches_) kept.push_back(std::move(batch));
  batches_.swap(kept);
}

void DrawnPointList::Append(const std::vector<boost::shared_ptr<ShapeObject>>& points, std::size_t batchPoints) {
  batchPoints = std::max<std::size_t>(batchPoints, 1);
  Batch batch;
  for (const auto& point : points) {
    if (!point) continue;
    if (!batch) {
      batch = std::make_shared<DrawnPointBatch>();
      batch->Reserve(batchPoints, batchPoints * 8);
    }
    AddDrawnPoint(*point, *batch);
    // Moving leaves the pointer null, which makes the next point start a new batch: 1000 points at
    // 512 give 512 and 488.
    if (batch->Size() >= batchPoints) Append(std::move(batch));
  }
  // Hands over the last, partly filled batch; a null one is ignored.
  Append(std::move(batch));
}

}  // namespace _MapAnticorruptionLayer_
