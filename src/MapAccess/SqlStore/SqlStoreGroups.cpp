/*
 * Turns each operation of the command groups into one heap-allocated command and returns it
 * without executing it. The arguments go through Make to the command's constructor, and the caller
 * runs the result later through Execute. Several commands keep the address of, or a reference to,
 * what the caller passed, so those objects must outlive the execution and not just the call. Many
 * GUID arguments are converted to uuid on the way. AddShape_CurMap does more at creation: it deals
 * with the shape's identifier before its command exists.
 */
#include "MapAccess/SqlStore/SqlStoreGroups.h"

#include "MapAccess/IdentifierForms.h"
#include "MapAccess/ShapeIdentifier.h"
#include "MapAccess/SqlStore/CoordCommands.h"
#include "MapAccess/SqlStore/LayerStyleReadCommands.h"
#include "MapAccess/SqlStore/LayerStyleResourceCommands.h"
#include "MapAccess/SqlStore/MapReadCommands.h"
#include "MapAccess/SqlStore/MapWriteCommands.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapAccess/SqlStore/SpectrumMetaDataCommands.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

// The command is allocated alone; should the count's allocation fail, the shared pointer deletes
// the command before the error propagates.
template <class Command, class... Args>
MapCommandPtr Make(Args&&... args) {
  // Forwarding keeps a caller's variable a reference, so a command with a reference member, such
  // as SetMetaDataCommand with its value_, binds to the caller's own string. With by-value
  // parameters in Make it would bind to a copy that dies when Make returns. Arguments given with
  // std::move arrive as rvalues and can be moved on into the command.
  return MapCommandPtr(new Command(std::forward<Args>(args)...));
}

}  // namespace

// --- coordinates ---------------------------------------------------------------------------------
MapCommandPtr CoordCommands::ReadCoordList_CurMap(SharedListHolder<CoordObject> holder, const GUID& objectId) {
  return Make<ReadCoordListCommand_CurMap>(holder, ToUuid(objectId));
}
// The command receives the caller's pointer itself and no copy of the point is made here, so the
// point has to exist until the command has run. The same holds for the update and init operations
// below.
MapCommandPtr CoordCommands::AddCoord_CurMap(CoordObject* point) { return Make<AddCoordCommand_CurMap>(point); }
MapCommandPtr CoordCommands::UpdateCoord_CurMap(CoordObject* point) { return Make<UpdateCoordCommand_CurMap>(point); }
MapCommandPtr CoordCommands::InitCoord(CoordObject* point) { return Make<InitCoordCommand>(point); }
MapCommandPtr CoordCommands::ReadCoordById_CurMap(const uuid& id, SharedHolder<CoordObject> holder) {
  return Make<ReadCoordByIdCommand_CurMap>(id, holder);
}

// --- coordinate systems --------------------------------------------------------------------------
MapCommandPtr CoordSysCommands::ReadCoordSys_CurMap(const uuid& id, SharedHolder<CoordSysObject> holder) {
  return Make<ReadCoordSysCommand_CurMap>(id, holder);
}
// The record comes by value and is moved on, so the caller keeps its own reference while the
// command receives this one without another count change. The newId pointer goes to the command
// untouched, unlike in AddShape_CurMap, where it is used before the command is built.
MapCommandPtr CoordSysCommands::AddCoordSys_CurMap(boost::shared_ptr<CoordSysObject> record, uuid* newId) {
  return Make<AddCoordSysCommand_CurMap>(std::move(record), newId);
}
// All four texts have the same type, so the compiler cannot catch a swapped pair; keep the order
// sys, zone, vsys, vzone here and at the callers.
MapCommandPtr CoordSysCommands::DeleteCoordSys(std::wstring sys, std::wstring zone, std::wstring vsys,
                                              std::wstring vzone) {
  return Make<DeleteCoordSysCommand>(std::move(sys), std::move(zone), std::move(vsys), std::move(vzone));
}
MapCommandPtr CoordSysCommands::SetMapCoordSys_CurMap(const GUID& id) {
  return Make<SetMapCoordSysCommand_CurMap>(ToUuid(id));
}
MapCommandPtr CoordSysCommands::GetCoordSysID_CurMap(uuid* holder) { return Make<GetCoordSysIDCommand_CurMap>(holder); }
MapCommandPtr CoordSysCommands::GetGlobalCoordSysList(SharedListHolder<CoordSysObject> holder) {
  return Make<GetGlobalCoordSysListCommand>(holder);
}

