#pragma once
// The repository of one map's "data.db3" over the mapping library: the store of the setting
// "Stng/Common/UormSelector/IsOldUormUsed" = off. It reads and writes the same tables as the SQL
// store `MapsDb::MapDb`, but its connection leaves foreign keys off (nothing cascades, no
// reference is checked) and it neither checks nor upgrades the file's version.
//
// The repository takes no lock: its callers use it from one thread at a time (the map access
// runs its commands one at a time, whichever thread asks). Only the creation of a new map runs in a transaction of
// its own; every other operation is its statements, each in SQLite's automatic mode, so a
// multi-statement write that fails half-way leaves what it wrote. Callers may open a transaction
// around several operations with `uorm::common::TransactionScope`.

#include <cstdint>
#include <optional>

#include "MapDatabase/Repositories/CodeAttribute.h"
#include "MapDatabase/Repositories/Coordinate.h"
#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/CurrentTime.h"
#include "MapDatabase/Repositories/Layer.h"
#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapDatabase/Repositories/PolyShapeComponent.h"
#include "MapDatabase/Repositories/RepositoryFiles.h"
#include "MapDatabase/Repositories/Resource.h"
#include "MapDatabase/Repositories/Shape.h"
#include "Orm/Datasource/TransactionalBaseDatasource.h"

#include "MapTableMapping/DbMap2/Coords.h"
#include "MapTableMapping/DbMap2/GeomObjectInfo.h"
#include "MapTableMapping/DbMap2/GeometryObjects.h"
#include "MapTableMapping/DbMap2/ObjectSets.h"

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace uorm {
class ICursor;
}

namespace MapDomainModel {

struct ShapesFilterFlags;

class MapDBRepo : public uorm::common::TransactionalBaseDatasource {
 public:
  typedef boost::shared_ptr<MapStructure::Shape> ShapePtr;
  typedef std::vector<ShapePtr> Shapes;

  // `file` is the map's "data.db3" in the map's folder (`MapDataFile`); nothing is opened.
  explicit MapDBRepo(const Util::FileSystem::File& file, Clock now = GetCurrentTime);
  ~MapDBRepo() override;

  // The connection, opened on first use on the file as it stands (no version check, no upgrade:
  // those are the SQL store's) and no PRAGMA. Empty when SQLite cannot open the path; the
  // next use tries again.
  boost::shared_ptr<uorm::IDbWrapper> GetConnection() { return GetSession(); }
  bool IsOpen();
  // Closes the connection (before the map's folder is moved or removed); the next use opens anew.
  void Close();
  // The store's result code of the last attempt to open (0 when open).
  int LastOpenResult() const { return openResult; }

  // --- initialisation ---
  // A new file in the folder (with the map's resource folders), in one transaction: the per-map
  // creation list (`InitializeNewDatabase`), the map's own row (`AddMap`: map type 1, current, in
  // the default coordinate system), then the ten layers "Layer 0" to "Layer 9" in the map's
  // coordinate system, their styles in `layerColour` (none: the layer's own default style), all
  // ten attempted. False (and no file) when any step failed.
  bool CreateNewMap(const std::string& name, const std::string& briefName,
                    std::optional<std::uint32_t> layerColour = kNewMapLayerColour);
  // The statements in order, the first failure ending it; then the version text "110118", the
  // byte-order mark and the default coordinate system "WSG84" (stored by key), all three
  // attempted. No transaction of its own; false without a connection.
  bool InitializeDatabase(std::vector<std::string> statements);
  // As above with the per-map creation list, every statement and write attempted.
  bool InitializeNewDatabase();

