#pragma once
// The map's own row of the per-map Maps table. A map row object holds what the row object holds
// (map type 0 when new); a map made with a name is of map type 1, the only kind the maps lists show.

#include "MapTableMapping/DbMap2/Maps.h"

#include <string>

namespace MapDomainModel {
namespace MapStructure {

class Map : public DbMap2::Maps::object_type {
 public:
  Map() = default;
  // A new map of the file: map type 1, and the brief name stored even when empty.
  Map(const std::string& name, const std::string& briefName) {
    object_type::SetMapType(1);
    object_type::SetName(name);
    object_type::SetBriefName(briefName);
  }
  ~Map() override = default;

  void MarkCurrent() { SetCurrent(1); }
};

}  // namespace MapStructure
}  // namespace MapDomainModel
