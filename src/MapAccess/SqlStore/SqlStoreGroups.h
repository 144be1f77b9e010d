/*
 * Implements the interfaces of ICommandGroups.h over the SQL stores, one class for each family of
 * operations. A caller asks a group for a command and runs that command as a separate step, so
 * getting a pointer back says nothing about success. Results arrive through the holders and
 * pointers given at creation, which therefore have to stay valid until the command has run. As the
 * groups have no data members, one object of a class serves as well as another.
 */
#pragma once
// The ten groups of the SQL-store implementation. They hold nothing; each operation allocates its
// command alone and hands it over as a shared pointer, with the caller's arguments unconverted.

#include "MapAccess/ICommandGroups.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// A list is looked up by a GUID, a single coordinate by a uuid; only the GUID is converted on the
// way to its command.
class CoordCommands : public ICoordCommands {
 public:
  MapCommandPtr ReadCoordList_CurMap(SharedListHolder<CoordObject> holder, const GUID& objectId) override;
  MapCommandPtr AddCoord_CurMap(CoordObject* point) override;
  MapCommandPtr UpdateCoord_CurMap(CoordObject* point) override;
  MapCommandPtr InitCoord(CoordObject* point) override;
  MapCommandPtr ReadCoordById_CurMap(const uuid& id, SharedHolder<CoordObject> holder) override;
};

// DeleteCoordSys names its target by four texts, while SetMapCoordSys_CurMap and
// ReadCoordSys_CurMap go by identifier.
class CoordSysCommands : public ICoordSysCommands {
 public:
  MapCommandPtr ReadCoordSys_CurMap(const uuid& id, SharedHolder<CoordSysObject> holder) override;
  MapCommandPtr AddCoordSys_CurMap(boost::shared_ptr<CoordSysObject> record, uuid* newId) override;
  MapCommandPtr DeleteCoordSys(std::wstring sys, std::wstring zone, std::wstring vsys, std::wstring vzone) override;
  MapCommandPtr SetMapCoordSys_CurMap(const GUID& id) override;
  MapCommandPtr GetCoordSysID_CurMap(uuid* holder) override;
  MapCommandPtr GetGlobalCoordSysList(SharedListHolder<CoordSysObject> holder) override;
};

// InitMapOnStart and the two ChooseCurMap operations have no output parameter, so the command's
// own result is all that they hand back to the caller directly.
class CurMapCommands : public ICurMapCommands {
 public:
  MapCommandPtr InitMapOnStart() override;
  MapCommandPtr ReadCurMap(SharedHolder<MapObject> holder) override;
  MapCommandPtr ReadMap_byName(std::wstring name, SharedHolder<MapObject> holder) override;
  MapCommandPtr ReadMap_byObjID(const GUID& objectId, SharedHolder<MapObject> holder) override;
  MapCommandPtr ChooseCurMapByName(const std::wstring& name) override;
  MapCommandPtr ChooseCurMapByPoint(const GUID& objectId) override;
  MapCommandPtr CheckConnection_CurMap(bool* holder) override;
};

// Identifiers are GUIDs throughout this group. ReadLayer and DeleteContentsOfLayers_CurMap convert
// them to uuid for their commands, while GetLayerOfShape_CurMap passes on the addresses of the
// GUIDs themselves.
class LayerCommands : public ILayerCommands {
 public:
  MapCommandPtr ReadLayer(const GUID& layerId, SharedHolder<LayerObject> holder) override;
  MapCommandPtr ReadLayerSet_CurMap(SharedListHolder<LayerObject> holder) override;
  MapCommandPtr ReadLayersSetByMapName(const std::wstring& mapName, SharedListHolder<LayerObject> holder) override;
  // The reference is not const and its address goes to the command, so the command works with the
  // caller's own layer, which must still exist when it runs.
  MapCommandPtr UpdateLayer_CurMap(LayerObject& layer) override;
  MapCommandPtr DeleteContentsOfLayers_CurMap(const std::vector<GUID>& layerIds) override;
  MapCommandPtr GetLayerOfShape_CurMap(const GUID& shapeId, GUID* holder) override;
};

