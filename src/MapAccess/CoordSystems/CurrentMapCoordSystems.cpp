/*
 * Compares the systems stored in the current map with the manager's favourites and copies
 * whichever side is lacking to the other. The sync functions read a stored system, pass it to
 * Reconcile, and then apply the selected favourite to the layer's slot or to the map. The assign
 * and set functions go one way, storing the selected favourite and pointing the layer or map at
 * the new record. The functions that take the manager turn exceptions into false; the description
 * readers at the end have no such guard and test for the command factory first.
 */
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"

#include <exception>

#include <boost/make_shared.hpp>

#include "Coordinates/Systems/TransformList.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "Settings/Model/SettingsAccess.h"

namespace _MapAnticorruptionLayer_ {

namespace {

using Position = CoordinateSystemsManager::Position;

// Throws instead of returning null, so the helpers can chain calls on the result. Their callers
// need a try block or a check of the factory beforehand.
boost::shared_ptr<CommandFactoryX> Factory() {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) throw std::runtime_error("map data access not started");
  return factory;
}

bool Run(const MapCommandPtr& command) { return MapAccess::ExecuteMapCommand(command); }

// Two answers are needed: that the command ran, and that it found a connection.
bool IsConnected() {
  bool connected = false;
  return Run(Factory()->GetCurMapCommands()->CheckConnection_CurMap(&connected)) && connected;
}

// A position at or past the end of the list means no selection. The pointer refers into the
// manager's own list, so it must not be kept across a change to the favourites.
const CoordinateSystemFavorite* SelectedFavorite(CoordinateSystemsManager& manager) {
  const Position selected = manager.FindSelectedFavorite();
  if (selected >= manager.GetFavorites().size()) return nullptr;
  return &manager.GetFavorites()[selected];
}

// Goes through Set for each field, which marks it as assigned; the add would drop it otherwise.
void CopyFavorite(const CoordinateSystemFavorite& favorite, CoordSysObject& record) {
  record.Sys.Set(favorite.systemId);
  record.Zone.Set(favorite.systemZone);
  record.VSys.Set(favorite.verticalId);
  record.VZone.Set(favorite.verticalZone);
  record.Name.Set(favorite.compoundName);
  record.CoordSysType.Set(ParseCoordSysType(favorite.typeText));
  record.Transform.Set(favorite.xmlScript);
}

FavoriteKey KeyOf(const CoordSysObject& record) {
  return {record.Sys.Value, record.Zone.Value, record.VSys.Value, record.VZone.Value};
}

bool AddCoordSys(const boost::shared_ptr<CoordSysObject>& record, uuid* newId) {
  return Run(Factory()->GetCoordSysCommands()->AddCoordSys_CurMap(record, newId));
}

// Changes the caller's layer object as well as the stored layer, so both refer to the same system
// afterwards.
void UseForLayer(LayerObject& layer, const uuid& systemId) {
  layer.CoordSysID.Set(systemId);
  Run(Factory()->GetLayerCommands()->UpdateLayer_CurMap(layer));
}

void UseForMap(const uuid& systemId) { Run(Factory()->GetCoordSysCommands()->SetMapCoordSys_CurMap(ToGuid(systemId))); }

// A copy of the selected favourite stored in the current map; only a favourite with a script.
bool AddSelectedFavorite(CoordinateSystemsManager& manager, uuid& newId) {
  const CoordinateSystemFavorite* favorite = SelectedFavorite(manager);
  // A favourite without a script is turned away before anything is written to the map.
  if (favorite == nullptr || favorite->xmlScript.empty()) return false;
  auto record = boost::make_shared<CoordSysObject>();
  CopyFavorite(*favorite, *record);
  return AddCoordSys(record, &newId);
}

// A stored system against the favourites. `adopt` receives the identifier of a newly added copy.
template <class Adopt>
void Reconcile(CoordinateSystemsManager& manager, const boost::shared_ptr<CoordSysObject>& record, bool wantId,
               Adopt adopt) {
  // Four cases follow, from whether a favourite has the record's key and whether the record has a
  // script. With both, the favourite takes the script; with only the favourite, the record is
  // filled from it; with only the script, a favourite is made; with neither, a transformation is
  // picked from a list.
  const Position match =
      manager.FindFavorite(record->Sys.Value, record->Zone.Value, record->VSys.Value, record->VZone.Value);
  const bool hasScript = !record->Transform.Value.empty();
  if (match < manager.GetFavorites().size()) {
    CoordinateSystemFavorite& favorite = manager.GetFavorites()[match];
    if (hasScript) {
      // The map's script wins over the favourite's, so the selected favourite converts as the
      // opened map does.
      favorite.xmlScript = record->Transform.Value;
    } else {
      // The record lacks a script, so the favourite's fields replace its own and it is added;
      // adopt then moves the layer or map to the identifier received.
      CopyFavorite(favorite, *record);
      uuid newId{};
      if (AddCoordSys(record, &newId)) adopt(newId);
    }
    manager.SelectFavorite(match);
    return;
  }
  if (hasScript) {
    // The map already holds all that is needed, so only the favourites change and adopt is not
    // called.
    manager.AddOrUpdateFavorite(record->Sys.Value, record->Zone.Value, record->VSys.Value,
                                record->VZone.Value, record->Name.Value,
                                CoordSysTypeName(record->CoordSysType.Value), record->Transform.Value, true);
    return;
  }
  TransformEntryList list;
  const std::wstring language = Settings::GetObjectById("Stng/Common/Language/Language")->GetValue();
  // Without the geoid of the map's vertical system the chain would leave heights ellipsoidal.
  manager.FetchTransformList(list, L"CSG_WGS_84", L"", L"", L"", L"", record->Sys.Value, record->Zone.Value,
                             record->VSys.Value, record->VZone.Value,
                             manager.FindGeoid(record->VSys.Value, record->VZone.Value), language);
  const TransformEntry picked = GetSelectedTransform(list);
  record->Transform.Set(picked.script);
  // Without a pick, neither the map nor the favourites are changed.
  if (!picked.selected) return;
  // The add keeps only assigned fields; the key and the other read fields go with the script, so
  // the stored row of that key takes the script over instead of a keyless row being made.
  record->Sys.Set(record->Sys.Value);
  record->Zone.Set(record->Zone.Value);
  record->VSys.Set(record->VSys.Value);
  record->VZone.Set(record->VZone.Value);
  record->Name.Set(record->Name.Value);
  record->CoordSysType.Set(record->CoordSysType.Value);
  uuid newId{};
  // With wantId false the add gets a null pointer and adopt is skipped, so the owner keeps the
  // identifier it had.
  if (AddCoordSys(record, wantId ? &newId : nullptr) && wantId) adopt(newId);
}

boost::shared_ptr<CoordSysObject> ReadStored(const uuid& id) {
  boost::shared_ptr<CoordSysObject> record;
  if (!Run(Factory()->GetCoordSysCommands()->ReadCoordSys_CurMap(id, &record))) return nullptr;
  return record;
}

// True when a favourite is selected and the stored system (when there is one) has another key.
bool SelectedDiffersFromStored(CoordinateSystemsManager& manager, const uuid& storedId) {
  const CoordinateSystemFavorite* favorite = SelectedFavorite(manager);
  if (favorite == nullptr) return false;
  // A nil identifier and a record that can't be read both count as different. Otherwise all four
  // key texts must agree: the same Sys with Zone "2" against "3" is a different system.
  const auto record = storedId.is_nil() ? nullptr : ReadStored(storedId);
  return !record || KeyOf(*record) != FavoriteKey{favorite->systemId, favorite->systemZone, favorite->verticalId,
                                                  favorite->verticalZone};
}

}  // namespace

