/*
 * Declares the abstract interfaces from which callers obtain map commands, grouped by subject. A
 * caller asks a group for a command, passes it to the context's Execute, and reads its holder only
 * after that has returned true. Results come back through pointers to the caller's variables,
 * because Execute itself returns nothing but success or failure. The groups mix both identifier
 * forms, so a value read through one method may need ToGuid or ToUuid before it goes to another.
 */
#pragma once
// The ten command groups of the factory. Every operation only creates a command (it reads and
// writes nothing; AddShape_CurMap alone gives a shape without identifier a new one) and returns it
// unexecuted. Holders are caller-owned and kept by pointer until the command has run.
//
// Identifier forms are part of each signature: `GUID` is the Windows structure order,
// `boost::uuids::uuid` the RFC 4122 order (IdentifierForms.h converts). Groups are members of the
// factory and are never deleted through these interfaces.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/CoordSysObject.h"
#include "MapAccess/IMapAccessCommand.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapObject.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapAccess/SpectrumObjects.h"
#include "Utils/Text/Guid.h"

namespace _MapAnticorruptionLayer_ {

using uuid = boost::uuids::uuid;
// The address of the caller's shared pointer, so a command can put a new object there instead of
// filling an existing one. The pointer variable itself must outlive the command.
template <class T>
using SharedHolder = boost::shared_ptr<T>*;
// The elements are held by value behind one shared pointer, unlike ShapeList, whose elements are
// shared pointers themselves.
template <class T>
using SharedListHolder = boost::shared_ptr<std::vector<T>>*;
using ShapeList = std::vector<boost::shared_ptr<ShapeObject>>;

class ICoordCommands {
 public:
  // Takes the owner as a GUID, whereas ReadCoordById_CurMap takes a uuid.
  virtual MapCommandPtr ReadCoordList_CurMap(SharedListHolder<CoordObject> holder, const GUID& objectId) = 0;
  // A raw pointer keeps nothing alive, and being non-const it lets the command write into the
  // caller's object.
  virtual MapCommandPtr AddCoord_CurMap(CoordObject* point) = 0;
  virtual MapCommandPtr UpdateCoord_CurMap(CoordObject* point) = 0;
  virtual MapCommandPtr InitCoord(CoordObject* point) = 0;
  virtual MapCommandPtr ReadCoordById_CurMap(const uuid& id, SharedHolder<CoordObject> holder) = 0;

 protected:
  // Protected and not virtual: deleting through the interface does not compile, so no virtual
  // destructor is needed. The other groups follow the same pattern.
  ~ICoordCommands() = default;
};

class ICoordSysCommands {
 public:
  virtual MapCommandPtr ReadCoordSys_CurMap(const uuid& id, SharedHolder<CoordSysObject> holder) = 0;
  virtual MapCommandPtr AddCoordSys_CurMap(boost::shared_ptr<CoordSysObject> record, uuid* newId) = 0;
  // The record is named by four texts of one type, so the compiler cannot catch a wrong order.
  virtual MapCommandPtr DeleteCoordSys(std::wstring sys, std::wstring zone, std::wstring vsys,
                                       std::wstring vzone) = 0;
  // Takes a GUID, while GetCoordSysID_CurMap yields a uuid: an identifier read there needs ToGuid
  // before it is set here.
  virtual MapCommandPtr SetMapCoordSys_CurMap(const GUID& id) = 0;
  virtual MapCommandPtr GetCoordSysID_CurMap(uuid* holder) = 0;
  virtual MapCommandPtr GetGlobalCoordSysList(SharedListHolder<CoordSysObject> holder) = 0;

 protected:
  ~ICoordSysCommands() = default;
};

class ICurMapCommands {
 public:
  // There is no holder, so the result of Execute is the only answer.
  virtual MapCommandPtr InitMapOnStart() = 0;
  virtual MapCommandPtr ReadCurMap(SharedHolder<MapObject> holder) = 0;
  virtual MapCommandPtr ReadMap_byName(std::wstring name, SharedHolder<MapObject> holder) = 0;
  virtual MapCommandPtr ReadMap_byObjID(const GUID& objectId, SharedHolder<MapObject> holder) = 0;
  virtual MapCommandPtr ChooseCurMapByName(const std::wstring& name) = 0;
  virtual MapCommandPtr ChooseCurMapByPoint(const GUID& objectId) = 0;
  // Two answers must be kept apart: Execute tells whether the check ran, the holder what it found.
  virtual MapCommandPtr CheckConnection_CurMap(bool* holder) = 0;

