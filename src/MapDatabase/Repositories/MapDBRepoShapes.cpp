// Shapes with their coordinates, set links and code attributes, and the layers with their styles.
#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/Repositories/ShapeSearch.h"
#include "Orm/Sqlite/ICursor.h"

#include "MapTableMapping/DbMap2/Coords.h"
#include "MapTableMapping/DbMap2/GeomObjectInfo.h"
#include "MapTableMapping/DbMap2/GeometryObjects.h"
#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Maps.h"
#include "MapTableMapping/DbMap2/ObjectSets.h"
#include "MapTableMapping/DbMap2/Resources.h"
#include "MapTableMapping/DbMap2/Styles.h"
#include "MapTableMapping/Query/LayersWithStyles.h"

#include <boost/uuid/random_generator.hpp>

namespace MapDomainModel {
namespace {

namespace G = DbMap2::GeometryObjects;
namespace C = DbMap2::Coords;
namespace S = DbMap2::ObjectSets;
namespace A = DbMap2::GeomObjectInfo;
using MapStructure::CodeAttribute;
using MapStructure::Coordinate;
using MapStructure::PolyShapeComponent;
using MapStructure::Shape;

// An absent session and a failed read both come back as an ordinary list, since the answer of
// ReadInto is dropped here. A caller that must tell failure from no rows calls ReadInto itself, as
// ReadShapesOfLayer does.
template <class Handler, class D>
std::vector<boost::shared_ptr<D>> ReadAll(const boost::shared_ptr<uorm::IDbWrapper>& db,
                                          const DbMap2::unit::Condition<Handler>& condition,
                                          const DbMap2::unit::Order<Handler>& order = DbMap2::unit::Order<Handler>()) {
  std::vector<boost::shared_ptr<D>> rows;
  if (db) DbMap2::unit::ReadInto<Handler, D>(*db, rows, condition, order);
  return rows;
}

// The generator is created at the first call and kept for the later ones, so its set-up is paid
// for once.
boost::uuids::uuid NewId() {
  static boost::uuids::random_generator generate;
  return generate();
}

}  // namespace

// --- reads -------------------------------------------------------------------------------------

MapDBRepo::PreparedReads::PreparedReads(uorm::IDbWrapper& db)
    : shape(db, "ID"),
      coordinates(db, "GeomObjID"),
      components(db, "SetID", [](const S::TableResultHandler& h) { return S::ObjNum(h)->OrderBy(false); }),
      attributes(db, "ObjID") {}

// Built on first use and then handed out again without asking GetSession. Without a session
// nothing is stored, so the next call tries again. The object stays owned by the repository;
// callers just borrow the pointer.
MapDBRepo::PreparedReads* MapDBRepo::Reads() {
  if (!reads) {
    boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
    if (!db) return nullptr;
    reads = std::make_unique<PreparedReads>(*db);
  }
  return reads.get();
}

// Zero is the answer for an empty table, for a missing session and for a highest number of 0; the
// caller cannot tell these apart.
std::int64_t MapDBRepo::ReadMaxObjNum() {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return 0;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<boost::shared_ptr<S::object_type>,
                                                          S::TableResultHandler::interface_type>
      Iterator;
  // The output iterator writes the delivered row into this pointer, so it stays null when the
  // table has no rows.
  boost::shared_ptr<S::object_type> row;
  auto handler = boost::make_shared<S::TableResultHandler>(boost::make_shared<Iterator>(&row, &boost::make_shared<S::object_type>));
  Queryable::QueryableEx query(boost::make_shared<Queryable::detail::TableAdapterWithResult<S::TableResultHandler>>(handler));
  // OrderBy(true) sorts descending, so with the limit of one the row that arrives carries the
  // highest number: of 3, 8 and 5 it is the 8.
  query.AddOrderBy(S::ObjNum(*handler)->OrderBy(true));
  query.SetLimit(1);
  query.Execute(*db);
  return row ? row->GetObjNum() : 0;
}

// Sorts the links of the set by number, highest first, and takes the front one. An empty set gives
// -1 so that callers can add one without a special case: the first member gets 0, and a set
// numbered 0 to 4 goes on with 5.
std::int64_t MapDBRepo::ReadHighestMemberNumber(const boost::uuids::uuid& setId) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return -1;
  // Read afresh each time: another connection may have written the set since.
  auto last = ReadAll<S::TableResultHandler, PolyShapeComponent>(
      db, [&](const S::TableResultHandler& h) { return S::SetID(h)->Equal(setId); },
      [](const S::TableResultHandler& h) { return S::ObjNum(h)->OrderBy(true); });
  return last.empty() ? -1 : last.front()->GetObjNum();
}

