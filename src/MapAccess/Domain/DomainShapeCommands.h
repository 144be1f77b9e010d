#pragma once
// The domain model's shape commands: read one shape or the current map's shapes by kind, the
// parents of a shape, add a shape with its lists, link a point to a poly-shape, update and delete
// a shape, search shapes, and the point-name check.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/Domain/DomainCommandBases.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

using ShapeRecordList = std::vector<boost::shared_ptr<ShapeObject>>;

// The flags choose the lists read along: coordinates, members, code attributes.
struct ShapeLists {
  bool coords = false;
  bool components = false;
  bool attributes = false;
};

class ReadShapeCommand : public ContextCommand {
 public:
  ReadShapeCommand(const uuid& id, boost::shared_ptr<ShapeObject>* result, ShapeLists lists)
      : id_(id), result_(result), lists_(lists) {}
  bool Execute() override;

 private:
  uuid id_;
  boost::shared_ptr<ShapeObject>* result_;
  ShapeLists lists_;
};

class ReadAllShapesCommand_CurMap : public ControllerCommand {
 public:
  ReadAllShapesCommand_CurMap(Controller* controller, ShapeRecordList* points, ShapeRecordList* trajectories,
                              ShapeRecordList* polylines, ShapeRecordList* parcels, LoadProgress* progress,
                              ShapeLists lists)
      : ControllerCommand(controller),
        points_(points),
        trajectories_(trajectories),
        polylines_(polylines),
        parcels_(parcels),
        progress_(progress),
        lists_(lists) {}
  bool Execute() override;

 private:
  ShapeRecordList* points_;
  ShapeRecordList* trajectories_;
  ShapeRecordList* polylines_;
  ShapeRecordList* parcels_;
  LoadProgress* progress_;
  ShapeLists lists_;
};

class ReadParentShapeIDsCommand : public ControllerCommand {
 public:
  ReadParentShapeIDsCommand(Controller* controller, const uuid& id, std::vector<uuid>* result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override;

 private:
  uuid id_;
  std::vector<uuid>* result_;
};

class AddShapeCommand_CurMap : public ContextCommand {
 public:
  explicit AddShapeCommand_CurMap(boost::shared_ptr<ShapeObject> shape) : shape_(std::move(shape)) {}
  bool Execute() override;

 private:
  boost::shared_ptr<ShapeObject> shape_;
};

// Keeps the caller's two identifiers, as the SQL store's command does: they are read when the
// command runs.
class LinkPointToTheEndOfPolyShapeCommand_CurMap : public ControllerCommand {
 public:
  LinkPointToTheEndOfPolyShapeCommand_CurMap(Controller* controller, const uuid& pointId, const uuid& polyShapeId)
      : ControllerCommand(controller), pointId_(pointId), polyShapeId_(polyShapeId) {}
  bool Execute() override;

 private:
  const uuid& pointId_;
  const uuid& polyShapeId_;
};

// The stored shape takes the record's assigned fields; a list is replaced only when its flag is
// set and the record carries it.
class UpdateShapeCommand : public ControllerCommand {
 public:
  UpdateShapeCommand(Controller* controller, boost::shared_ptr<ShapeObject> shape, ShapeLists lists)
      : ControllerCommand(controller), shape_(std::move(shape)), lists_(lists) {}
  // The stored row is read through the context's open maps.
  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }
  bool Execute() override;

 private:
  boost::shared_ptr<ShapeObject> shape_;
  ShapeLists lists_;
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

// Keeps the caller's identifier; it is read when the command runs.
class DeleteShapeCommand : public ControllerCommand {
 public:
  DeleteShapeCommand(Controller* controller, const uuid& id) : ControllerCommand(controller), id_(id) {}
  bool Execute() override;

 private:
  const uuid& id_;
};

class ReadShapesCommand : public ControllerCommand {
 public:
  ReadShapesCommand(Controller* controller, boost::shared_ptr<std::vector<ShapeObject>>* result,
                    const ShapesFilterCriteria* criteria, ShapeLists lists)
      : ControllerCommand(controller), result_(result), criteria_(criteria), lists_(lists) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<ShapeObject>>* result_;
  const ShapesFilterCriteria* criteria_;
  ShapeLists lists_;
};

// Keeps the caller's name and converts it to UTF-8 when the command runs.
class IsPointNameAlreadyExistCommand_CurMap : public ControllerCommand {
 public:
  IsPointNameAlreadyExistCommand_CurMap(Controller* controller, const std::wstring& name, bool* answer)
      : ControllerCommand(controller), name_(name), answer_(answer) {}
  bool Execute() override;

 private:
  const std::wstring& name_;
  bool* answer_;
};

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
