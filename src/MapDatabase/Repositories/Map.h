#pragma once
// The map's own row of the per-map Maps table. A map made here is of map type 1, the only kind the
// maps lists show.

#include "MapTableMapping/DbMap2/Maps.h"

#include <string>

namespace MapDomainModel {
namespace MapStructure {

class Map : public DbMap2::Maps::object_type {
 public:
  Map() { object_type::SetMapType(1); }
  // The brief name is stored even when empty: a map made with a name always has one.
  Map(const std::string& name, const std::string& briefName) : Map() {
    object_type::SetName(name);
    object_type::SetBriefName(briefName);
  }
  ~Map() override = default;

  void MarkCurrent() { SetCurrent(1); }
};

}  // namespace MapStructure
}  // namespace MapDomainModel
