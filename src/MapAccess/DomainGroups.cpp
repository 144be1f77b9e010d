#include "MapAccess/DomainGroups.h"

#include <boost/make_shared.hpp>

#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapCommandBase.h"
#include "MapAccess/ShapeIdentifier.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

namespace {

// Arguments as the slot converted them, for the stand-in's log line.
std::string Arg(const uuid& id) { return Util::UuidToString(id); }
std::string Arg(const std::wstring& wide) { return '"' + Util::WideToUtf8(wide) + '"'; }
std::string Arg(double value) { return Util::ToString(value); }
std::string Arg(bool value) { return value ? "true" : "false"; }

std::string Call(const char* name, const std::vector<std::string>& args = {}) {
  std::string text = std::string("MapDomainModel::") + name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i == 0 ? "" : ", ") + args[i];
  return text + ")";
}

// The command and its count in one block.
MapCommandPtr Pending(const std::string& call) { return boost::make_shared<NotYetAvailableCommand>(call); }

}  // namespace

// --- coordinates ---------------------------------------------------------------------------------
MapCommandPtr CoordCommands::ReadCoordList_CurMap(SharedListHolder<CoordObject>, const GUID& objectId) {
  return Pending(Call("ReadCoordListCommand_CurMap", {Arg(ToUuid(objectId))}));
}
MapCommandPtr CoordCommands::AddCoord_CurMap(CoordObject*) { return Pending(Call("AddCoordCommand_CurMap")); }
MapCommandPtr CoordCommands::UpdateCoord_CurMap(CoordObject*) { return Pending(Call("UpdateCoordCommand_CurMap")); }
MapCommandPtr CoordCommands::InitCoord(CoordObject*) { return Pending(Call("InitCoordCommand")); }
MapCommandPtr CoordCommands::ReadCoordById_CurMap(const uuid& id, SharedHolder<CoordObject>) {
  return Pending(Call("ReadCoordByIdCommand_CurMap", {Arg(id)}));
}

// --- coordinate systems --------------------------------------------------------------------------
MapCommandPtr CoordSysCommands::ReadCoordSys_CurMap(const uuid& id, SharedHolder<CoordSysObject>) {
  return Pending(Call("ReadCoordSysCommand_CurMap", {Arg(id)}));
}
MapCommandPtr CoordSysCommands::AddCoordSys_CurMap(boost::shared_ptr<CoordSysObject>, uuid*) {
  return Pending(Call("AddCoordSysCommand_CurMap"));
}
MapCommandPtr CoordSysCommands::DeleteCoordSys(std::wstring sys, std::wstring zone, std::wstring vsys,
                                               std::wstring vzone) {
  return Pending(Call("DeleteCoordSysCommand", {Arg(sys), Arg(zone), Arg(vsys), Arg(vzone)}));
}
MapCommandPtr CoordSysCommands::SetMapCoordSys_CurMap(const GUID& id) {
  // This command keeps the GUID and converts it when it runs.
  return Pending(Call("SetMapCoordSysCommand_CurMap", {"GUID " + Util::GuidToString(id)}));
}
MapCommandPtr CoordSysCommands::GetCoordSysID_CurMap(uuid*) { return Pending(Call("GetCoordSysIDCommand_CurMap")); }
MapCommandPtr CoordSysCommands::GetGlobalCoordSysList(SharedListHolder<CoordSysObject>) {
  return Pending(Call("GetGlobalCoordSysListCommand"));
}

// --- current map ---------------------------------------------------------------------------------
MapCommandPtr CurMapCommands::InitMapOnStart() { return Pending(Call("InitMapOnStartCommand")); }
MapCommandPtr CurMapCommands::ReadCurMap(SharedHolder<MapObject>) { return Pending(Call("ReadCurMapCommand")); }
MapCommandPtr CurMapCommands::ReadMap_byName(std::wstring name, SharedHolder<MapObject>) {
  return Pending(Call("ReadMapCommand_byName", {Arg(name)}));
}
MapCommandPtr CurMapCommands::ReadMap_byObjID(const GUID& objectId, SharedHolder<MapObject>) {
  return Pending(Call("ReadMapCommand_byObjID", {Arg(ToUuid(objectId))}));
}
MapCommandPtr CurMapCommands::ChooseCurMapByName(const std::wstring& name) {
  return Pending(Call("ChooseCurMapByNameCommand", {Arg(name)}));
}
MapCommandPtr CurMapCommands::ChooseCurMapByPoint(const GUID& objectId) {
  return Pending(Call("ChooseCurMapByPointCommand", {Arg(ToUuid(objectId))}));
}
MapCommandPtr CurMapCommands::CheckConnection_CurMap(bool*) { return Pending(Call("CheckConnectionCommand_CurMap")); }