// --- current map ---------------------------------------------------------------------------------
MapCommandPtr CurMapCommands::InitMapOnStart() { return Make<InitMapOnStartCommand>(); }
MapCommandPtr CurMapCommands::ReadCurMap(SharedHolder<MapObject> holder) { return Make<ReadCurMapCommand>(holder); }
MapCommandPtr CurMapCommands::ReadMap_byName(std::wstring name, SharedHolder<MapObject> holder) {
  return Make<ReadMapCommand_byName>(std::move(name), holder);
}
MapCommandPtr CurMapCommands::ReadMap_byObjID(const GUID& objectId, SharedHolder<MapObject> holder) {
  return Make<ReadMapCommand_byObjID>(ToUuid(objectId), holder);
}
MapCommandPtr CurMapCommands::ChooseCurMapByName(const std::wstring& name) { return Make<ChooseCurMapByNameCommand>(name); }
MapCommandPtr CurMapCommands::ChooseCurMapByPoint(const GUID& objectId) {
  return Make<ChooseCurMapByPointCommand>(ToUuid(objectId));
}
MapCommandPtr CurMapCommands::CheckConnection_CurMap(bool* holder) { return Make<CheckConnectionCommand_CurMap>(holder); }

// --- layers --------------------------------------------------------------------------------------
MapCommandPtr LayerCommands::ReadLayer(const GUID& layerId, SharedHolder<LayerObject> holder) {
  return Make<ReadLayerCommand>(ToUuid(layerId), holder);
}
MapCommandPtr LayerCommands::ReadLayerSet_CurMap(SharedListHolder<LayerObject> holder) {
  return Make<ReadLayerSetCommand_CurMap>(holder);
}
// Passes the address of the caller's string, whereas ReadMap_byName hands over a string of its
// own. The name must stay alive for as long as the command uses that address, so a named variable
// is needed and not a temporary.
MapCommandPtr LayerCommands::ReadLayersSetByMapName(const std::wstring& mapName, SharedListHolder<LayerObject> holder) {
  return Make<ReadLayersSetByMapNameCommand>(&mapName, holder);
}
MapCommandPtr LayerCommands::UpdateLayer_CurMap(LayerObject& layer) {
  return Make<UpdateLayerCommand_CurMap>(&layer);
}
// The identifiers are converted into a new vector that is moved into the command, so the caller
// may change or drop layerIds once this returns. The reservation makes room for the whole list at
// once: three GUIDs need one allocation and give three uuids in the same order. An empty list
// still yields a command, one with no identifiers.
MapCommandPtr LayerCommands::DeleteContentsOfLayers_CurMap(const std::vector<GUID>& layerIds) {
  std::vector<uuid> ids;
  ids.reserve(layerIds.size());
  for (const GUID& id : layerIds) ids.push_back(ToUuid(id));
  return Make<DeleteContentsOfLayersCommand_CurMap>(std::move(ids));
}
// GUID and the boost uuid are both 16 bytes long, which is what lets a plain byte copy fit. Unlike
// in ReadLayer no ToUuid takes place, so the shape's identifier goes in with its GUID byte layout.
MapCommandPtr LayerCommands::GetLayerOfShape_CurMap(const GUID& shapeId, GUID* holder) {
  // The command copies the bytes behind both pointers and never reads them as a uuid.
  return Make<GetLayerOfShapeCommand_CurMap>(reinterpret_cast<const uuid*>(&shapeId),
                                             reinterpret_cast<uuid*>(holder));
}

// --- maps ----------------------------------------------------------------------------------------
MapCommandPtr MapCommands::ReadMapsX(SharedListHolder<MapObject> holder) { return Make<ReadMapsCommandX>(holder); }
MapCommandPtr MapCommands::ReadModifiedMaps(double start, double end, SharedListHolder<MapObject> holder) {
  return Make<ReadModifiedMapsCommand>(start, end, holder);
}
MapCommandPtr MapCommands::CheckModifiedMapExistence(double start, double end, bool* holder) {
  return Make<CheckModifiedMapExistenceCommand>(start, end, holder);
}
MapCommandPtr MapCommands::AddMap(const std::wstring& name, const std::wstring& briefName) {
  return Make<AddMapCommand>(name, briefName);
}
MapCommandPtr MapCommands::DeleteMap(const std::wstring& name) { return Make<DeleteMapCommand>(name); }
// Three strings of one type: the old name, the new name, then the new brief name. A swap would
// compile and rename the wrong way round.
MapCommandPtr MapCommands::RenameMap(const std::wstring& oldName, const std::wstring& newName,
                                  const std::wstring& newBriefName) {
  return Make<RenameMapCommand>(oldName, newName, newBriefName);
}

