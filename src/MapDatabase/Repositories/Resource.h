#pragma once
// A file attached to the map or to one of its shapes (a Resources row).

#include "MapTableMapping/DbMap2/Resources.h"

namespace MapDomainModel {
namespace MapStructure {

class Resource : public DbMap2::Resources::object_type {
 public:
  ~Resource() override = default;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