// --- layers --------------------------------------------------------------------------------------
MapCommandPtr LayerCommands::ReadLayer(const GUID& layerId, SharedHolder<LayerObject>) {
  return Pending(Call("ReadLayerCommand", {Arg(ToUuid(layerId))}));
}
MapCommandPtr LayerCommands::ReadLayerSet_CurMap(SharedListHolder<LayerObject>) {
  return Pending(Call("ReadLayerSetCommand_CurMap"));
}
MapCommandPtr LayerCommands::ReadLayersSetByMapName(const std::wstring&, SharedListHolder<LayerObject>) {
  return Pending(Call("ReadLayersSetByMapNameCommand"));
}
MapCommandPtr LayerCommands::UpdateLayer_CurMap(LayerObject&) { return Pending(Call("UpdateLayerCommand_CurMap")); }
MapCommandPtr LayerCommands::DeleteContentsOfLayers_CurMap(const std::vector<GUID>& layerIds) {
  std::vector<std::string> args;
  for (const GUID& id : layerIds) args.push_back("GUID " + Util::GuidToString(id));
  return Pending(Call("DeleteContentsOfLayersCommand_CurMap", args));
}
MapCommandPtr LayerCommands::GetLayerOfShape_CurMap(const GUID& shapeId, GUID*) {
  return Pending(Call("GetLayerOfShapeCommand_CurMap", {"GUID " + Util::GuidToString(shapeId)}));
}

// --- maps ----------------------------------------------------------------------------------------
MapCommandPtr MapCommands::ReadMapsX(SharedListHolder<MapObject>) { return Pending(Call("ReadMapsCommandX")); }
MapCommandPtr MapCommands::ReadModifiedMaps(double start, double end, SharedListHolder<MapObject>) {
  return Pending(Call("ReadModifiedMapsCommand", {Arg(start), Arg(end)}));
}
MapCommandPtr MapCommands::CheckModifiedMapExistence(double start, double end, bool*) {
  return Pending(Call("CheckModifiedMapExistenceCommand", {Arg(start), Arg(end)}));
}
MapCommandPtr MapCommands::AddMap(const std::wstring& name, const std::wstring& briefName) {
  return Pending(Call("AddMapCommand", {Arg(name), Arg(briefName)}));
}
MapCommandPtr MapCommands::DeleteMap(const std::wstring& name) {
  return Pending(Call("DeleteMapCommand", {Arg(name)}));
}
MapCommandPtr MapCommands::RenameMap(const std::wstring& oldName, const std::wstring& newName,
                                     const std::wstring& newBriefName) {
  return Pending(Call("RenameMapCommand", {Arg(oldName), Arg(newName), Arg(newBriefName)}));
}

// --- map styles ----------------------------------------------------------------------------------
MapCommandPtr MapStyleCommands::ReadMapStyle_CurMap(const uuid& styleId, SharedHolder<MapStyleObject>) {
  return Pending(Call("ReadMapStyleCommand_CurMap", {Arg(styleId)}));
}
MapCommandPtr MapStyleCommands::AddMapStyle_CurMap(boost::shared_ptr<MapStyleObject>) {
  return Pending(Call("AddMapStyleCommand_CurMap"));
}
MapCommandPtr MapStyleCommands::UpdateMapStyle_CurMap(boost::shared_ptr<MapStyleObject>) {
  return Pending(Call("UpdateMapStyleCommand_CurMap"));
}

// --- resources -----------------------------------------------------------------------------------
MapCommandPtr ResourceCommands::ReadResource(const GUID& id, SharedHolder<ResourceObject>) {
  return Pending(Call("ReadResourceCommand", {Arg(ToUuid(id))}));
}

