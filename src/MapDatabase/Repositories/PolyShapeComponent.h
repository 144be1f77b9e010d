#pragma once
// One link of a member shape into a polyline or parcel (an ObjectSets row).

#include "MapTableMapping/DbMap2/ObjectSets.h"

namespace MapDomainModel {
namespace MapStructure {

class PolyShapeComponent : public DbMap2::ObjectSets::object_type {
 public:
  ~PolyShapeComponent() override = default;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
