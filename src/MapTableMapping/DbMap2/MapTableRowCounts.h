#pragma once
// Reads every per-map table of an open "data.db3" through its table unit and counts the rows that
// arrive: the outside check that both implementations see the same rows (`yq-tool maps orm-read`).

#include <cstdint>
#include <string>
#include <vector>

namespace uorm {
class IDbWrapper;
}

namespace DbMap2 {

struct TableRowCount {
  std::string table;
  std::int64_t rows = 0;
  bool readToEnd = false;
};

// In the order Maps, Params, GeometryObjects, ObjectSets, GeomObjectInfo, Coords, Styles, Layers,
// CoordSystems, Resources. Styles are read as the program reads them, joined into the layers: the
// count is that of the styles some layer names.
std::vector<TableRowCount> ReadAllTables(uorm::IDbWrapper& db);

}  // namespace DbMap2
