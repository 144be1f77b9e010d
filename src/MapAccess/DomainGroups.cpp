#include "MapAccess/DomainGroups.h"

#include <boost/make_shared.hpp>

#include "MapAccess/Domain/DomainCoordCommands.h"
#include "MapAccess/Domain/DomainLayerCommands.h"
#include "MapAccess/Domain/DomainMapCommands.h"
#include "MapAccess/Domain/DomainMetaDataCommands.h"
#include "MapAccess/Domain/DomainShapeCommands.h"
#include "MapAccess/IdentifierForms.h"
#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

namespace {

template <class C, class... A>
MapCommandPtr Make(A&&... args) {
  return boost::make_shared<C>(std::forward<A>(args)...);
}

std::string Utf8(const std::wstring& text) { return Util::WideToUtf8(text); }

ShapeLists Lists(bool coords, bool components, bool attributes) {
  ShapeLists lists;
  lists.coords = coords;
  lists.components = components;
  lists.attributes = attributes;
  return lists;
}

}  // namespace

// --- coordinates ---------------------------------------------------------------------------------
MapCommandPtr CoordCommands::ReadCoordList_CurMap(SharedListHolder<CoordObject> holder, const GUID& objectId) {
  return Make<ReadCoordListCommand_CurMap>(controller_, holder, ToUuid(objectId));
}
MapCommandPtr CoordCommands::AddCoord_CurMap(CoordObject* point) {
  return Make<AddCoordCommand_CurMap>(controller_, point);
}
MapCommandPtr CoordCommands::UpdateCoord_CurMap(CoordObject* point) {
  return Make<UpdateCoordCommand_CurMap>(controller_, point);
}
MapCommandPtr CoordCommands::InitCoord(CoordObject* point) { return Make<InitCoordCommand>(controller_, point); }
MapCommandPtr CoordCommands::ReadCoordById_CurMap(const uuid& id, SharedHolder<CoordObject> holder) {
  return Make<ReadCoordByIdCommand_CurMap>(controller_, id, holder);
}

// --- coordinate systems --------------------------------------------------------------------------
MapCommandPtr CoordSysCommands::ReadCoordSys_CurMap(const uuid& id, SharedHolder<CoordSysObject> holder) {
  return Make<ReadCoordSysCommand_CurMap>(controller_, id, holder);
}
MapCommandPtr CoordSysCommands::AddCoordSys_CurMap(boost::shared_ptr<CoordSysObject> record, uuid* newId) {
  return Make<AddCoordSysCommand_CurMap>(controller_, std::move(record), newId);
}
MapCommandPtr CoordSysCommands::DeleteCoordSys(std::wstring sys, std::wstring zone, std::wstring vsys,
                                               std::wstring vzone) {
  return Make<DeleteCoordSysCommand>(controller_, Utf8(sys), Utf8(zone), Utf8(vsys), Utf8(vzone));
}
MapCommandPtr CoordSysCommands::SetMapCoordSys_CurMap(const GUID& id) {
  return Make<SetMapCoordSysCommand_CurMap>(controller_, id);
}
MapCommandPtr CoordSysCommands::GetCoordSysID_CurMap(uuid* holder) {
  return Make<GetCoordSysIDCommand_CurMap>(controller_, holder);
}
MapCommandPtr CoordSysCommands::GetGlobalCoordSysList(SharedListHolder<CoordSysObject> holder) {
  return Make<GetGlobalCoordSysListCommand>(controller_, holder);
}

// --- current map ---------------------------------------------------------------------------------
MapCommandPtr CurMapCommands::InitMapOnStart() { return Make<InitMapOnStartCommand>(controller_); }
MapCommandPtr CurMapCommands::ReadCurMap(SharedHolder<MapObject> holder) {
  return Make<ReadCurMapCommand>(controller_, holder);
}
MapCommandPtr CurMapCommands::ReadMap_byName(std::wstring name, SharedHolder<MapObject> holder) {
  return Make<ReadMapCommand_byName>(controller_, Utf8(name), holder);
}
MapCommandPtr CurMapCommands::ReadMap_byObjID(const GUID& objectId, SharedHolder<MapObject> holder) {
  return Make<ReadMapCommand_byObjID>(controller_, ToUuid(objectId), holder);
}
MapCommandPtr CurMapCommands::ChooseCurMapByName(const std::wstring& name) {
  return Make<ChooseCurMapByNameCommand>(controller_, Utf8(name));
}
MapCommandPtr CurMapCommands::ChooseCurMapByPoint(const GUID& objectId) {
  return Make<ChooseCurMapByPointCommand>(controller_, ToUuid(objectId));
}
MapCommandPtr CurMapCommands::CheckConnection_CurMap(bool* holder) {
  return Make<CheckConnectionCommand_CurMap>(controller_, holder);
}

