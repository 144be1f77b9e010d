#pragma once
// Writes of layers and map styles, the layer of a shape, and the resources of the current map with
// the list of files waiting to be attached to an object.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/LayerObject.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

class UpdateLayerCommand_CurMap : public SqlStoreCommand {
 public:
  explicit UpdateLayerCommand_CurMap(LayerObject* layer) : layer_(layer) {}
  bool Execute() override;

 private:
  LayerObject* layer_;
};

class DeleteContentsOfLayersCommand_CurMap : public SqlStoreCommand {
 public:
  explicit DeleteContentsOfLayersCommand_CurMap(std::vector<boost::uuids::uuid> layerIds)
      : layerIds_(std::move(layerIds)) {}
  bool Execute() override;

 private:
  std::vector<boost::uuids::uuid> layerIds_;
};

// Reads the shape's identifier when it runs. Both identifiers keep the stores' byte layout: the
// shape's goes to the store as it is, and the layer's is written back as the store gives it, so
// the caller's GUID fields may lie behind either pointer; the bytes are only ever copied.
class GetLayerOfShapeCommand_CurMap : public SqlStoreCommand {
 public:
  GetLayerOfShapeCommand_CurMap(const boost::uuids::uuid* shapeId, boost::uuids::uuid* out)
      : shapeId_(shapeId), out_(out) {}
  bool Execute() override;

 private:
  const boost::uuids::uuid* shapeId_;
  boost::uuids::uuid* out_;
};

class AddMapStyleCommand_CurMap : public SqlStoreCommand {
 public:
  explicit AddMapStyleCommand_CurMap(boost::shared_ptr<MapStyleObject> style) : style_(std::move(style)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<MapStyleObject> style_;
};

class UpdateMapStyleCommand_CurMap : public SqlStoreCommand {
 public:
  explicit UpdateMapStyleCommand_CurMap(boost::shared_ptr<MapStyleObject> style) : style_(std::move(style)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<MapStyleObject> style_;
};

// From the map that holds the resource; the current map stays current.
class ReadResourceCommand : public SqlStoreCommand {
 public:
  ReadResourceCommand(const boost::uuids::uuid& id, boost::shared_ptr<ResourceObject>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  boost::shared_ptr<ResourceObject>* out_;
};

// Base fields only of the resources that pass the filter.
class ReadResourcesCommand : public SqlStoreCommand {
 public:
  ReadResourcesCommand(const ShapesFilterFlags* filter, boost::shared_ptr<std::vector<ResourceObject>>* out)
      : filter_(filter), out_(out) {}
  bool Execute() override;

 private:
  const ShapesFilterFlags* filter_;
  boost::shared_ptr<std::vector<ResourceObject>>* out_;
};

// The owner's counter for the resource's kind goes up with the row.
class AddResourceCommand_CurMap : public SqlStoreCommand {
 public:
  explicit AddResourceCommand_CurMap(const ResourceObject* resource) : resource_(resource) {}
  bool Execute() override;

 private:
  const ResourceObject* resource_;
};

class DeleteResourceCommand_CurMap : public SqlStoreCommand {
 public:
  explicit DeleteResourceCommand_CurMap(const GUID& id) : id_(id) {}
  bool Execute() override;

 private:
  GUID id_;
};

// Every waiting file becomes a resource of the object; true only when all of them did.
class AttachPendingResourcesCommand : public SqlStoreCommand {
 public:
  AttachPendingResourcesCommand(const GUID& objectId, bool clear) : objectId_(objectId), clear_(clear) {}
  bool Execute() override;

 private:
  GUID objectId_;
  bool clear_;
};

class AddPendingResourceCommand : public SqlStoreCommand {
 public:
  AddPendingResourceCommand(std::wstring path, int resourceType, int storePlace)
      : path_(std::move(path)), type_(resourceType), storePlace_(storePlace) {}
  bool Execute() override;

 private:
  std::wstring path_;
  int type_;
  int storePlace_;
};

class ClearPendingResourcesCommand : public SqlStoreCommand {
 public:
  bool Execute() override;
};

class GetResourceFolderCommand_CurMap : public SqlStoreCommand {
 public:
  GetResourceFolderCommand_CurMap(int resourceType, std::wstring* out) : type_(resourceType), out_(out) {}
  bool Execute() override;

 private:
  int type_;
  std::wstring* out_;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
