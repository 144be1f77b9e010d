/*
 * Carries out the layer, style and resource commands through the controller that Maps() returns.
 * Reads that fill a holder through Deliver reset it first, so an early false leaves it empty.
 * Updates fetch the stored layer, copy the record onto it, store it and only then record an event
 * with the current map as parent. A style is looked up by scanning the layers of the current map.
 */
#include "MapAccess/Domain/DomainLayerCommands.h"

#include <boost/make_shared.hpp>

#include "MapAccess/Domain/DomainConversions.h"
#include "MapAccess/Domain/MapManagerController.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDomainInfo.h"
#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

namespace {

// The first layer of the current map that uses the style.
boost::shared_ptr<MS::Layer> LayerUsingStyle(Controller& maps, const uuid& styleId) {
  for (const auto& layer : maps.ReadLayers()) {
    // The style identifier is optional, so it is tested before it is dereferenced; a layer without
    // one is never a match, not even for a nil styleId.
    if (layer && layer->GetStyleID() && *layer->GetStyleID() == styleId) return layer;
  }
  return boost::shared_ptr<MS::Layer>();
}

// Gives the nil identifier when there is no current map, so an event's parent can be nil.
uuid CurrentMapId(Controller& maps) {
  auto map = maps.ReadCurMap();
  return map ? map->GetID() : uuid{};
}

}  // namespace

bool ReadLayerCommand::Execute() {
  result_->reset();
  return Deliver(Maps().ReadLayer(id_), result_);
}

bool ReadLayerSetCommand_CurMap::Execute() { return HasContext() && Context().ReadLayers(result_); }

bool ReadLayersSetByMapNameCommand::Execute() {
  result_->reset();
  auto records = boost::make_shared<std::vector<LayerObject>>();
  for (const auto& layer : Maps().ReadLayersByMapName(Util::WideToUtf8(*mapName_))) {
    // A null layer still gets a default record, so records and layers match by position: A, null,
    // B give three records.
    records->emplace_back();
    if (layer) CopyFromDomain(layer, records->back());
  }
  *result_ = records;
  // A map without layers answers false, yet the holder then has an empty list, not null.
  return !records->empty();
}

bool UpdateLayerCommand_CurMap::Execute() {
  if (layer_ == nullptr || !Maps().GetCurMapManager()) return false;
  boost::shared_ptr<MS::Layer> stored = Maps().ReadLayer(layer_->ID.Value);
  if (!stored) return false;
  CopyToDomain(*layer_, stored);
  if (!Maps().UpdateLayer(*stored)) return false;
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_Layer)
      .SetParent(_DB_Specs_::e_Map, CurrentMapId(Maps()))
      .AddObjectID(layer_->ID.Value);
  return true;
}

bool DeleteContentsOfLayersCommand_CurMap::Execute() {
  // The return value does not depend on the single deletions, and one event without identifiers
  // stands for the whole list.
  for (const GUID& id : layerIds_) Maps().DeleteContentsOfLayer(ToUuid(id));
  AddEvent(EDatabaseEventType::ObjectDeleted);
  return true;
}

bool GetLayerOfShapeCommand_CurMap::Execute() {
  if (answer_ == nullptr) return false;
  uuid layer;
  if (!Maps().GetLayerOfShape(ToUuid(shapeId_), &layer)) return false;
  *answer_ = ToGuid(layer);
  return true;
}

bool ReadMapStyleCommand_CurMap::Execute() {
  result_->reset();
  if (styleId_.is_nil()) return false;
  return Deliver(LayerUsingStyle(Maps(), styleId_), result_);
}

bool AddMapStyleCommand_CurMap::Execute() {
  if (!style_) return false;
  auto layer = boost::make_shared<MS::Layer>();
  // A style without an identifier gets one of its own, never another layer's.
  layer->Style.SetID(uuid{});
  layer->ClearStyleID();
  // The copy must follow both resets, which would otherwise wipe an identifier it brings in.
  CopyToDomain(*style_, layer);
  if (!Maps().AddMapStyle(*layer)) return false;
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectAdded))
      ->SetObjectType(_DB_Specs_::e_MapStyle)
      .SetParent(_DB_Specs_::e_Map, CurrentMapId(Maps()));
  return true;
}

bool UpdateMapStyleCommand_CurMap::Execute() {
  if (!style_) return false;
  // Only the first layer found with this style is changed, which is why the event below names a
  // layer and not a style.
  boost::shared_ptr<MS::Layer> layer = LayerUsingStyle(Maps(), style_->ID.Value);
  if (!layer) return false;
  CopyToDomain(*style_, layer);
  if (!Maps().UpdateLayer(*layer)) return false;
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_Layer)
      .SetParent(_DB_Specs_::e_Map, CurrentMapId(Maps()))
      .AddObjectID(layer->GetID());
  return true;
}

bool ReadResourceCommand::Execute() {
  result_->reset();
  if (id_.is_nil()) return false;
  boost::shared_ptr<MS::Resource> resource;
  if (!Maps().ReadResource(id_, &resource)) return false;
  return Deliver(resource, result_);
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