// Null stands for an unknown identifier and for a missing session alike.
MapDBRepo::ShapePtr MapDBRepo::ReadShape(const boost::uuids::uuid& id) {
  PreparedReads* prepared = Reads();
  if (prepared == nullptr) return ShapePtr();
  // ID is the table's key: one row at most.
  auto shapes = prepared->shape.Read(id);
  return shapes.empty() ? ShapePtr() : shapes.back();
}

// On false the caller's variable keeps its earlier value; it is written once the shape has been
// found.
bool MapDBRepo::ReadShapeLayerId(const boost::uuids::uuid& shapeId, boost::uuids::uuid* layer) {
  if (layer == nullptr) return false;
  ShapePtr shape = ReadShape(shapeId);
  if (!shape) return false;
  *layer = shape->GetLayer();
  return true;
}

namespace {

// The query stays with its cursor: the rows are delivered through its table adapter.
class QueryCursor : public uorm::ICursor {
 public:
  QueryCursor(boost::shared_ptr<Queryable::QueryableEx> query, boost::shared_ptr<uorm::ICursor> cursor)
      : query(std::move(query)), cursor(std::move(cursor)) {}
  bool Start() override { return cursor->Start(); }
  bool Next() override { return cursor->Next(); }

 private:
  // Members are destroyed in reverse order of declaration, so the cursor goes first while this
  // reference still holds the query. Swapping the two lines would turn that round.
  boost::shared_ptr<Queryable::QueryableEx> query;
  boost::shared_ptr<uorm::ICursor> cursor;
};

}  // namespace

// Rows arrive in the caller's own shape variable: the handler keeps its address, so the variable
// must outlive the cursor, and a further Next puts another shape in it. Copy the pointer to keep a
// shape beyond that.
bool MapDBRepo::OpenShapeCursor(const ShapesFilterFlags& filter, boost::shared_ptr<uorm::ICursor>& cursor,
                                ShapePtr& shape) {
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<ShapePtr, G::TableResultHandler::interface_type> Iterator;
  auto handler = boost::make_shared<G::TableResultHandler>(boost::make_shared<Iterator>(&shape, &boost::make_shared<Shape>));
  auto query = boost::make_shared<Queryable::QueryableEx>(
      boost::make_shared<Queryable::detail::TableAdapterWithResult<G::TableResultHandler>>(handler));
  // The filter's flags are matched to layers by position, so they must follow the order
  // GetAllLayers gives. With layers A, B, C and flags 1, 0, 1 the condition becomes (Layer = A OR
  // Layer = C) AND OType = objectType.
  const std::vector<boost::shared_ptr<MapStructure::Layer>> layers = GetAllLayers();
  Queryable::IPredicate* anyLayer = nullptr;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // at() demands a flag for every loaded layer; flags beyond the last layer are not looked at.
    // If no flag is set, anyLayer stays null and the object type is the sole condition.
    if (filter.layers.at(i) && layers[i]) Queryable::AddPredicateOr(anyLayer, G::Layer(*handler)->Equal(layers[i]->GetID()));
  }
  // From here the OR tree has an owner until release() hands it to the query, so an exception in
  // between does not leak it.
  std::unique_ptr<Queryable::IPredicate> condition(anyLayer);
  // Both sort modes are ascending; another value adds no ordering at all.
  if (filter.sortMode == 1) query->AddOrderBy(G::Name(*handler)->OrderBy(false));
  if (filter.sortMode == 2) query->AddOrderBy(G::CTime(*handler)->OrderBy(false));
  Queryable::AddPredicate(condition, G::OType(*handler)->Equal(static_cast<std::int64_t>(filter.objectType)));
  query->Where(condition.release());
  // The caller's earlier cursor is dropped before a new one is opened, and both early returns
  // below leave it null.
  cursor.reset();
  if (!connection) return false;
  boost::shared_ptr<uorm::ICursor> opened = query->OpenCursor(*connection);
  if (!opened) return false;
  cursor = boost::make_shared<QueryCursor>(query, opened);
  // A false from Start leaves the cursor set, so callers have to go by the return value and not by
  // whether the pointer is null.
  return cursor->Start();
}

