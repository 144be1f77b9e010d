/*
 * Completes a caller's layer query with the inner join to the styles and up to two conditions; an
 * unset identifier adds none, and running the query stays with the caller.
 */
#include "MapTableMapping/Query/LayersWithStyles.h"

namespace DbMap2 {

void JoinStylesAndSelect(Queryable::QueryableEx& query, const Layers::TableResultHandler& layers,
                         const boost::shared_ptr<Styles::TableResultHandler>& styles, const LayerSelection& selection) {
  query.Join(styles, Styles::ID(*styles)->FieldEqual(Layers::StyleID(layers)));
  if (selection.layerId) query.Where(Layers::ID(layers)->Equal(*selection.layerId));
  if (selection.mapId) query.Where(Layers::MapID(layers)->Equal(*selection.mapId));
}

}  // namespace DbMap2