// --- layers --------------------------------------------------------------------------------------
MapCommandPtr LayerCommands::ReadLayer(const GUID& layerId, SharedHolder<LayerObject> holder) {
  return Make<ReadLayerCommand>(controller_, ToUuid(layerId), holder);
}
MapCommandPtr LayerCommands::ReadLayerSet_CurMap(SharedListHolder<LayerObject> holder) {
  return Make<ReadLayerSetCommand_CurMap>(holder);
}
MapCommandPtr LayerCommands::ReadLayersSetByMapName(const std::wstring& mapName, SharedListHolder<LayerObject> holder) {
  return Make<ReadLayersSetByMapNameCommand>(controller_, &mapName, holder);
}
MapCommandPtr LayerCommands::UpdateLayer_CurMap(LayerObject& layer) {
  return Make<UpdateLayerCommand_CurMap>(controller_, &layer);
}
MapCommandPtr LayerCommands::DeleteContentsOfLayers_CurMap(const std::vector<GUID>& layerIds) {
  return Make<DeleteContentsOfLayersCommand_CurMap>(controller_, layerIds);
}
MapCommandPtr LayerCommands::GetLayerOfShape_CurMap(const GUID& shapeId, GUID* holder) {
  return Make<GetLayerOfShapeCommand_CurMap>(controller_, shapeId, holder);
}

// --- maps ----------------------------------------------------------------------------------------
MapCommandPtr MapCommands::ReadMapsX(SharedListHolder<MapObject> holder) {
  return Make<ReadMapsCommandX>(controller_, holder);
}
MapCommandPtr MapCommands::ReadModifiedMaps(double start, double end, SharedListHolder<MapObject> holder) {
  return Make<ReadModifiedMapsCommand>(controller_, holder, start, end);
}
MapCommandPtr MapCommands::CheckModifiedMapExistence(double start, double end, bool* holder) {
  return Make<CheckModifiedMapExistenceCommand>(controller_, start, end, holder);
}
MapCommandPtr MapCommands::AddMap(const std::wstring& name, const std::wstring& briefName) {
  return Make<AddMapCommand>(Utf8(name), Utf8(briefName));
}
MapCommandPtr MapCommands::DeleteMap(const std::wstring& name) {
  return Make<DeleteMapCommand>(controller_, Utf8(name));
}
MapCommandPtr MapCommands::RenameMap(const std::wstring& oldName, const std::wstring& newName,
                                     const std::wstring& newBriefName) {
  return Make<RenameMapCommand>(controller_, Utf8(oldName), Utf8(newName), Utf8(newBriefName));
}

// --- map styles ----------------------------------------------------------------------------------
MapCommandPtr MapStyleCommands::ReadMapStyle_CurMap(const uuid& styleId, SharedHolder<MapStyleObject> holder) {
  return Make<ReadMapStyleCommand_CurMap>(controller_, styleId, holder);
}
MapCommandPtr MapStyleCommands::AddMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) {
  return Make<AddMapStyleCommand_CurMap>(controller_, std::move(style));
}
MapCommandPtr MapStyleCommands::UpdateMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) {
  return Make<UpdateMapStyleCommand_CurMap>(controller_, std::move(style));
}

// --- resources: the read here, the other slots from the SQL-store group ---------------------------
MapCommandPtr ResourceCommands::ReadResource(const GUID& id, SharedHolder<ResourceObject> holder) {
  return Make<ReadResourceCommand>(controller_, ToUuid(id), holder);
}

