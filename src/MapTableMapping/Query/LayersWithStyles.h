#pragma once
// The layers of a map read together with their styles in one statement: Layers under the alias
// "layer", left outer joined with Styles under the alias "Styles" on the style's ID. The layer
// columns fill a new layer object per row and the style columns the style it embeds.
//
// A layer whose style row is missing (StyleID NULL or naming no style) is still read: its style
// keeps the layer's default style, because every style column of the join is read as nullable.
// A NULL in a layer column that is not nullable drops that layer, and its style columns then go
// nowhere.

#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Styles.h"

#include <boost/make_shared.hpp>
#include <boost/optional.hpp>

#include <algorithm>
#include <vector>

namespace DbMap2 {

// The Styles table object of the join: every column nullable, so a missing style leaves the
// defaults of the layer's own style.
struct JoinedStyles : Styles::TableResultHandler {
  explicit JoinedStyles(boost::shared_ptr<output_iterator> iterator) : TableResultHandler(iterator) {
    alias = info.GetName();
    Styles::detail::table_info::Setters nullable;
    for (const auto& entry : info.GetSetters()) {
      nullable.emplace(entry.first, uorm::interface_mapper::FieldSetter<Styles::detail::interface_type>(
                                        entry.second.GetName(), entry.second.GetType(), entry.second.GetSize(),
                                        true, entry.second.GetAccessor()));
    }
    info.GetSetters().swap(nullable);
  }
};

// Which layers to read: all, or one by its ID within one map.
struct LayerSelection {
  boost::optional<boost::uuids::uuid> layerId;
  boost::optional<boost::uuids::uuid> mapId;
};

// Joins the styles to a query over `layers` (alias "layer") and adds the selection's conditions.
void JoinStylesAndSelect(Queryable::QueryableEx& query, const Layers::TableResultHandler& layers,
                         const boost::shared_ptr<JoinedStyles>& styles, const LayerSelection& selection);

// Appends the layers (LayerT derives from the Layers row object and embeds a Styles::object_type
// named Style). False when the statement could not run to its end.
template <class LayerT>
bool ReadLayersWithStyles(uorm::IDbWrapper& db, std::vector<boost::shared_ptr<LayerT>>& layers,
                          const LayerSelection& selection = LayerSelection()) {
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<LayerT>>,
                                                          Layers::detail::interface_type>
      LayerIterator;
  typedef uorm::datasource_helper::MemberOutputIteratorOne<Styles::detail::interface_type, LayerT,
                                                           Styles::object_type>
      StyleIterator;
  const std::size_t first = layers.size();
  auto layerTable = boost::make_shared<Layers::TableResultHandler>(
      boost::make_shared<LayerIterator>(&layers, &boost::make_shared<LayerT>));
  layerTable->alias = "layer";
  auto styleTable = boost::make_shared<JoinedStyles>(boost::make_shared<StyleIterator>(
      &LayerT::Style, new uorm::datasource_helper::AccessorDelegate<std::vector<boost::shared_ptr<LayerT>>>(&layers)));
  Queryable::QueryableEx query(
      boost::make_shared<Queryable::detail::TableAdapterWithResult<Layers::TableResultHandler>>(layerTable));
  JoinStylesAndSelect(query, *layerTable, styleTable, selection);
  const bool ok = query.Execute(db);
  layers.erase(std::remove(layers.begin() + static_cast<std::ptrdiff_t>(first), layers.end(),
                           boost::shared_ptr<LayerT>()),
               layers.end());
  return ok;
}

// The statement text of the read, for checks against what SQLite makes of it.
std::string LayersWithStylesText(uorm::IDbWrapper& db, const LayerSelection& selection = LayerSelection());

}  // namespace DbMap2