  // --- reads ---
  boost::shared_ptr<MapStructure::Map> ReadFirstMap();
  // The parameter of that owner and name; empty when none.
  boost::shared_ptr<MapStructure::Parameter> ReadParameter(const boost::uuids::uuid& owner, const std::string& name);
  // The text of the map's own parameter (nil owner) into `value`: false for a null `value`, a
  // name the map lacks or a NULL value, `value` then unchanged. A parameter that is no text
  // throws std::logic_error "wrong parameter type".
  bool ReadParamValue(const std::string& name, std::string* value);
  // The largest ObjNum of ObjectSets, whatever set it is in; 0 for a table without rows.
  std::int64_t ReadMaxObjNum();
  // The set's highest member number; -1 for a set without members.
  std::int64_t ReadHighestMemberNumber(const boost::uuids::uuid& setId);
  // The GeometryObjects row with its lists empty (`GetCoordsOfObject`, `GetSetMembers`
  // and `GetCodeAttributes` read them); empty when no shape has the ID.
  ShapePtr ReadShape(const boost::uuids::uuid& id);
  // The layer of the shape into `layer`; false, `layer` untouched, when no shape has the ID.
  bool ReadShapeLayerId(const boost::uuids::uuid& shapeId, boost::uuids::uuid* layer);
  // A cursor over the shapes of the filter's type on the layers its flags select (none selected:
  // every layer), sorted as its sort mode says; each row read replaces the shape in `shape`, which
  // the caller keeps while it reads. True when a first row was read into `shape`; the cursor is
  // empty when none could be opened. A layer list longer than the flags throws std::out_of_range.
  bool OpenShapeCursor(const ShapesFilterFlags& filter, boost::shared_ptr<uorm::ICursor>& cursor, ShapePtr& shape);
  // Order code 1 by name, 2 by creation time, otherwise as stored.
  Shapes ReadLayerShapes(const std::vector<boost::uuids::uuid>& layers, std::int64_t objectType, int order);
  boost::shared_ptr<MapStructure::Coordinate> ReadCoordinate(const boost::uuids::uuid& id);
  // The three lists keep an empty element where a row could not be read (a NULL in a column the
  // mapping takes as never NULL), so their users check each element.
  std::vector<boost::shared_ptr<MapStructure::Coordinate>> GetCoordsOfObject(const boost::uuids::uuid& shapeId);
  // In member order.
  std::vector<boost::shared_ptr<MapStructure::PolyShapeComponent>> GetSetMembers(const boost::uuids::uuid& setId);
  std::vector<boost::shared_ptr<MapStructure::CodeAttribute>> GetCodeAttributes(const boost::uuids::uuid& shapeId);
  // The sets the object is linked into, one element per link in the order read (the list resized
  // to their number); false, the list untouched, for an object in no set.
  bool GetParentSetIds(const boost::uuids::uuid& objectId, std::vector<boost::uuids::uuid>& ids);
  // When this file holds the shape: its Maps row into `map` (of several, the last one read), true;
  // otherwise false, `map` untouched.
  bool GetMapOfShape(const boost::uuids::uuid& shapeId, boost::shared_ptr<MapStructure::Map>& map);
  bool IsShapeNameFree(const std::string& name);
  // Whether a point (object type 1) carries exactly that name; other shapes do not count.
  bool HasPointNamed(const std::string& name);
  // Every shape of the layer, whatever its object type, appended to `shapes`; false when the
  // read could not run to its end (the shapes read before stay).
  bool ReadShapesOfLayer(const boost::uuids::uuid& layerId, Shapes& shapes);
  // Whether a shape was created in [from, to) (Modified Julian Dates).
  bool TestShapesBetween(double from, double to);

  // --- shapes ---
  // The shape's GeometryObjects row alone (its lists are the caller's to add): a nil identifier
  // becomes a new random one and a creation time 0 the time of the call, kept also when the
  // insert is refused.
  bool AddShape(MapStructure::Shape& shape);
  // The row as given: its callers give it its identifier.
  bool AddCoordinate(MapStructure::Coordinate& coordinate);
  // The row, then each list asked for replaced as a whole, statement by statement.
  bool ChangeShape(MapStructure::Shape& shape, bool coordinates, bool components, bool attributes);
  // False for an unknown shape. Its resource rows go with it (their files stay for the caller).
  bool RemoveShape(const boost::uuids::uuid& id);
  bool DeleteCoordsOfObject(const boost::uuids::uuid& shapeId);
  // Every row read is deleted by its table's key, each attempted; true when every delete was.
  bool DeleteSetMembers(const boost::uuids::uuid& setId);
  bool DeleteCodeAttributes(const boost::uuids::uuid& objectId);
  // The GeometryObjects row of the shape alone (nothing cascades: its coordinates, links,
  // attributes and resource rows stay). False for an unknown shape.
  bool DeleteShape(const boost::uuids::uuid& id);
  // The row written back; false for an empty pointer. The pointer is released on return.
  bool UpdateShape(boost::shared_ptr<MapStructure::Shape> shape);
  // One ObjectSets row, as the component holds it (its set and number are not changed).
  bool AddPolyShapeComponent(MapStructure::PolyShapeComponent& component);
  // One GeomObjectInfo row, as the attribute holds it.
  bool AddCodeAttribute(MapStructure::CodeAttribute& attribute);
  // Appends the point to the set, numbered one past the set's highest member.
  bool LinkToSet(const boost::uuids::uuid& pointId, const boost::uuids::uuid& setId);