// --- shapes --------------------------------------------------------------------------------------
MapCommandPtr ShapeCommands::ReadShape(const uuid& id, SharedHolder<ShapeObject>, bool withCoords,
                                       bool withComponents, bool withCodeAttributes) {
  return Pending(Call("ReadShapeCommand", {Arg(id), Arg(withCoords), Arg(withComponents), Arg(withCodeAttributes)}));
}
MapCommandPtr ShapeCommands::ReadAllShapes_CurMap(ShapeList*, ShapeList*, ShapeList*, ShapeList*, LoadProgress*,
                                                  bool withCoords, bool withComponents, bool withCodeAttributes) {
  return Pending(
      Call("ReadAllShapesCommand_CurMap", {Arg(withCoords), Arg(withComponents), Arg(withCodeAttributes)}));
}
MapCommandPtr ShapeCommands::ReadParentShapeIDs(const uuid& id, std::vector<uuid>*) {
  return Pending(Call("ReadParentShapeIDsCommand", {Arg(id)}));
}
MapCommandPtr ShapeCommands::AddShape_CurMap(boost::shared_ptr<ShapeObject> shape, uuid* newId) {
  AssignShapeIdentifier(*shape, newId);
  return Pending(Call("AddShapeCommand_CurMap", {Arg(shape->ID.Value)}));
}
MapCommandPtr ShapeCommands::LinkPointToTheEndOfPolyShape_CurMap(const uuid& pointId, const uuid& polyShapeId) {
  return Pending(Call("LinkPointToTheEndOfPolyShapeCommand_CurMap", {Arg(pointId), Arg(polyShapeId)}));
}
MapCommandPtr ShapeCommands::UpdateShape(const boost::shared_ptr<ShapeObject>&, bool withCoords, bool withComponents,
                                         bool withCodeAttributes) {
  return Pending(Call("UpdateShapeCommand", {Arg(withCoords), Arg(withComponents), Arg(withCodeAttributes)}));
}
MapCommandPtr ShapeCommands::DeleteShape(const uuid& id) { return Pending(Call("DeleteShapeCommand", {Arg(id)})); }
MapCommandPtr ShapeCommands::ReadShape_CurMap(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                              bool withComponents, bool withCodeAttributes) {
  // One command class serves both slots here.
  return ReadShape(id, holder, withCoords, withComponents, withCodeAttributes);
}
MapCommandPtr ShapeCommands::ReadShapes(SharedListHolder<ShapeObject>, const ShapesFilterCriteria&, bool withCoords,
                                        bool withComponents, bool withCodeAttributes) {
  return Pending(Call("ReadShapesCommand", {Arg(withCoords), Arg(withComponents), Arg(withCodeAttributes)}));
}
MapCommandPtr ShapeCommands::UpdateShape_CurMap(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                                bool withComponents, bool withCodeAttributes) {
  return UpdateShape(shape, withCoords, withComponents, withCodeAttributes);
}
MapCommandPtr ShapeCommands::IsPointNameAlreadyExist_CurMap(const std::wstring& name, bool*) {
  return Pending(Call("IsPointNameAlreadyExistCommand_CurMap", {Arg(name)}));
}

// --- spectrum tests ------------------------------------------------------------------------------
MapCommandPtr SpectrumCommands::ReadSpectrumTest_CurMap(const uuid& id, SharedHolder<SpectrumTestObject>) {
  return Pending(Call("ReadSpectrumTestCommand_CurMap", {Arg(id)}));
}
MapCommandPtr SpectrumCommands::ReadSpectrumMeas_CurMap(const uuid& id, SharedHolder<SpectrumMeas>) {
  return Pending(Call("ReadSpectrumMeasCommand_CurMap", {Arg(id)}));
}
MapCommandPtr SpectrumCommands::AddSpectrumMeas_CurMap(const SpectrumMeas&) {
  return Pending(Call("AddSpectrumMeasCommand_CurMap"));
}
MapCommandPtr SpectrumCommands::AddSpectrumTest_CurMap(const SpectrumTestObject&) {
  return Pending(Call("AddSpectrumTestCommand_CurMap"));
}

// --- metadata ------------------------------------------------------------------------------------
MapCommandPtr MetaDataCommands::SetOrganization(const std::wstring&) {
  return Pending(Call("MetaData::SetOrganizationCommand"));
}
MapCommandPtr MetaDataCommands::SetDivision(const std::wstring&) { return Pending(Call("MetaData::SetDivisionCommand")); }
MapCommandPtr MetaDataCommands::SetOperator(const std::wstring&) { return Pending(Call("MetaData::SetOperatorCommand")); }
MapCommandPtr MetaDataCommands::SetReceiverName(const std::wstring&) {
  return Pending(Call("MetaData::SetReceiverNameCommand"));
}
MapCommandPtr MetaDataCommands::SetSystemID(const std::wstring&) { return Pending(Call("MetaData::SetSystemIDCommand")); }

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