// --- shapes --------------------------------------------------------------------------------------
MapCommandPtr ShapeCommands::ReadShape(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                       bool withComponents, bool withCodeAttributes) {
  return Make<ReadShapeCommand>(id, holder, Lists(withCoords, withComponents, withCodeAttributes));
}
MapCommandPtr ShapeCommands::ReadAllShapes_CurMap(ShapeList* points, ShapeList* trajectories, ShapeList* polylines,
                                                  ShapeList* parcels, LoadProgress* progress, bool withCoords,
                                                  bool withComponents, bool withCodeAttributes) {
  return Make<ReadAllShapesCommand_CurMap>(controller_, points, trajectories, polylines, parcels, progress,
                                           Lists(withCoords, withComponents, withCodeAttributes));
}
MapCommandPtr ShapeCommands::ReadParentShapeIDs(const uuid& id, std::vector<uuid>* holder) {
  return Make<ReadParentShapeIDsCommand>(controller_, id, holder);
}
MapCommandPtr ShapeCommands::AddShape_CurMap(boost::shared_ptr<ShapeObject> shape, uuid* newId) {
  // The caller knows the identifier before the command runs.
  if (shape) {
    shape->ID.GenerateIfUnset();
    if (newId != nullptr) *newId = shape->ID.Value;
  }
  return Make<AddShapeCommand_CurMap>(std::move(shape));
}
MapCommandPtr ShapeCommands::LinkPointToTheEndOfPolyShape_CurMap(const uuid& pointId, const uuid& polyShapeId) {
  return Make<LinkPointToTheEndOfPolyShapeCommand_CurMap>(controller_, pointId, polyShapeId);
}
MapCommandPtr ShapeCommands::UpdateShape(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                         bool withComponents, bool withCodeAttributes) {
  return Make<UpdateShapeCommand>(controller_, shape, Lists(withCoords, withComponents, withCodeAttributes));
}
MapCommandPtr ShapeCommands::DeleteShape(const uuid& id) { return Make<DeleteShapeCommand>(controller_, id); }
MapCommandPtr ShapeCommands::ReadShape_CurMap(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                              bool withComponents, bool withCodeAttributes) {
  return ReadShape(id, holder, withCoords, withComponents, withCodeAttributes);
}
MapCommandPtr ShapeCommands::ReadShapes(SharedListHolder<ShapeObject> holder, const ShapesFilterCriteria& filter,
                                        bool withCoords, bool withComponents, bool withCodeAttributes) {
  return Make<ReadShapesCommand>(controller_, holder, &filter, Lists(withCoords, withComponents, withCodeAttributes));
}
MapCommandPtr ShapeCommands::UpdateShape_CurMap(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                                bool withComponents, bool withCodeAttributes) {
  return UpdateShape(shape, withCoords, withComponents, withCodeAttributes);
}
MapCommandPtr ShapeCommands::IsPointNameAlreadyExist_CurMap(const std::wstring& name, bool* holder) {
  return Make<IsPointNameAlreadyExistCommand_CurMap>(controller_, name, holder);
}

// --- metadata ------------------------------------------------------------------------------------
MapCommandPtr SpectrumCommands::ReadSpectrumTest_CurMap(const uuid& id, SharedHolder<SpectrumTestObject> holder) {
  return Make<ReadSpectrumTestCommand_CurMap>(controller_, &id, holder);
}

MapCommandPtr SpectrumCommands::ReadSpectrumMeas_CurMap(const uuid& id, SharedHolder<SpectrumMeas> holder) {
  return Make<ReadSpectrumMeasCommand_CurMap>(controller_, &id, holder);
}

MapCommandPtr SpectrumCommands::AddSpectrumMeas_CurMap(const SpectrumMeas& measurement) {
  return Make<AddSpectrumMeasCommand_CurMap>(controller_, &measurement);
}

MapCommandPtr SpectrumCommands::AddSpectrumTest_CurMap(const SpectrumTestObject& test) {
  return Make<AddSpectrumTestCommand_CurMap>(controller_, &test);
}

MapCommandPtr MetaDataCommands::SetOrganization(const std::wstring& value) {
  return Make<MetaData::SetOrganizationCommand>(value);
}
MapCommandPtr MetaDataCommands::SetDivision(const std::wstring& value) {
  return Make<MetaData::SetDivisionCommand>(value);
}
MapCommandPtr MetaDataCommands::SetOperator(const std::wstring& value) {
  return Make<MetaData::SetOperatorCommand>(value);
}
MapCommandPtr MetaDataCommands::SetReceiverName(const std::wstring& value) {
  return Make<MetaData::SetReceiverNameCommand>(value);
}
MapCommandPtr MetaDataCommands::SetSystemID(const std::wstring& value) {
  return Make<MetaData::SetSystemIDCommand>(value);
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