MapDBRepo::Shapes MapDBRepo::ReadLayerShapes(const std::vector<boost::uuids::uuid>& layers, std::int64_t objectType,
                                             int order) {
  // Order 1 sorts by name and 2 by creation time, both ascending; another value keeps this
  // default, the same one ReadAll uses when no order is given.
  DbMap2::unit::Order<G::TableResultHandler> sort;
  if (order == 1) sort = [](const G::TableResultHandler& h) { return G::Name(h)->OrderBy(false); };
  if (order == 2) sort = [](const G::TableResultHandler& h) { return G::CTime(h)->OrderBy(false); };
  return ReadAll<G::TableResultHandler, Shape>(
      GetSession(),
      [&](const G::TableResultHandler& h) {
        // The layer terms are joined by OR first and the type is added by AND afterwards, so the
        // type applies to each of the layers. An empty list adds no layer term, which leaves the
        // type as the only condition.
        Queryable::IPredicate* anyLayer = nullptr;
        for (const auto& layer : layers) Queryable::AddPredicateOr(anyLayer, G::Layer(h)->Equal(layer));
        std::unique_ptr<Queryable::IPredicate> condition(anyLayer);
        Queryable::AddPredicate(condition, G::OType(h)->Equal(objectType));
        return condition.release();
      },
      sort);
}

boost::shared_ptr<Coordinate> MapDBRepo::ReadCoordinate(const boost::uuids::uuid& id) {
  auto rows = ReadAll<C::TableResultHandler, Coordinate>(GetSession(),
                                                         [&](const C::TableResultHandler& h) { return C::ID(h)->Equal(id); });
  return rows.empty() ? boost::shared_ptr<Coordinate>() : rows.back();
}

std::vector<boost::shared_ptr<Coordinate>> MapDBRepo::GetCoordsOfObject(const boost::uuids::uuid& shapeId) {
  PreparedReads* prepared = Reads();
  return prepared ? prepared->coordinates.Read(shapeId) : std::vector<boost::shared_ptr<Coordinate>>();
}

// Members come in rising ObjNum, through the order function that PreparedReads gives to its
// components read.
std::vector<boost::shared_ptr<PolyShapeComponent>> MapDBRepo::GetSetMembers(const boost::uuids::uuid& setId) {
  PreparedReads* prepared = Reads();
  return prepared ? prepared->components.Read(setId) : std::vector<boost::shared_ptr<PolyShapeComponent>>();
}

std::vector<boost::shared_ptr<CodeAttribute>> MapDBRepo::GetCodeAttributes(const boost::uuids::uuid& shapeId) {
  PreparedReads* prepared = Reads();
  return prepared ? prepared->attributes.Read(shapeId) : std::vector<boost::shared_ptr<CodeAttribute>>();
}

// Gives one entry per link, so an object linked twice to the same set yields that set twice. On
// success the earlier contents of ids are replaced; without a link they are kept.
bool MapDBRepo::GetParentSetIds(const boost::uuids::uuid& objectId, std::vector<boost::uuids::uuid>& ids) {
  const auto links = ReadAll<S::TableResultHandler, PolyShapeComponent>(
      GetSession(), [&](const S::TableResultHandler& h) { return S::ObjID(h)->Equal(objectId); });
  if (links.empty()) return false;
  ids.resize(links.size());
  for (std::size_t i = 0; i < links.size(); ++i) ids[i] = links[i]->GetSetID();
  return true;
}

