/*
 * Splits each operation in two: the constructor only stores the arguments, and Execute does the
 * work and answers with a bool. Results go through raw pointers to the caller's variables, which
 * must therefore live until Execute has run. Identifiers are stored by value, while the map name
 * and the layer record to update stay with the caller.
 */
#pragma once
// The domain model's layer, map-style and resource-read commands. A layer carries its style, so
// styles are found, changed and added through the layers of the current map.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/Domain/DomainCommandBases.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/ResourceObject.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

class ReadLayerCommand : public ControllerCommand {
 public:
  ReadLayerCommand(Controller* controller, const uuid& id, boost::shared_ptr<LayerObject>* result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override;

 private:
  uuid id_;
  // Belongs to the caller; Execute resets it before reading, so an earlier record does not survive
  // a failed read.
  boost::shared_ptr<LayerObject>* result_;
};

// Works through the context instead of a controller; without one, Execute answers false and leaves
// the holder untouched.
class ReadLayerSetCommand_CurMap : public ContextCommand {
 public:
  explicit ReadLayerSetCommand_CurMap(boost::shared_ptr<std::vector<LayerObject>>* result) : result_(result) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<LayerObject>>* result_;
};

// Reads the caller's name when it runs.
class ReadLayersSetByMapNameCommand : public ControllerCommand {
 public:
  ReadLayersSetByMapNameCommand(Controller* controller, const std::wstring* mapName,
                                boost::shared_ptr<std::vector<LayerObject>>* result)
      : ControllerCommand(controller), mapName_(mapName), result_(result) {}
  bool Execute() override;

 private:
  // The caller's string, not a copy: it must not be null and must stay alive until Execute has
  // run.
  const std::wstring* mapName_;
  boost::shared_ptr<std::vector<LayerObject>>* result_;
};

// Changes a layer that is already stored, found by the record's identifier. Without a current map
// manager or a stored layer it answers false and records no event.
class UpdateLayerCommand_CurMap : public ControllerCommand {
 public:
  UpdateLayerCommand_CurMap(Controller* controller, LayerObject* layer)
      : ControllerCommand(controller), layer_(layer) {}
  bool Execute() override;

 private:
  LayerObject* layer_;
};

class DeleteContentsOfLayersCommand_CurMap : public ControllerCommand {
 public:
  DeleteContentsOfLayersCommand_CurMap(Controller* controller, std::vector<GUID> layerIds)
      : ControllerCommand(controller), layerIds_(std::move(layerIds)) {}
  bool Execute() override;

 private:
  // The command's own list, so the caller may change or drop its list after construction.
  std::vector<GUID> layerIds_;
};

class GetLayerOfShapeCommand_CurMap : public ControllerCommand {
 public:
  GetLayerOfShapeCommand_CurMap(Controller* controller, const GUID& shapeId, GUID* answer)
      : ControllerCommand(controller), shapeId_(shapeId), answer_(answer) {}
  bool Execute() override;

 private:
  GUID shapeId_;
  // Written only when the layer is found; a null pointer makes Execute answer false.
  GUID* answer_;
};

// Delivers the style from the first layer of the current map that uses it; a nil identifier
// answers false without a search.
class ReadMapStyleCommand_CurMap : public ControllerCommand {
 public:
  ReadMapStyleCommand_CurMap(Controller* controller, const uuid& styleId, boost::shared_ptr<MapStyleObject>* result)
      : ControllerCommand(controller), styleId_(styleId), result_(result) {}
  bool Execute() override;

 private:
  uuid styleId_;
  boost::shared_ptr<MapStyleObject>* result_;
};

// Wraps the style in a new layer, since the controller takes a layer to add a style.
class AddMapStyleCommand_CurMap : public ControllerCommand {
 public:
  AddMapStyleCommand_CurMap(Controller* controller, boost::shared_ptr<MapStyleObject> style)
      : ControllerCommand(controller), style_(std::move(style)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<MapStyleObject> style_;
};

// Reaches the style through a layer that uses it; when no layer of the current map does, nothing
// is stored and Execute answers false.
class UpdateMapStyleCommand_CurMap : public ControllerCommand {
 public:
  UpdateMapStyleCommand_CurMap(Controller* controller, boost::shared_ptr<MapStyleObject> style)
      : ControllerCommand(controller), style_(std::move(style)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<MapStyleObject> style_;
};

class ReadResourceCommand : public ControllerCommand {
 public:
  ReadResourceCommand(Controller* controller, const uuid& id, boost::shared_ptr<ResourceObject>* result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override;

 private:
  // A nil value makes Execute answer false without asking the controller.
  uuid id_;
  boost::shared_ptr<ResourceObject>* result_;
};

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
