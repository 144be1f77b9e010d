#include "MapTableMapping/Query/LayersWithStyles.h"

namespace DbMap2 {

void JoinStylesAndSelect(Queryable::QueryableEx& query, const Layers::TableResultHandler& layers,
                         const boost::shared_ptr<Styles::TableResultHandler>& styles, const LayerSelection& selection) {
  query.InnerJoin(styles, Styles::ID(*styles)->FieldEqual(Layers::StyleID(layers)));
  if (selection.layerId) query.Where(Layers::ID(layers)->Equal(*selection.layerId));
  if (selection.mapId) query.Where(Layers::MapID(layers)->Equal(*selection.mapId));
}

std::string LayersWithStylesText(uorm::IDbWrapper& db, const LayerSelection& selection) {
  auto layerTable = boost::make_shared<Layers::TableResultHandler>();
  layerTable->alias = "layer";
  Queryable::QueryableEx query(
      boost::make_shared<Queryable::detail::TableAdapterWithResult<Layers::TableResultHandler>>(layerTable));
  auto styleTable = boost::make_shared<Styles::TableResultHandler>();
  styleTable->alias = styleTable->info.GetName();
  JoinStylesAndSelect(query, *layerTable, styleTable, selection);
  return query.BuildSelectText(db);
}

}  // namespace DbMap2