  // --- layers, styles, coordinate systems ---
  // Every layer with its style, in the order SQLite returns them (callers sort by LayerNum).
  std::vector<boost::shared_ptr<MapStructure::Layer>> GetAllLayers();
  // The layer of that ID that belongs to `map` (its MapID is the map's ID); empty when none.
  boost::shared_ptr<MapStructure::Layer> GetLayer(const MapStructure::Map& map, const boost::uuids::uuid& layerId);
  std::vector<boost::shared_ptr<MapStructure::Layer>> ReadLayers() { return GetAllLayers(); }
  // The layer of that ID in the file's own map (`ReadFirstMap`).
  boost::shared_ptr<MapStructure::Layer> ReadLayer(const boost::uuids::uuid& layerId);
  // The style, then the layer (nil IDs get new ones, CTime now), as two statements: outside a
  // caller's transaction a refused layer leaves its style row behind.
  bool AddLayer(MapStructure::Layer& layer);
  // The layer's row, then (only when it was written) its style's; true when both were. No
  // transaction of its own: a refused style leaves the layer's row as written.
  bool UpdateLayer(MapStructure::Layer& layer);
  // A Styles row of its own for the layer's style (a nil ID gets a new one); the layer is not
  // written.
  bool AddStyle(MapStructure::Layer& layer);
  // The Styles row of the layer's style as it stands (its ID included).
  bool AddLayerStyle(MapStructure::Layer& layer);
  bool ReadCoordinateSystemInto(const boost::uuids::uuid& id, MapStructure::CoordinateSystem* system);
  // The systems of that key appended to `systems` (the key's unique index gives at most one);
  // false for a null `systems`, true otherwise, also when none is stored.
  bool ReadCoordinateSystemsByKey(const std::string& sys, const std::string& zone, const std::string& vsys,
                                  const std::string& vzone,
                                  std::vector<boost::shared_ptr<MapStructure::CoordinateSystem>>* systems);
  bool SaveCoordinateSystem(MapStructure::CoordinateSystem& system);
  // Deletes every row of the key, each on its own; what the deletes answered is not reported.
  void DeleteCoordinateSystems(const std::string& sys, const std::string& zone, const std::string& vsys,
                               const std::string& vzone);
  // The row of the system's ID; false for an empty pointer. The pointer is released on return.
  bool DeleteCoordinateSystem(boost::shared_ptr<MapStructure::CoordinateSystem> system);
  // Inserts the system, then gives `map` its ID as CoordSysID and writes the map's row back. No
  // transaction of its own: a refused row write leaves the system row stored. False, the map
  // untouched, when the system cannot be inserted.
  bool AddCoordinateSystemToMap(MapStructure::Map& map, MapStructure::CoordinateSystem& system);

