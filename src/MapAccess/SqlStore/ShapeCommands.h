#pragma once
// Shapes: reads (one shape from the map that holds it, the current map's shapes by type with
// progress and cancel, parents, filtered lists) and writes (add, link a point to the end of a
// poly-shape, update, delete, name check).

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/ShapeListFilter.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

using ShapeHolder = boost::shared_ptr<ShapeObject>*;
using SharedShapes = std::vector<boost::shared_ptr<ShapeObject>>;

// The store's query of a caller's filter: type, current-map limit with the layer mask (bit i for
// layer i; every entry counts without the limit), ordering and, when asked, the active code
// conditions.
MapsDb::ShapeListFilter BuildShapeListFilter(const ShapesFilterCriteria& criteria, bool withConditions);
// The flags alone: no code conditions.
MapsDb::ShapeListFilter BuildShapeListFilter(const ShapesFilterFlags& flags);

// From the map that holds the shape, with every part; the current map stays current.
class ReadShapeCommand : public SqlStoreCommand {
 public:
  ReadShapeCommand(const boost::uuids::uuid& id, ShapeHolder out) : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  ShapeHolder out_;
};

}  // namespace SqlStore

// From the current map, with the parts the flags name (never resources). The shape update and
// delete run it as a sub-command.
class ReadShapeExCommand_CurMap : public SqlStore::SqlStoreCommand {
 public:
  ReadShapeExCommand_CurMap(const boost::uuids::uuid& id, SqlStore::ShapeHolder out, bool withCoords,
                            bool withComponents, bool withInfo)
      : id_(id), out_(out), coords_(withCoords), components_(withComponents), info_(withInfo) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  SqlStore::ShapeHolder out_;
  bool coords_, components_, info_;
};

namespace SqlStore {

// Points, trajectories, polylines, parcels in that order. The count grows after each shape; the
// cancel word, which another thread may set, is read after each shape and stops the load (false).
class ReadAllShapesCommand_CurMap : public SqlStoreCommand {
 public:
  ReadAllShapesCommand_CurMap(SharedShapes* points, SharedShapes* trajectories, SharedShapes* polylines,
                              SharedShapes* parcels, LoadProgress* progress, bool withCoords, bool withComponents,
                              bool withInfo)
      : lists_{points, trajectories, polylines, parcels},
        progress_(progress),
        coords_(withCoords),
        components_(withComponents),
        info_(withInfo) {}
  bool Execute() override;

 private:
  bool ReadAllOfType(MapsDb::MapsStore& store, SharedShapes& list, int type);

  SharedShapes* lists_[4];
  LoadProgress* progress_;
  bool coords_, components_, info_;
};

}  // namespace SqlStore

// The poly-shapes that have the shape as a member; none found is a failure.
class ReadParentShapeIDsCommand : public SqlStore::SqlStoreCommand {
 public:
  ReadParentShapeIDsCommand(const boost::uuids::uuid& id, std::vector<boost::uuids::uuid>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  std::vector<boost::uuids::uuid>* out_;
};

namespace SqlStore {

// The shapes (base fields only) that pass the filter: the current map with its layer selection,
// or every map.
class ReadShapesCommand : public SqlStoreCommand {
 public:
  ReadShapesCommand(ShapesFilterCriteria filter, boost::shared_ptr<std::vector<ShapeObject>>* out)
      : filter_(std::move(filter)), out_(out) {}
  bool Execute() override;

 private:
  ShapesFilterCriteria filter_;
  boost::shared_ptr<std::vector<ShapeObject>>* out_;
};

class AddShapeCommand_CurMap : public SqlStoreCommand {
 public:
  explicit AddShapeCommand_CurMap(boost::shared_ptr<ShapeObject> shape) : shape_(std::move(shape)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<ShapeObject> shape_;
};

// Appends the point after the poly-shape's last member, in one transaction.
class LinkPointToTheEndOfPolyShapeCommand_CurMap : public SqlStoreCommand {
 public:
  LinkPointToTheEndOfPolyShapeCommand_CurMap(const boost::uuids::uuid* pointId,
                                             const boost::uuids::uuid* polyShapeId)
      : pointId_(pointId), polyShapeId_(polyShapeId) {}
  bool Execute() override;

 private:
  const boost::uuids::uuid* pointId_;
  const boost::uuids::uuid* polyShapeId_;
};

// Writes the shape into the map that holds it; one event per poly-shape that contains it, or one
// naming that map.
class UpdateShapeCommand : public SqlStoreCommand {
 public:
  explicit UpdateShapeCommand(boost::shared_ptr<ShapeObject> shape) : shape_(std::move(shape)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<ShapeObject> shape_;
};

// The current map's shape, with the parts the flags name.
class UpdateShapeExCommand_CurMap : public SqlStoreCommand {
 public:
  UpdateShapeExCommand_CurMap(boost::shared_ptr<ShapeObject> shape, bool withCoords, bool withComponents, bool withInfo)
      : shape_(std::move(shape)), coords_(withCoords), components_(withComponents), info_(withInfo) {}
  bool Execute() override;

 private:
  boost::shared_ptr<ShapeObject> shape_;
  bool coords_, components_, info_;
};

// Only a shape of the current map is deleted; its events are recorded before the delete.
class DeleteShapeCommand : public SqlStoreCommand {
 public:
  explicit DeleteShapeCommand(const boost::uuids::uuid& id) : id_(id) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
};

class IsPointNameAlreadyExistCommand_CurMap : public SqlStoreCommand {
 public:
  IsPointNameAlreadyExistCommand_CurMap(const std::wstring& name, bool* out) : name_(name), out_(out) {}
  bool Execute() override;

 private:
  const std::wstring& name_;
  bool* out_;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