// --- map styles ----------------------------------------------------------------------------------
MapCommandPtr MapStyleCommands::ReadMapStyle_CurMap(const uuid& styleId, SharedHolder<MapStyleObject> holder) {
  return Make<ReadMapStyleCommand_CurMap>(styleId, holder);
}
MapCommandPtr MapStyleCommands::AddMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) {
  return Make<AddMapStyleCommand_CurMap>(std::move(style));
}
MapCommandPtr MapStyleCommands::UpdateMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) {
  return Make<UpdateMapStyleCommand_CurMap>(std::move(style));
}

// --- resources -----------------------------------------------------------------------------------
MapCommandPtr ResourceCommands::ReadResource(const GUID& id, SharedHolder<ResourceObject> holder) {
  return Make<ReadResourceCommand>(ToUuid(id), holder);
}
// The filter travels by address, so it must stay alive while the command uses it; ReadShapes
// passes its filter by reference instead.
MapCommandPtr ResourceCommands::ReadResources(const ShapesFilterCriteria& filter, SharedListHolder<ResourceObject> holder) {
  return Make<ReadResourcesCommand>(&filter, holder);
}
MapCommandPtr ResourceCommands::AddResource_CurMap(const ResourceObject& resource) {
  return Make<AddResourceCommand_CurMap>(&resource);
}
// The GUID goes in as it is, while ReadResource converts its own to uuid first; the two command
// constructors take different forms.
MapCommandPtr ResourceCommands::DeleteResource(const GUID& id) { return Make<DeleteResourceCommand_CurMap>(id); }
MapCommandPtr ResourceCommands::AttachPendingResources(GUID objectId, bool clear) {
  return Make<AttachPendingResourcesCommand>(objectId, clear);
}
MapCommandPtr ResourceCommands::AddPendingResource(std::wstring path, int resourceType, int storePlace) {
  return Make<AddPendingResourceCommand>(std::move(path), resourceType, storePlace);
}
MapCommandPtr ResourceCommands::ClearPendingResources() { return Make<ClearPendingResourcesCommand>(); }
MapCommandPtr ResourceCommands::GetResourceFolder_CurMap(int resourceType, std::wstring* holder) {
  return Make<GetResourceFolderCommand_CurMap>(resourceType, holder);
}

// --- shapes --------------------------------------------------------------------------------------
MapCommandPtr ShapeCommands::ReadShape(const uuid& id, SharedHolder<ShapeObject> holder, bool, bool, bool) {
  // The map that holds the shape is read with every part, whatever the flags.
  return Make<ReadShapeCommand>(id, holder);
}
// The four lists share one type and so do the three flags, so only the position tells them apart:
// points, trajectories, polylines, parcels, then after the progress object coordinates,
// components, code attributes. Swapping two of either kind compiles without a warning and mixes up
// the results.
MapCommandPtr ShapeCommands::ReadAllShapes_CurMap(ShapeList* points, ShapeList* trajectories, ShapeList* polylines,
                                                  ShapeList* parcels, LoadProgress* progress, bool withCoords,
                                                  bool withComponents, bool withCodeAttributes) {
  return Make<ReadAllShapesCommand_CurMap>(points, trajectories, polylines, parcels, progress, withCoords,
                                           withComponents, withCodeAttributes);
}
MapCommandPtr ShapeCommands::ReadParentShapeIDs(const uuid& id, std::vector<uuid>* holder) {
  return Make<ReadParentShapeIDsCommand>(id, holder);
}
MapCommandPtr ShapeCommands::AddShape_CurMap(boost::shared_ptr<ShapeObject> shape, uuid* newId) {
  // This has to come before the move below, which hands the pointer on and leaves nothing to
  // dereference here. It also happens now and not at execution, so a command that is dropped
  // without being run has already had its shape and newId go through this step. The shape must not
  // be null.
  AssignShapeIdentifier(*shape, newId);
  return Make<AddShapeCommand_CurMap>(std::move(shape));
}
// Both identifiers go on by address, so the caller's two variables must live for as long as the
// command uses them. They are of one type: the point comes first, the polyshape second.
MapCommandPtr ShapeCommands::LinkPointToTheEndOfPolyShape_CurMap(const uuid& pointId, const uuid& polyShapeId) {
  return Make<LinkPointToTheEndOfPolyShapeCommand_CurMap>(&pointId, &polyShapeId);
}
MapCommandPtr ShapeCommands::UpdateShape(const boost::shared_ptr<ShapeObject>& shape, bool, bool, bool) {
  // Written with every part into the map that holds it, whatever the flags.
  return Make<UpdateShapeCommand>(shape);
}
MapCommandPtr ShapeCommands::DeleteShape(const uuid& id) { return Make<DeleteShapeCommand>(id); }
// Here the three flags do reach the command, unlike in ReadShape, so the caller chooses which
// parts are asked for.
MapCommandPtr ShapeCommands::ReadShape_CurMap(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                              bool withComponents, bool withCodeAttributes) {
  return Make<ReadShapeExCommand_CurMap>(id, holder, withCoords, withComponents, withCodeAttributes);
}
// The three unnamed flags are dropped, as in ReadShape; passing false for one of them does not
// change the command that is built.
MapCommandPtr ShapeCommands::ReadShapes(SharedListHolder<ShapeObject> holder, const ShapesFilterCriteria& filter, bool,
                                        bool, bool) {
  return Make<ReadShapesCommand>(filter, holder);
}
MapCommandPtr ShapeCommands::UpdateShape_CurMap(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                                bool withComponents, bool withCodeAttributes) {
  return Make<UpdateShapeExCommand_CurMap>(shape, withCoords, withComponents, withCodeAttributes);
}
MapCommandPtr ShapeCommands::IsPointNameAlreadyExist_CurMap(const std::wstring& name, bool* holder) {
  return Make<IsPointNameAlreadyExistCommand_CurMap>(name, holder);
}

