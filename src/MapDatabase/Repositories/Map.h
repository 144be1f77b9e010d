#pragma once
// The map's own row of the per-map Maps table.

#include "MapTableMapping/DbMap2/Maps.h"

namespace MapDomainModel {
namespace MapStructure {

class Map : public DbMap2::Maps::object_type {
 public:
  ~Map() override = default;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
