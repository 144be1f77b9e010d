#pragma once
// The ten groups of the domain-model implementation. Each holds the factory's controller (not
// owned) and converts as its slot says: a GUID becomes a uuid (ToUuid), a wide name UTF-8, once,
// here; the point name and the metadata values are kept by reference and converted when their
// command runs. The resource group replaces only its read slot and the spectrum group none: those slots
// run the SQL store in both configurations (the start-up installs it for both), on the map the
// domain side made current. The metadata group stands on the SQL-store group as well and replaces
// every slot.

#include "MapAccess/SqlStore/SqlStoreGroups.h"

namespace MapDomainModel {
class MapManagerController;
}

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

using Controller = ::MapDomainModel::MapManagerController;

class CoordCommands : public ICoordCommands {
 public:
  explicit CoordCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadCoordList_CurMap(SharedListHolder<CoordObject> holder, const GUID& objectId) override;
  MapCommandPtr AddCoord_CurMap(CoordObject* point) override;
  MapCommandPtr UpdateCoord_CurMap(CoordObject* point) override;
  MapCommandPtr InitCoord(CoordObject* point) override;
  MapCommandPtr ReadCoordById_CurMap(const uuid& id, SharedHolder<CoordObject> holder) override;

 private:
  Controller* controller_;
};

class CoordSysCommands : public ICoordSysCommands {
 public:
  explicit CoordSysCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadCoordSys_CurMap(const uuid& id, SharedHolder<CoordSysObject> holder) override;
  MapCommandPtr AddCoordSys_CurMap(boost::shared_ptr<CoordSysObject> record, uuid* newId) override;
  MapCommandPtr DeleteCoordSys(std::wstring sys, std::wstring zone, std::wstring vsys, std::wstring vzone) override;
  MapCommandPtr SetMapCoordSys_CurMap(const GUID& id) override;
  MapCommandPtr GetCoordSysID_CurMap(uuid* holder) override;
  MapCommandPtr GetGlobalCoordSysList(SharedListHolder<CoordSysObject> holder) override;

 private:
  Controller* controller_;
};

class CurMapCommands : public ICurMapCommands {
 public:
  explicit CurMapCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr InitMapOnStart() override;
  MapCommandPtr ReadCurMap(SharedHolder<MapObject> holder) override;
  MapCommandPtr ReadMap_byName(std::wstring name, SharedHolder<MapObject> holder) override;
  MapCommandPtr ReadMap_byObjID(const GUID& objectId, SharedHolder<MapObject> holder) override;
  MapCommandPtr ChooseCurMapByName(const std::wstring& name) override;
  MapCommandPtr ChooseCurMapByPoint(const GUID& objectId) override;
  MapCommandPtr CheckConnection_CurMap(bool* holder) override;

 private:
  Controller* controller_;
};

class LayerCommands : public ILayerCommands {
 public:
  explicit LayerCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadLayer(const GUID& layerId, SharedHolder<LayerObject> holder) override;
  MapCommandPtr ReadLayerSet_CurMap(SharedListHolder<LayerObject> holder) override;
  MapCommandPtr ReadLayersSetByMapName(const std::wstring& mapName, SharedListHolder<LayerObject> holder) override;
  MapCommandPtr UpdateLayer_CurMap(LayerObject& layer) override;
  MapCommandPtr DeleteContentsOfLayers_CurMap(const std::vector<GUID>& layerIds) override;
  MapCommandPtr GetLayerOfShape_CurMap(const GUID& shapeId, GUID* holder) override;

 private:
  Controller* controller_;
};

class MapCommands : public IMapCommands {
 public:
  explicit MapCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadMapsX(SharedListHolder<MapObject> holder) override;
  MapCommandPtr ReadModifiedMaps(double start, double end, SharedListHolder<MapObject> holder) override;
  MapCommandPtr CheckModifiedMapExistence(double start, double end, bool* holder) override;
  MapCommandPtr AddMap(const std::wstring& name, const std::wstring& briefName) override;
  MapCommandPtr DeleteMap(const std::wstring& name) override;
  MapCommandPtr RenameMap(const std::wstring& oldName, const std::wstring& newName,
                          const std::wstring& newBriefName) override;

