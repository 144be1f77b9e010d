#pragma once
// The layers of a map read together with their styles in one statement: Layers under the alias
// "layer", inner joined with Styles under the alias "Styles" on the style's ID. The layer columns
// fill a new layer object per row and the style columns the style it embeds.
//
// A layer whose StyleID is NULL or names no style has no row in the result. A NULL in a column
// of either table that is not nullable empties that row's layer: its element stays in the vector
// as an empty pointer, and the rest of the row's style columns go nowhere.

#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Styles.h"

#include <boost/make_shared.hpp>
#include <boost/optional.hpp>

#include <vector>

namespace DbMap2 {

// Which layers to read: all, or one by its ID within one map.
struct LayerSelection {
  boost::optional<boost::uuids::uuid> layerId;
  boost::optional<boost::uuids::uuid> mapId;
};

// Joins the styles to a query over `layers` (alias "layer") and adds the selection's conditions.
void JoinStylesAndSelect(Queryable::QueryableEx& query, const Layers::TableResultHandler& layers,
                         const boost::shared_ptr<Styles::TableResultHandler>& styles, const LayerSelection& selection);

// Appends one element per result row (LayerT derives from the Layers row object and embeds a
// Styles::object_type named Style). False when the statement could not run to its end.
template <class LayerT>
bool ReadLayersWithStyles(uorm::IDbWrapper& db, std::vector<boost::shared_ptr<LayerT>>& layers,
                          const LayerSelection& selection = LayerSelection()) {
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<LayerT>>,
                                                          Layers::detail::interface_type>
      LayerIterator;
  auto layerTable = boost::make_shared<Layers::TableResultHandler>(
      boost::make_shared<LayerIterator>(&layers, &boost::make_shared<LayerT>));
  layerTable->alias = "layer";
  auto styleTable = boost::make_shared<Styles::TableResultHandler>(
      uorm::datasource_helper::MakeMemberOutputIterator<Styles::detail::interface_type>(layers, &LayerT::Style));
  styleTable->alias = styleTable->info.GetName();
  Queryable::QueryableEx query(
      boost::make_shared<Queryable::detail::TableAdapterWithResult<Layers::TableResultHandler>>(layerTable));
  JoinStylesAndSelect(query, *layerTable, styleTable, selection);
  return query.Execute(db);
}

}  // namespace DbMap2
