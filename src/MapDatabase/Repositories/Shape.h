#pragma once
// A shape of a map: its GeometryObjects row with the rows of other tables that belong to it.

#include "MapDatabase/Repositories/CodeAttribute.h"
#include "MapDatabase/Repositories/Coordinate.h"
#include "MapDatabase/Repositories/PolyShapeComponent.h"
#include "MapTableMapping/DbMap2/GeometryObjects.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace MapDomainModel {
namespace MapStructure {

class Shape : public DbMap2::GeometryObjects::object_type {
 public:
  ~Shape() override = default;

  // Filled and read by the repositories directly, in list order.
  std::vector<boost::shared_ptr<Coordinate>> Coordinates;
  std::vector<boost::shared_ptr<PolyShapeComponent>> Components;
  std::vector<boost::shared_ptr<CodeAttribute>> CodeAttributes;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