// True says that the shape exists, not that a map was found: with no Maps row the caller's map
// pointer stays as it was.
bool MapDBRepo::GetMapOfShape(const boost::uuids::uuid& shapeId, boost::shared_ptr<MapStructure::Map>& map) {
  if (!ReadShape(shapeId)) return false;
  // A map's file holds its own Maps row; of several, the last one read is taken.
  auto maps = ReadAll<DbMap2::Maps::TableResultHandler, MapStructure::Map>(
      GetSession(), DbMap2::unit::Condition<DbMap2::Maps::TableResultHandler>());
  if (!maps.empty()) map = maps.back();
  return true;
}

// Compares with shapes of every object type and layer. The name counts as free when the list is
// empty, which is also the case without a session.
bool MapDBRepo::IsShapeNameFree(const std::string& name) {
  return ReadAll<G::TableResultHandler, Shape>(GetSession(), [&](const G::TableResultHandler& h) {
           return G::Name(h)->Equal(name);
         }).empty();
}

// Just object type 1 counts here, unlike in IsShapeNameFree: a shape of type 2 named P1 makes that
// name taken there but is not found by this method.
bool MapDBRepo::HasPointNamed(const std::string& name) {
  return !ReadAll<G::TableResultHandler, Shape>(GetSession(), [&](const G::TableResultHandler& h) {
            std::unique_ptr<Queryable::IPredicate> condition(G::Name(h)->Equal(name));
            Queryable::AddPredicate(condition, G::OType(h)->Equal(std::int64_t(1)));
            return condition.release();
          }).empty();
}

bool MapDBRepo::ReadShapesOfLayer(const boost::uuids::uuid& layerId, Shapes& shapes) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && DbMap2::unit::ReadInto<G::TableResultHandler, Shape>(
                   *db, shapes, [&](const G::TableResultHandler& h) { return G::Layer(h)->Equal(layerId); });
}

// The interval is half open: from 10 to 20 a creation time of 10 counts and one of 20 does not.
// Adjacent intervals therefore never share a shape, and equal bounds find nothing.
bool MapDBRepo::TestShapesBetween(double from, double to) {
  return !ReadAll<G::TableResultHandler, Shape>(GetSession(), [&](const G::TableResultHandler& h) {
            std::unique_ptr<Queryable::IPredicate> condition(
                DbMap2::unit::CompareReal(G::CTime(h), Queryable::GreaterOrEqual, from));
            Queryable::AddPredicate(condition, DbMap2::unit::CompareReal(G::CTime(h), Queryable::Less, to));
            return condition.release();
          }).empty();
}

// --- shape writes ------------------------------------------------------------------------------

bool MapDBRepo::InsertComponents(Shape& shape) {
  // No links means nothing to write, so the answer is true even without a session.
  if (shape.Components.empty()) return true;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // Links with a negative number are numbered on from the highest one stored; others keep theirs
  // and push the counter up. With 4 as the highest stored number, links carrying -1, 9 and -1 are
  // written as 5, 9 and 10.
  std::int64_t next = ReadHighestMemberNumber(shape.GetID()) + 1;
  for (const auto& component : shape.Components) {
    if (!component) continue;
    component->SetSetID(shape.GetID());
    if (component->GetObjNum() < 0) component->SetObjNum(next);
    next = std::max(next, component->GetObjNum() + 1);
    if (!AddPolyShapeComponent(*component)) return false;
  }
  return true;
}

bool MapDBRepo::AddPolyShapeComponent(PolyShapeComponent& component) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && S::Insert(*db, component);
}

bool MapDBRepo::AddCodeAttribute(CodeAttribute& attribute) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && A::Insert(*db, attribute);
}

// The shape must have its final identifier by now, because it is copied into every child as the
// parent key, replacing what the child held. Null entries are skipped. The first refused insert
// ends the work, and rows written before it stay unless the caller's transaction is rolled back.
bool MapDBRepo::InsertChildren(Shape& shape, bool coordinates, bool components, bool attributes) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  if (coordinates) {
    for (const auto& coordinate : shape.Coordinates) {
      if (!coordinate) continue;
      coordinate->SetGeomObjID(shape.GetID());
      // A coordinate of a new shape without an identifier gets its own.
      if (coordinate->GetID().is_nil()) coordinate->SetID(NewId());
      if (!C::Insert(*db, *coordinate)) return false;
    }
  }
  if (components && !InsertComponents(shape)) return false;
  if (attributes) {
    for (const auto& attribute : shape.CodeAttributes) {
      if (!attribute) continue;
      attribute->SetObjID(shape.GetID());
      if (!AddCodeAttribute(*attribute)) return false;
    }
  }
  return true;
}

