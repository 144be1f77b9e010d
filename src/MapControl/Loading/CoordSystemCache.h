#pragma once
// One coordinate-system object per identifier for the length of one fill, so that thousands of
// points in one system share a single transformation.

#include <functional>
#include <memory>

#include <boost/functional/hash.hpp>
#include <boost/unordered_map.hpp>
#include <boost/uuid/uuid.hpp>

class CoordinateSystem;

namespace MapControl {

using CoordSystemPtr = std::shared_ptr<const CoordinateSystem>;
// Makes the system of a stored identifier; null when the map holds no such system.
using CoordSystemFactory = std::function<CoordSystemPtr(const boost::uuids::uuid& id)>;

// The current map's stored system, with its transformation when one can be built.
CoordSystemPtr ReadCurrentMapCoordSystem(const boost::uuids::uuid& id);

class CoordSystemCache {
 public:
  explicit CoordSystemCache(CoordSystemFactory factory = ReadCurrentMapCoordSystem);

  // The cached object, made by the factory on the first look-up of the identifier.
  CoordSystemPtr Get(const boost::uuids::uuid& id);
  void Clear() { entries_.clear(); }
  std::size_t Size() const { return entries_.size(); }
  const CoordSystemFactory& Factory() const { return factory_; }

 private:
  CoordSystemFactory factory_;
  boost::unordered_map<boost::uuids::uuid, CoordSystemPtr, boost::hash<boost::uuids::uuid>> entries_;
};

}  // namespace MapControl
