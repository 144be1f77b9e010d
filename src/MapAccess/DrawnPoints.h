#pragma once
// Points as a map draws them, a batch at a time: what the map's fill reads of a point and nothing
// else, with the batch's names in one text block, so that a whole-map read makes no object and no
// heap block per point (a map of a million points made and freed a `ShapeObject` with its
// coordinate vector for every point it drew).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

namespace _MapAnticorruptionLayer_ {

class CoordObject;
class ShapeObject;

// One point: its identifier, layer, sign and resource flags, and the one coordinate the map places
// it by (its first survey-type coordinate or, when it was never measured, its first target-type
// one) with that coordinate's type, system and position.
struct DrawnPoint {
  boost::uuids::uuid id{};
  boost::uuids::uuid layer{};
  // Nil for a coordinate stored in WGS-84 without a system of its own.
  boost::uuids::uuid coordSystem{};
  // R1 to R3 in `coordSystem`.
  double position[3] = {0.0, 0.0, 0.0};
  // Where the name starts in the batch's text block (`DrawnPointBatch::NameOf`).
  std::uint32_t nameAt = 0;
  wchar_t sign = L'1';
  // _DB_Specs_::e_Survey or e_Target; 0 (e_NotSet) when the point has neither: it cannot be placed.
  std::uint8_t coordType = 0;
  bool hasRaw = false;
  bool hasPictures = false;
  bool hasMedia = false;

  bool HasCoordinate() const { return coordType != 0; }
};

// Points in list order with their names; the names stay where they are while the batch is not
// changed, so records that point at them are valid as long as the batch is.
class DrawnPointBatch {
 public:
  std::size_t Size() const { return points_.size(); }
  bool Empty() const { return points_.empty(); }
  // The text block's length, terminators included.
  std::size_t NameUnits() const { return names_.size(); }
  const DrawnPoint& operator[](std::size_t i) const { return points_[i]; }
  const wchar_t* NameOf(const DrawnPoint& point) const { return names_.data() + point.nameAt; }
  const wchar_t* NameOf(std::size_t i) const { return NameOf(points_[i]); }

  // A new point at the end with that name; its other fields are the caller's to set.
  DrawnPoint& Add(const wchar_t* name, std::size_t length);
  DrawnPoint& Add(const std::wstring& name) { return Add(name.data(), name.size()); }
  // Empty, the storage kept for the next points.
  void Clear() {
    points_.clear();
    names_.clear();
  }
  void Reserve(std::size_t points, std::size_t nameUnits);
  void Swap(DrawnPointBatch& other) noexcept {
    points_.swap(other.points_);
    names_.swap(other.names_);
  }
  // A new batch of the points from `first` on, their names with them.
  DrawnPointBatch Tail(std::size_t first) const;
  // Only the first `size` points are kept (with their names).
  void Truncate(std::size_t size);

 private:
  std::vector<DrawnPoint> points_;
  // Each name followed by its terminator.
  std::vector<wchar_t> names_;
};

// The point of a shape object as a drawn record at the end of the batch: the same fields and the
// same choice of coordinate as the store's drawn read gives.
void AddDrawnPoint(const ShapeObject& point, DrawnPointBatch& batch);

// The coordinate a map places a point by: its first survey-type coordinate or, when it was never
// measured, its first target-type one; null when it has neither.
const CoordObject* PlacingCoordinate(const ShapeObject& point);

// The drawn points of a read in list order, as the batches came. A batch in the list is not
// changed any more, so several holders may share it (a batch drawn while the rest is read is
// also the list's).
class DrawnPointList {
 public:
  using Batch = std::shared_ptr<DrawnPointBatch>;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::vector<Batch>& Batches() const { return batches_; }
  // An empty batch is not kept.
  void Append(Batch batch);
  // These before the others, in their order.
  void Prepend(std::vector<Batch> batches);
  // The shape objects' points, in batches of that many.
  void Append(const std::vector<boost::shared_ptr<ShapeObject>>& points, std::size_t batchPoints = 512);
  void clear() {
    batches_.clear();
    size_ = 0;
  }
  void swap(DrawnPointList& other) noexcept {
    batches_.swap(other.batches_);
    std::swap(size_, other.size_);
  }

 private:
  std::vector<Batch> batches_;
  std::size_t size_ = 0;
};

}  // namespace _MapAnticorruptionLayer_
