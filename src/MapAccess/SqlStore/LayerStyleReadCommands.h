#pragma once
// Reads of layers, map styles, coordinate systems and a shape's coordinates. Each empties the
// caller's result first; none writes or records events.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/CoordObject.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// The layer from the current map, else from the first map (by name) that holds it.
class ReadLayerCommand : public SqlStoreCommand {
 public:
  ReadLayerCommand(const boost::uuids::uuid& id, boost::shared_ptr<LayerObject>* out) : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  boost::shared_ptr<LayerObject>* out_;
};

class ReadLayerSetCommand_CurMap : public SqlStoreCommand {
 public:
  explicit ReadLayerSetCommand_CurMap(boost::shared_ptr<std::vector<LayerObject>>* out) : out_(out) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<LayerObject>>* out_;
};

// Reads the name when it runs; the map is opened beside the current one and closed again.
class ReadLayersSetByMapNameCommand : public SqlStoreCommand {
 public:
  ReadLayersSetByMapNameCommand(const std::wstring* name, boost::shared_ptr<std::vector<LayerObject>>* out)
      : name_(name), out_(out) {}
  bool Execute() override;

 private:
  const std::wstring* name_;
  boost::shared_ptr<std::vector<LayerObject>>* out_;
};

class ReadMapStyleCommand_CurMap : public SqlStoreCommand {
 public:
  ReadMapStyleCommand_CurMap(const boost::uuids::uuid& id, boost::shared_ptr<MapStyleObject>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  boost::shared_ptr<MapStyleObject>* out_;
};

// From the general database, where every map's systems are registered.
class ReadCoordSysCommand_CurMap : public SqlStoreCommand {
 public:
  ReadCoordSysCommand_CurMap(const boost::uuids::uuid& id, boost::shared_ptr<CoordSysObject>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  boost::shared_ptr<CoordSysObject>* out_;
};

// A nil shape lists every coordinate of the current map.
class ReadCoordListCommand_CurMap : public SqlStoreCommand {
 public:
  ReadCoordListCommand_CurMap(boost::shared_ptr<std::vector<CoordObject>>* out,
                              const boost::uuids::uuid& shapeId)
      : out_(out), shapeId_(shapeId) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<CoordObject>>* out_;
  boost::uuids::uuid shapeId_;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