// Stops at the first kind that fails, so later kinds are then left untouched. A kind that is not
// asked for counts as done.
bool MapDBRepo::DeleteChildren(const boost::uuids::uuid& shapeId, bool coordinates, bool components,
                               bool attributes) {
  if (coordinates && !DeleteCoordsOfObject(shapeId)) return false;
  if (components && !DeleteSetMembers(shapeId)) return false;
  return !attributes || DeleteCodeAttributes(shapeId);
}

bool MapDBRepo::DeleteSetMembers(const boost::uuids::uuid& setId) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // The mapping's key is the set alone: the first delete takes every link of the set, the later
  // ones find nothing and still answer true.
  bool ok = true;
  for (const auto& link : GetSetMembers(setId)) {
    // The delete stands left of && so that it runs even after an earlier one failed; with the
    // operands swapped, the first failure would keep the remaining links from being tried.
    if (link) ok = S::Delete(*db, *link) && ok;
  }
  return ok;
}

bool MapDBRepo::DeleteCodeAttributes(const boost::uuids::uuid& objectId) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  bool ok = true;
  // An object without attributes passes through with true, so deleting twice is no error.
  for (const auto& attribute : GetCodeAttributes(objectId)) {
    if (attribute) ok = A::Delete(*db, *attribute) && ok;
  }
  return ok;
}

bool MapDBRepo::AddShape(Shape& shape) {
  // The shape's own row alone; its lists are its caller's to add. A shape without an identifier
  // or a creation time gets one, and keeps it also when the insert is refused.
  if (shape.GetID().is_nil()) shape.SetID(NewId());
  // A creation time of 0 means not set, so a shape that carries 0 is stored with the current time
  // instead.
  if (shape.GetCTime() == 0) shape.SetCTime(now());
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && G::Insert(*db, shape);
}

bool MapDBRepo::AddCoordinate(Coordinate& coordinate) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && C::Insert(*db, coordinate);
}

bool MapDBRepo::UpdateCoordinate(Coordinate& coordinate) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && C::Update(*db, coordinate);
}

bool MapDBRepo::UpdateShapeRow(Shape& shape) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && G::Update(*db, shape);
}

bool MapDBRepo::UpdateShape(ShapePtr shape) { return shape && UpdateShapeRow(*shape); }

// Replaces whole lists: for a flag that is set, the stored rows go and those in the shape are
// written, so a set flag with an empty list removes that kind entirely. Rows of an unset flag are
// not touched. Deleting has to come before inserting, since coordinates keep the identifiers they
// have and the old rows still carry them. The steps open no transaction of their own; a failure
// leaves the earlier ones in place unless the caller wraps them.
bool MapDBRepo::ChangeShape(Shape& shape, bool coordinates, bool components, bool attributes) {
  return UpdateShapeRow(shape) && DeleteChildren(shape.GetID(), coordinates, components, attributes) &&
         InsertChildren(shape, coordinates, components, attributes);
}

bool MapDBRepo::RemoveShape(const boost::uuids::uuid& id) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  ShapePtr shape = ReadShape(id);
  if (!shape) return false;
  std::vector<boost::shared_ptr<MapStructure::Resource>> resources;
  // The resources are collected while nothing has been deleted yet, so a failed read ends the
  // removal with the shape and its pictures intact.
  if (!ReadResourcesOfObject(id, resources)) return false;
  // The shape's row first: a shape that stays keeps the rows of its pictures.
  if (!DeleteShape(id)) return false;
  // A refusal here is reported as false although the shape is already gone. If the second of three
  // resources is refused, the first is deleted too and the third is never tried.
  for (const auto& resource : resources) {
    if (!DbMap2::Resources::Delete(*db, *resource)) return false;
  }
  return true;
}

bool MapDBRepo::DeleteShape(const boost::uuids::uuid& id) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // Without a row there is no key to delete by: an unknown shape is not reported as deleted.
  ShapePtr shape = ReadShape(id);
  if (!shape) return false;
  // The row alone: with foreign keys off its coordinates, links and attributes stay.
  return G::Delete(*db, *shape);
}