bool SelectLayerCoordSystemAsFavorite(CoordinateSystemsManager& manager, const LayerObject& layer) {
  try {
    if (layer.CoordSysID.Value.is_nil()) return false;
    const auto record = ReadStored(layer.CoordSysID.Value);
    if (!record) return false;
    const Position match =
        manager.FindFavorite(record->Sys.Value, record->Zone.Value, record->VSys.Value, record->VZone.Value);
    // Here a matching favourite is only selected; its script is left as it is, unlike in
    // Reconcile.
    if (match < manager.GetFavorites().size()) return manager.SelectFavorite(match) == 1;
    return manager.AddOrUpdateFavorite(record->Sys.Value, record->Zone.Value, record->VSys.Value,
                                       record->VZone.Value, record->Name.Value,
                                       CoordSysTypeName(record->CoordSysType.Value), record->Transform.Value,
                                       true) == 1;
  } catch (const std::exception&) {
    return false;
  }
}

bool SetLayerCoordSystemFromFavorite(CoordinateSystemsManager& manager, LayerObject& layer) {
  try {
    // Stops early when the layer already uses the selected system, so repeated calls don't pile up
    // copies in the map.
    if (!SelectedDiffersFromStored(manager, layer.CoordSysID.Value)) return false;
    uuid newId{};
    if (!AddSelectedFavorite(manager, newId)) return false;
    UseForLayer(layer, newId);
    // The layer's slot is what the map draws it in and what keeps a layer without a
    // transformation alone on the map: it follows the layer now, not at the next map open.
    manager.ApplySelectedFavoriteToSlot(static_cast<unsigned>(layer.LayerNum.Value));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SetMapCoordSystemFromFavorite(CoordinateSystemsManager& manager) {
  try {
    uuid own{};
    if (!IsConnected() || !Run(Factory()->GetCoordSysCommands()->GetCoordSysID_CurMap(&own))) return false;
    // A map whose own identifier is nil counts as different, so it receives the selected
    // favourite.
    return SelectedDiffersFromStored(manager, own) && AddCoordSysToCurMap(manager);
  } catch (const std::exception&) {
    return false;
  }
}

bool AddCoordSysToCurMap(CoordinateSystemsManager& manager) {
  try {
    if (!IsConnected()) return false;
    // Runs before the copy is stored, so the favourite is applied even when it has no script and
    // the function then returns false.
    manager.ApplySelectedFavorite();
    uuid newId{};
    if (!AddSelectedFavorite(manager, newId)) return false;
    UseForMap(newId);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool AssignSelectedCoordSysToLayer(CoordinateSystemsManager& manager, LayerObject* layer) {
  try {
    if (layer == nullptr) return false;
    manager.ApplySelectedFavoriteToSlot(static_cast<unsigned>(layer->LayerNum.Value));
    uuid newId{};
    if (!AddSelectedFavorite(manager, newId)) return false;
    UseForLayer(*layer, newId);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool AssignSelectedCoordSysToLayers(CoordinateSystemsManager& manager) {
  try {
    if (!IsConnected()) return false;
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (Run(Factory()->GetLayerCommands()->ReadLayerSet_CurMap(&layers))) {
      // Each layer gets an add of its own, and a failure on one doesn't stop the rest.
      for (LayerObject& layer : *layers) AssignSelectedCoordSysToLayer(manager, &layer);
    }
  } catch (const std::exception&) {
  }
  return false;
}

bool SyncLayerCoordSys(CoordinateSystemsManager& manager, LayerObject& layer) {
  try {
    const int number = layer.LayerNum.Value;
    if (auto record = ReadStored(layer.CoordSysID.Value)) {
      Reconcile(manager, record, true, [&layer](const uuid& id) { UseForLayer(layer, id); });
    } else {
      // Reached when the layer's system can't be read: the selected favourite then stands in for
      // it.
      AssignSelectedCoordSysToLayer(manager, &layer);
    }
    // Comes last because Reconcile may have changed the selection, and the slot has to take the
    // one it left.
    manager.ApplySelectedFavoriteToSlot(static_cast<unsigned>(number));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SyncCurMapCoordSystems(CoordinateSystemsManager& manager) {
  try {
    if (!IsConnected()) return false;
    auto factory = Factory();
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers))) {
      // Layers go first because each may change the selected favourite. The map's own system is
      // handled after them, so a favourite matched for it is the one still selected at
      // ApplySelectedFavorite.
      for (LayerObject& layer : *layers) SyncLayerCoordSys(manager, layer);
    }
    uuid own{};
    if (!Run(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&own))) return false;
    if (auto record = ReadStored(own)) {
      // Passes false for wantId: a script picked from the list is stored without pointing the map
      // at another identifier. A copy filled from a favourite is still adopted.
      Reconcile(manager, record, false, [](const uuid& id) { UseForMap(id); });
    } else {
      AddCoordSysToCurMap(manager);
    }
    manager.ApplySelectedFavorite();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool FillCoordSysDescription(const GUID& id, CoordinateSystem& description, bool& built) {
  built = false;
  if (!MapAccess::GetMapCommandFactory()) return false;
  auto record = ReadStored(ToUuid(id));
  // For example, a stored GRID becomes the text "GRID", which is parsed again into the
  // description's own number for that type.
  if (!record) return false;
  // The description numbers types by their texts, not by the stored values.
  const int type = ParseCoordinateSystemType(CoordSysTypeName(record->CoordSysType.Value));
  // The outcome goes to built alone; the return value says only that the record was read.
  built = CoordinateSystemsManager::CreateTransformation(record->Transform.Value, type, record->Name.Value,
                                                         ToGuid(record->ID.Value), description);
  return true;
}

bool ReadCoordSysDescription(const GUID& id, CoordinateSystem& description) {
  bool built = false;
  return FillCoordSysDescription(id, description, built) && built;
}

CoordinateSystem CreateCoordSysDescription(const GUID& id) {
  CoordinateSystem description;
  // The result can be ignored because an unknown system leaves the description as constructed.
  ReadCoordSysDescription(id, description);
  return description;
}

GUID GetLayerCoordSysID(const GUID& layerId) {
  // A nil layer identifier is answered without running a command.
  if (ToUuid(layerId).is_nil() || !MapAccess::GetMapCommandFactory()) return GUID{};
  boost::shared_ptr<LayerObject> layer;
  if (!Run(MapAccess::GetMapCommandFactory()->GetLayerCommands()->ReadLayer(layerId, &layer))) return GUID{};
  return ToGuid(layer->CoordSysID.Value);
}

}  // namespace _MapAnticorruptionLayer_