 private:
  Controller* controller_;
};

class MapStyleCommands : public IMapStyleCommands {
 public:
  explicit MapStyleCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadMapStyle_CurMap(const uuid& styleId, SharedHolder<MapStyleObject> holder) override;
  MapCommandPtr AddMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) override;
  MapCommandPtr UpdateMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) override;

 private:
  Controller* controller_;
};

class ResourceCommands : public SqlStore::ResourceCommands {
 public:
  explicit ResourceCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadResource(const GUID& id, SharedHolder<ResourceObject> holder) override;

 private:
  Controller* controller_;
};

class ShapeCommands : public IShapeCommands {
 public:
  explicit ShapeCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadShape(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords, bool withComponents,
                          bool withCodeAttributes) override;
  MapCommandPtr ReadAllShapes_CurMap(ShapeList* points, ShapeList* trajectories, ShapeList* polylines,
                                     ShapeList* parcels, LoadProgress* progress, bool withCoords, bool withComponents,
                                     bool withCodeAttributes) override;
  MapCommandPtr ReadParentShapeIDs(const uuid& id, std::vector<uuid>* holder) override;
  MapCommandPtr AddShape_CurMap(boost::shared_ptr<ShapeObject> shape, uuid* newId) override;
  MapCommandPtr LinkPointToTheEndOfPolyShape_CurMap(const uuid& pointId, const uuid& polyShapeId) override;
  MapCommandPtr UpdateShape(const boost::shared_ptr<ShapeObject>& shape, bool withCoords, bool withComponents,
                            bool withCodeAttributes) override;
  MapCommandPtr DeleteShape(const uuid& id) override;
  MapCommandPtr ReadShape_CurMap(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                 bool withComponents, bool withCodeAttributes) override;
  MapCommandPtr ReadShapes(SharedListHolder<ShapeObject> holder, const ShapesFilterCriteria& filter, bool withCoords,
                           bool withComponents, bool withCodeAttributes) override;
  MapCommandPtr UpdateShape_CurMap(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                   bool withComponents, bool withCodeAttributes) override;
  MapCommandPtr IsPointNameAlreadyExist_CurMap(const std::wstring& name, bool* holder) override;

 private:
  Controller* controller_;
};

// Slot 0 (the list of tests) stays the SQL store's; slots 1-4 are the domain model's, which keep
// no spectrum tests.
class SpectrumCommands : public SqlStore::SpectrumCommands {
 public:
  explicit SpectrumCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr ReadSpectrumTest_CurMap(const uuid& id, SharedHolder<SpectrumTestObject> holder) override;
  MapCommandPtr ReadSpectrumMeas_CurMap(const uuid& id, SharedHolder<SpectrumMeas> holder) override;
  MapCommandPtr AddSpectrumMeas_CurMap(const SpectrumMeas& measurement) override;
  MapCommandPtr AddSpectrumTest_CurMap(const SpectrumTestObject& test) override;

 private:
  Controller* controller_;
};

// Built on the SQL-store group like the resource and spectrum groups; it replaces all five slots
// with the context's commands, which take no controller.
class MetaDataCommands : public SqlStore::MetaDataCommands {
 public:
  explicit MetaDataCommands(Controller* controller) : controller_(controller) {}
  MapCommandPtr SetOrganization(const std::wstring& value) override;
  MapCommandPtr SetDivision(const std::wstring& value) override;
  MapCommandPtr SetOperator(const std::wstring& value) override;
  MapCommandPtr SetReceiverName(const std::wstring& value) override;
  MapCommandPtr SetSystemID(const std::wstring& value) override;

 private:
  [[maybe_unused]] Controller* controller_;
};

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