 protected:
  ~ICurMapCommands() = default;
};

class ILayerCommands {
 public:
  virtual MapCommandPtr ReadLayer(const GUID& layerId, SharedHolder<LayerObject> holder) = 0;
  virtual MapCommandPtr ReadLayerSet_CurMap(SharedListHolder<LayerObject> holder) = 0;
  // The command reads the name when it runs.
  virtual MapCommandPtr ReadLayersSetByMapName(const std::wstring& mapName, SharedListHolder<LayerObject> holder) = 0;
  // A reference rules out null, and a non-const one lets the command change the caller's layer.
  virtual MapCommandPtr UpdateLayer_CurMap(LayerObject& layer) = 0;
  virtual MapCommandPtr DeleteContentsOfLayers_CurMap(const std::vector<GUID>& layerIds) = 0;
  // The holder is a GUID too, so the result can go to ReadLayer without conversion.
  virtual MapCommandPtr GetLayerOfShape_CurMap(const GUID& shapeId, GUID* holder) = 0;

 protected:
  ~ILayerCommands() = default;
};

class IMapCommands {
 public:
  virtual MapCommandPtr ReadMapsX(SharedListHolder<MapObject> holder) = 0;
  // Creation times in days (Modified Julian Date), the period [start, end).
  virtual MapCommandPtr ReadModifiedMaps(double start, double end, SharedListHolder<MapObject> holder) = 0;
  virtual MapCommandPtr CheckModifiedMapExistence(double start, double end, bool* holder) = 0;
  virtual MapCommandPtr AddMap(const std::wstring& name, const std::wstring& briefName) = 0;
  virtual MapCommandPtr DeleteMap(const std::wstring& name) = 0;
  // Three texts of one type: the old name, the new name, then the new brief name. Swapped
  // arguments still compile.
  virtual MapCommandPtr RenameMap(const std::wstring& oldName, const std::wstring& newName,
                                  const std::wstring& newBriefName) = 0;

 protected:
  ~IMapCommands() = default;
};

class IMapStyleCommands {
 public:
  // The identifier is in the same order as an ObjectID, such as a layer's StyleID.
  virtual MapCommandPtr ReadMapStyle_CurMap(const uuid& styleId, SharedHolder<MapStyleObject> holder) = 0;
  virtual MapCommandPtr AddMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) = 0;
  virtual MapCommandPtr UpdateMapStyle_CurMap(boost::shared_ptr<MapStyleObject> style) = 0;

 protected:
  ~IMapStyleCommands() = default;
};

class IResourceCommands {
 public:
  virtual MapCommandPtr ReadResource(const GUID& id, SharedHolder<ResourceObject> holder) = 0;
  virtual MapCommandPtr ReadResources(const ShapesFilterCriteria& filter, SharedListHolder<ResourceObject> holder) = 0;
  virtual MapCommandPtr AddResource_CurMap(const ResourceObject& resource) = 0;
  virtual MapCommandPtr DeleteResource(const GUID& id) = 0;
  // The object is named only here; AddPendingResource has no parameter for it.
  virtual MapCommandPtr AttachPendingResources(GUID objectId, bool clear) = 0;
  // Both numbers are plain ints, so swapping the type and the store place goes unnoticed by the
  // compiler.
  virtual MapCommandPtr AddPendingResource(std::wstring path, int resourceType, int storePlace) = 0;
  virtual MapCommandPtr ClearPendingResources() = 0;
  virtual MapCommandPtr GetResourceFolder_CurMap(int resourceType, std::wstring* holder) = 0;

 protected:
  ~IResourceCommands() = default;
};