  // --- map row and parameters ---
  // A nil ID gets a new one; CTime and ATime are now.
  bool AddMap(MapStructure::Map& map);
  // Only a file holding exactly one Maps row is renamed; the brief name is stored even when empty.
  bool RenameMap(const std::string& name, const std::string& briefName);
  // Update when the owner and name are stored, else insert.
  bool SaveParameter(MapStructure::Parameter& parameter);
  // A text parameter of the map itself (nil owner).
  bool SetParam(const std::string& name, const std::string& text);
  // The metadata commands' write into every open map: the row of that name that the by-name read
  // answers with (the last one, of any owner) takes the text; without one a row is inserted under
  // a new random owner ID. (SetParam and the setters below write the map's own, nil-owner row.)
  bool SetParamByName(const std::string& name, const std::string& value);
  // The survey metadata, each a text parameter of the map itself.
  bool SetOrganization(const std::string& value) { return SetParam(OrganizationParamName(), value); }
  bool SetDivision(const std::string& value) { return SetParam(DivisionParamName(), value); }
  bool SetOperator(const std::string& value) { return SetParam(OperatorParamName(), value); }
  bool SetReceiverName(const std::string& value) { return SetParam(ReceiverNameParamName(), value); }
  bool SetReceiverCode(const std::string& value) { return SetParam(ReceiverCodeParamName(), value); }
  bool SetSystemID(const std::string& value) { return SetParam(SystemIdParamName(), value); }

  // --- resources ---
  // Every Resources row, or those of one object, appended to `resources` (nothing is cleared).
  // The read of all answers true whatever its select did; the read of one object answers false
  // when the read could not run to its end (the rows read before stay either way).
  bool ReadAllResources(std::vector<boost::shared_ptr<MapStructure::Resource>>& resources);
  bool ReadResourcesOfObject(const boost::uuids::uuid& objectId,
                             std::vector<boost::shared_ptr<MapStructure::Resource>>& resources);
  // Deletes the row of that ID alone; the file and the shape's counter are the caller's.
  bool DeleteResource(const boost::uuids::uuid& id);
  // The resource of that ID into the holder; without such a row the holder stays as it was. True
  // when the holder then holds a resource (false, untouched, without a connection).
  bool ReadResource(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Resource>& holder);
  // The rows that `ReadAllResources` gives, every delete attempted; false when any delete failed
  // (or without a connection). The files and the shapes' counters are the caller's.
  bool DeleteAllResources();
  // The rows of the object only, every delete attempted; false when the read or any delete failed.
  bool DeleteResourcesOfObject(const boost::uuids::uuid& objectId);

  // --- single-row writes ---
  bool UpdateShapeRow(MapStructure::Shape& shape);
  bool UpdateCoordinate(MapStructure::Coordinate& coordinate);
  bool UpdateMapRow(MapStructure::Map& map);
  // The map's own row written back (the callers' name for the Maps update).
  bool UpdateMap(MapStructure::Map& map) { return UpdateMapRow(map); }

 protected:
  boost::shared_ptr<uorm::IDbWrapper> CreateSession() override;
  bool HasSession() override { return static_cast<bool>(connection); }

 private:
  bool InsertComponents(MapStructure::Shape& shape);
  bool InsertChildren(MapStructure::Shape& shape, bool coordinates, bool components, bool attributes);
  bool DeleteChildren(const boost::uuids::uuid& shapeId, bool coordinates, bool components, bool attributes);

  // The reads the map screen and the loaders repeat per shape, prepared once per repository.
  struct PreparedReads {
    explicit PreparedReads(uorm::IDbWrapper& db);
    DbMap2::unit::PreparedRead<DbMap2::GeometryObjects::TableResultHandler, MapStructure::Shape> shape;
    DbMap2::unit::PreparedRead<DbMap2::Coords::TableResultHandler, MapStructure::Coordinate> coordinates;
    DbMap2::unit::PreparedRead<DbMap2::ObjectSets::TableResultHandler, MapStructure::PolyShapeComponent> components;
    DbMap2::unit::PreparedRead<DbMap2::GeomObjectInfo::TableResultHandler, MapStructure::CodeAttribute> attributes;
  };
  PreparedReads* Reads();
  void DropConnection();
  bool WriteInitialRows(uorm::IDbWrapper& db);
  Util::FileSystem::File file;
  Clock now;
  int openResult = -1;
  // While a new map is made: its file, opened (and made) before the map's folder is set up.
  std::wstring creatingFile;
  boost::shared_ptr<uorm::IDbWrapper> connection;
  std::string pathText;
  std::unique_ptr<PreparedReads> reads;
};

}  // namespace MapDomainModel