// --- spectrum tests ------------------------------------------------------------------------------
MapCommandPtr SpectrumCommands::ReadSpectrumTests(const ShapesFilterCriteria& filter,
                                                  SharedListHolder<SpectrumTestObject> holder) {
  // The command keeps only the filter's address and builds the store's filter from it in Execute,
  // so the filter must live until then, and a change made in between still counts. Execute puts an
  // empty list in the holder before anything can fail, so after a failed read the caller finds an
  // empty list there and not a null pointer.
  return Make<ReadSpectrumTestsCommand>(&filter, holder);
}
// The address of id is kept, so pass a variable that lives until Execute and not a freshly
// converted temporary. Execute clears the holder first and fills it only after a successful read,
// so an earlier result never survives a failure.
MapCommandPtr SpectrumCommands::ReadSpectrumTest_CurMap(const uuid& id, SharedHolder<SpectrumTestObject> holder) {
  return Make<ReadSpectrumTestCommand_CurMap>(&id, holder);
}
// The same rules for id and holder apply as in ReadSpectrumTest_CurMap.
MapCommandPtr SpectrumCommands::ReadSpectrumMeas_CurMap(const uuid& id, SharedHolder<SpectrumMeas> holder) {
  return Make<ReadSpectrumMeasCommand_CurMap>(&id, holder);
}
// The measurement is turned into a record when the command executes, not here. Until then the
// caller's object must stay alive, and edits made to it, its test identifier included, go into the
// stored row.
MapCommandPtr SpectrumCommands::AddSpectrumMeas_CurMap(const SpectrumMeas& measurement) {
  return Make<AddSpectrumMeasCommand_CurMap>(&measurement);
}
// As with the measurement, the test is read at execution through the kept address.
MapCommandPtr SpectrumCommands::AddSpectrumTest_CurMap(const SpectrumTestObject& test) {
  return Make<AddSpectrumTestCommand_CurMap>(&test);
}

// --- metadata ------------------------------------------------------------------------------------
MapCommandPtr MetaDataCommands::SetOrganization(const std::wstring& value) { return Make<SetOrganizationCommand>(value); }
// Like the other setters here, this one makes a command that refers to the caller's string without
// copying it. After SetDivision(L"North") the temporary string is gone at the end of that
// statement, so the command may only run within the same statement; to run it later, keep the text
// in a named std::wstring.
MapCommandPtr MetaDataCommands::SetDivision(const std::wstring& value) { return Make<SetDivisionCommand>(value); }
MapCommandPtr MetaDataCommands::SetOperator(const std::wstring& value) { return Make<SetOperatorCommand>(value); }
MapCommandPtr MetaDataCommands::SetReceiverName(const std::wstring& value) { return Make<SetReceiverNameCommand>(value); }
MapCommandPtr MetaDataCommands::SetSystemID(const std::wstring& value) { return Make<SetSystemIDCommand>(value); }

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