// CheckModifiedMapExistence takes the same start and end as ReadModifiedMaps but answers with a
// bool in place of a list.
class MapCommands : public IMapCommands {
 public:
  MapCommandPtr ReadMapsX(SharedListHolder<MapObject> holder) override;
  MapCommandPtr ReadModifiedMaps(double start, double end, SharedListHolder<MapObject> holder) override;
  MapCommandPtr CheckModifiedMapExistence(double start, double end, bool* holder) override;
  MapCommandPtr AddMap(const std::wstring& name, const std::wstring& briefName) override;
  MapCommandPtr DeleteMap(const std::wstring& name) override;
  MapCommandPtr RenameMap(const std::wstring& oldName, const std::wstring& newName,
                          const std::wstring& newBriefName) override;
};

// Both writers take a shared pointer by value and move it into the command, so they share the
// caller's style object and do not copy it; a change made to the style before execution is a
// change to that same object.
class MapStyleCommands : public IMapStyleCommands {
 public:
  MapCommandPtr ReadMapStyle_CurMap(const uuid& styleId, SharedHolder<MapStyleObject> holder) override;
  MapCommandPtr AddMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) override;
  MapCommandPtr UpdateMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) override;
};

// ReadResources and AddResource_CurMap pass on the addresses of the caller's objects, which must
// outlive the command's use of them. AttachPendingResources and AddPendingResource take their
// arguments by value, so they ask nothing of the caller's variables after the call.
class ResourceCommands : public IResourceCommands {
 public:
  MapCommandPtr ReadResource(const GUID& id, SharedHolder<ResourceObject> holder) override;
  MapCommandPtr ReadResources(const ShapesFilterCriteria& filter, SharedListHolder<ResourceObject> holder) override;
  MapCommandPtr AddResource_CurMap(const ResourceObject& resource) override;
  MapCommandPtr DeleteResource(const GUID& id) override;
  MapCommandPtr AttachPendingResources(GUID objectId, bool clear) override;
  MapCommandPtr AddPendingResource(std::wstring path, int resourceType, int storePlace) override;
  MapCommandPtr ClearPendingResources() override;
  MapCommandPtr GetResourceFolder_CurMap(int resourceType, std::wstring* holder) override;
};

// The three with-flags have an effect only in the operations whose names end in _CurMap.
// ReadShape, ReadShapes and UpdateShape accept them because the interface has them, and ignore
// them.
class ShapeCommands : public IShapeCommands {
 public:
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
};

// Reading a test gives its measurements without their channels; to get those, call
// ReadSpectrumMeas_CurMap for each measurement. The const references here are kept by address
// until the command executes, so none of them may be a temporary that ends sooner.
class SpectrumCommands : public ISpectrumCommands {
 public:
  MapCommandPtr ReadSpectrumTests(const ShapesFilterCriteria& filter,
                                  SharedListHolder<SpectrumTestObject> holder) override;
  MapCommandPtr ReadSpectrumTest_CurMap(const uuid& id, SharedHolder<SpectrumTestObject> holder) override;
  MapCommandPtr ReadSpectrumMeas_CurMap(const uuid& id, SharedHolder<SpectrumMeas> holder) override;
  MapCommandPtr AddSpectrumMeas_CurMap(const SpectrumMeas& measurement) override;
  MapCommandPtr AddSpectrumTest_CurMap(const SpectrumTestObject& test) override;
};

// The five setters build the same kind of command and differ only in the name that the text is
// stored under. When the write to the current map fails, the command reports failure even if the
// general database took the value.
class MetaDataCommands : public IMetaDataCommands {
 public:
  MapCommandPtr SetOrganization(const std::wstring& value) override;
  MapCommandPtr SetDivision(const std::wstring& value) override;
  MapCommandPtr SetOperator(const std::wstring& value) override;
  MapCommandPtr SetReceiverName(const std::wstring& value) override;
  MapCommandPtr SetSystemID(const std::wstring& value) override;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
