#pragma once
// One code attribute of a shape, a name and a value (a GeomObjectInfo row).

#include "MapTableMapping/DbMap2/GeomObjectInfo.h"

namespace MapDomainModel {
namespace MapStructure {

class CodeAttribute : public DbMap2::GeomObjectInfo::object_type {
 public:
  ~CodeAttribute() override = default;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