class IShapeCommands {
 public:
  // The three flags keep one order throughout this group: coordinates, components, code
  // attributes.
  virtual MapCommandPtr ReadShape(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                  bool withComponents, bool withCodeAttributes) = 0;
  // Points, trajectories, polylines, parcels.
  virtual MapCommandPtr ReadAllShapes_CurMap(ShapeList* points, ShapeList* trajectories, ShapeList* polylines,
                                             ShapeList* parcels, LoadProgress* progress, bool withCoords,
                                             bool withComponents, bool withCodeAttributes) = 0;
  // The vector is the caller's own and must exist beforehand; there is no shared pointer for the
  // command to replace.
  virtual MapCommandPtr ReadParentShapeIDs(const uuid& id, std::vector<uuid>* holder) = 0;
  // Gives a shape without identifier a new one now, and copies the shape's identifier to newId.
  virtual MapCommandPtr AddShape_CurMap(boost::shared_ptr<ShapeObject> shape, uuid* newId) = 0;
  // The point comes first, then the poly-shape; both are uuids, so a swap compiles. The matching
  // event kind is PointLinked, with the poly-shape as parent.
  virtual MapCommandPtr LinkPointToTheEndOfPolyShape_CurMap(const uuid& pointId, const uuid& polyShapeId) = 0;
  virtual MapCommandPtr UpdateShape(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                    bool withComponents, bool withCodeAttributes) = 0;
  virtual MapCommandPtr DeleteShape(const uuid& id) = 0;
  virtual MapCommandPtr ReadShape_CurMap(const uuid& id, SharedHolder<ShapeObject> holder, bool withCoords,
                                         bool withComponents, bool withCodeAttributes) = 0;
  // The holder precedes the filter here, the reverse of ReadResources and ReadSpectrumTests. The
  // result holds shapes by value and so is not a ShapeList.
  virtual MapCommandPtr ReadShapes(SharedListHolder<ShapeObject> holder, const ShapesFilterCriteria& filter,
                                   bool withCoords, bool withComponents, bool withCodeAttributes) = 0;
  virtual MapCommandPtr UpdateShape_CurMap(const boost::shared_ptr<ShapeObject>& shape, bool withCoords,
                                           bool withComponents, bool withCodeAttributes) = 0;
  // A false from Execute does not mean that the name is free; only the holder can say so, after a
  // successful run.
  virtual MapCommandPtr IsPointNameAlreadyExist_CurMap(const std::wstring& name, bool* holder) = 0;

 protected:
  ~IShapeCommands() = default;
};

class ISpectrumCommands {
 public:
  virtual MapCommandPtr ReadSpectrumTests(const ShapesFilterCriteria& filter,
                                          SharedListHolder<SpectrumTestObject> holder) = 0;
  virtual MapCommandPtr ReadSpectrumTest_CurMap(const uuid& id, SharedHolder<SpectrumTestObject> holder) = 0;
  virtual MapCommandPtr ReadSpectrumMeas_CurMap(const uuid& id, SharedHolder<SpectrumMeas> holder) = 0;
  // Const input and no identifier holder: unlike AddShape_CurMap, this hands no identifier back to
  // the caller.
  virtual MapCommandPtr AddSpectrumMeas_CurMap(const SpectrumMeas& measurement) = 0;
  virtual MapCommandPtr AddSpectrumTest_CurMap(const SpectrumTestObject& test) = 0;

 protected:
  ~ISpectrumCommands() = default;
};

// Each operation keeps a reference to the caller's text.
class IMetaDataCommands {
 public:
  // A command kept in a variable must not be made from a temporary string, which is gone by the
  // time the command runs. InitMapDataAccess executes each one at once, while its settings still
  // hold the text.
  virtual MapCommandPtr SetOrganization(const std::wstring& value) = 0;
  virtual MapCommandPtr SetDivision(const std::wstring& value) = 0;
  virtual MapCommandPtr SetOperator(const std::wstring& value) = 0;
  virtual MapCommandPtr SetReceiverName(const std::wstring& value) = 0;
  // InitMapDataAccess sets the four texts above at start-up, but not this one.
  virtual MapCommandPtr SetSystemID(const std::wstring& value) = 0;

 protected:
  ~IMetaDataCommands() = default;
};

}  // namespace _MapAnticorruptionLayer_
