/*
 * Reads the map tables one after another over a connection supplied by the caller and reports how
 * many rows arrived from each. Nine tables go through the same template, which loads the rows into
 * memory and takes the size of the list. Styles are counted from the layers joined with them
 * instead.
 */
#include "MapTableMapping/DbMap2/MapTableRowCounts.h"

#include "MapTableMapping/DbMap2/CoordSystems.h"
#include "MapTableMapping/DbMap2/Coords.h"
#include "MapTableMapping/DbMap2/GeomObjectInfo.h"
#include "MapTableMapping/DbMap2/GeometryObjects.h"
#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Maps.h"
#include "MapTableMapping/DbMap2/ObjectSets.h"
#include "MapTableMapping/DbMap2/Params.h"
#include "MapTableMapping/DbMap2/Resources.h"
#include "MapTableMapping/DbMap2/Styles.h"
#include "MapTableMapping/Query/LayersWithStyles.h"

#include <set>

namespace DbMap2 {
namespace {

template <class Handler, class Row>
TableRowCount Count(uorm::IDbWrapper& db) {
  std::vector<boost::shared_ptr<Row>> rows;
  TableRowCount count;
  // When this is false, the row count below covers just what arrived before the read stopped.
  count.readToEnd = unit::ReadInto<Handler, Row>(db, rows);
  // The name comes from the table's own description, so it needs no second spelling here.
  count.table = typename Handler::table().info.GetName();
  count.rows = static_cast<std::int64_t>(rows.size());
  return count;
}

// Styles have no read of their own: they arrive inside the layers that name them.
struct LayerWithStyle : Layers::object_type {
  Styles::object_type Style;
};

TableRowCount CountStylesOfLayers(uorm::IDbWrapper& db) {
  std::vector<boost::shared_ptr<LayerWithStyle>> layers;
  TableRowCount count;
  count.readToEnd = ReadLayersWithStyles(db, layers);
  count.table = Styles::table().info.GetName();
  // A set, because layers may share a style: three layers with styles A, A and B count as 2.
  std::set<boost::uuids::uuid> styles;
  for (const auto& layer : layers) {
    if (layer) styles.insert(layer->Style.GetID());
  }
  count.rows = static_cast<std::int64_t>(styles.size());
  return count;
}

}  // namespace

std::vector<TableRowCount> ReadAllTables(uorm::IDbWrapper& db) {
  // A braced list is evaluated from left to right, so the tables are also read in the order in
  // which they are returned.
  return {Count<Maps::TableResultHandler, Maps::object_type>(db),
          Count<Params::TableResultHandler, Params::object_type>(db),
          Count<GeometryObjects::TableResultHandler, GeometryObjects::object_type>(db),
          Count<ObjectSets::TableResultHandler, ObjectSets::object_type>(db),
          Count<GeomObjectInfo::TableResultHandler, GeomObjectInfo::object_type>(db),
          Count<Coords::TableResultHandler, Coords::object_type>(db),
          CountStylesOfLayers(db),
          Count<Layers::TableResultHandler, Layers::object_type>(db),
          Count<CoordSystems::TableResultHandler, CoordSystems::object_type>(db),
          Count<Resources::TableResultHandler, Resources::object_type>(db)};
}

}  // namespace DbMap2