bool MapDBRepo::DeleteCoordsOfObject(const boost::uuids::uuid& shapeId) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  bool ok = true;
  // A row that could not be read has no key to delete by; it stays in the file.
  for (const auto& coordinate : GetCoordsOfObject(shapeId)) {
    if (coordinate) ok = C::Delete(*db, *coordinate) && ok;
  }
  return ok;
}

bool MapDBRepo::LinkToSet(const boost::uuids::uuid& pointId, const boost::uuids::uuid& setId) {
  // Both object types stay NULL and the link time 0, as a new row holds them: a member read back
  // without a type is a point. The insert's answer is the result.
  PolyShapeComponent link;
  link.SetSetID(setId);
  link.SetObjID(pointId);
  // The new link goes to the end: 0 in an empty set, 3 after members 0, 1 and 2. Whether the point
  // is already a member is not looked up.
  link.SetObjNum(ReadHighestMemberNumber(setId) + 1);
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && S::Insert(*db, link);
}

// --- layers ------------------------------------------------------------------------------------

std::vector<boost::shared_ptr<MapStructure::Layer>> MapDBRepo::GetAllLayers() {
  std::vector<boost::shared_ptr<MapStructure::Layer>> layers;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (db) DbMap2::ReadLayersWithStyles(*db, layers);
  return layers;
}

boost::shared_ptr<MapStructure::Layer> MapDBRepo::GetLayer(const MapStructure::Map& map,
                                                          const boost::uuids::uuid& layerId) {
  std::vector<boost::shared_ptr<MapStructure::Layer>> layers;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return boost::shared_ptr<MapStructure::Layer>();
  DbMap2::LayerSelection selection;
  selection.layerId = layerId;
  // Both identifiers go into the selection, so the layer is looked for within the given map and
  // null is returned if nothing matches.
  selection.mapId = map.GetID();
  DbMap2::ReadLayersWithStyles(*db, layers, selection);
  return layers.empty() ? boost::shared_ptr<MapStructure::Layer>() : layers.front();
}

// Looks within the map that ReadFirstMap gives; without a map there is no layer either.
boost::shared_ptr<MapStructure::Layer> MapDBRepo::ReadLayer(const boost::uuids::uuid& layerId) {
  boost::shared_ptr<MapStructure::Map> map = ReadFirstMap();
  return map ? GetLayer(*map, layerId) : boost::shared_ptr<MapStructure::Layer>();
}

// Two statements: outside a caller's transaction a refused layer leaves its style row behind.
bool MapDBRepo::AddLayer(MapStructure::Layer& layer) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // The style needs its identifier before anything is written, because the layer row refers to it
  // through StyleID.
  if (layer.Style.GetID().is_nil()) layer.Style.SetID(NewId());
  if (!AddLayerStyle(layer)) return false;
  if (layer.GetID().is_nil()) layer.SetID(NewId());
  // Unlike AddShape, this replaces a creation time the layer already has.
  layer.SetCTime(now());
  // The link is taken from the style just written, whatever StyleID the layer held before.
  layer.SetStyleID(layer.Style.GetID());
  return DbMap2::Layers::Insert(*db, layer);
}

// Writes the style alone: the layer's StyleID is not changed here, so a caller that wants the
// layer to use the new style sets and stores that itself.
bool MapDBRepo::AddStyle(MapStructure::Layer& layer) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  if (layer.Style.GetID().is_nil()) layer.Style.SetID(NewId());
  return AddLayerStyle(layer);
}

// Inserts the style as it stands. Giving it an identifier is up to the callers, and both AddLayer
// and AddStyle do so first.
bool MapDBRepo::AddLayerStyle(MapStructure::Layer& layer) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && DbMap2::Styles::Insert(*db, layer.Style);
}

bool MapDBRepo::UpdateLayer(MapStructure::Layer& layer) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  // The style only after its layer; a refused style leaves the layer row as written.
  return db && DbMap2::Layers::Update(*db, layer) && DbMap2::Styles::Update(*db, layer.Style);
}

}  // namespace MapDomainModel
