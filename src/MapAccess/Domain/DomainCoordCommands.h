#pragma once
// The domain model's coordinate and coordinate-system commands, all on the current map (the
// coordinate-system deletion and the global list reach every map and the general database).

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/CoordObject.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/Domain/DomainCommandBases.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

class ReadCoordListCommand_CurMap : public ControllerCommand {
 public:
  ReadCoordListCommand_CurMap(Controller* controller, boost::shared_ptr<std::vector<CoordObject>>* result,
                              const uuid& shapeId)
      : ControllerCommand(controller), result_(result), shapeId_(shapeId) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<CoordObject>>* result_;
  uuid shapeId_;
};

class AddCoordCommand_CurMap : public ControllerCommand {
 public:
  AddCoordCommand_CurMap(Controller* controller, CoordObject* coord) : ControllerCommand(controller), coord_(coord) {}
  bool Execute() override;

 private:
  CoordObject* coord_;
};

class UpdateCoordCommand_CurMap : public ControllerCommand {
 public:
  UpdateCoordCommand_CurMap(Controller* controller, CoordObject* coord)
      : ControllerCommand(controller), coord_(coord) {}
  bool Execute() override;

 private:
  CoordObject* coord_;
};

// A new coordinate's defaults, all Assigned: a new identifier, a time-stamp name, now, zeros and
// ten zero accuracy terms. Touches no map.
class InitCoordCommand : public ControllerCommand {
 public:
  InitCoordCommand(Controller* controller, CoordObject* coord) : ControllerCommand(controller), coord_(coord) {}
  bool Execute() override;

 private:
  CoordObject* coord_;
};

class ReadCoordByIdCommand_CurMap : public ControllerCommand {
 public:
  ReadCoordByIdCommand_CurMap(Controller* controller, const uuid& id, boost::shared_ptr<CoordObject>* result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override;

 private:
  uuid id_;
  boost::shared_ptr<CoordObject>* result_;
};

class ReadCoordSysCommand_CurMap : public ControllerCommand {
 public:
  ReadCoordSysCommand_CurMap(Controller* controller, const uuid& id, boost::shared_ptr<CoordSysObject>* result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override;

 private:
  uuid id_;
  boost::shared_ptr<CoordSysObject>* result_;
};

class AddCoordSysCommand_CurMap : public ControllerCommand {
 public:
  AddCoordSysCommand_CurMap(Controller* controller, boost::shared_ptr<CoordSysObject> record, uuid* newId)
      : ControllerCommand(controller), record_(std::move(record)), newId_(newId) {}
  bool Execute() override;

 private:
  boost::shared_ptr<CoordSysObject> record_;
  uuid* newId_;
};

class DeleteCoordSysCommand : public ControllerCommand {
 public:
  DeleteCoordSysCommand(Controller* controller, std::string sys, std::string zone, std::string vsys,
                        std::string vzone)
      : ControllerCommand(controller),
        sys_(std::move(sys)),
        zone_(std::move(zone)),
        vsys_(std::move(vsys)),
        vzone_(std::move(vzone)) {}
  bool Execute() override;

 private:
  std::string sys_, zone_, vsys_, vzone_;
};

class SetMapCoordSysCommand_CurMap : public ControllerCommand {
 public:
  SetMapCoordSysCommand_CurMap(Controller* controller, const GUID& id) : ControllerCommand(controller), id_(id) {}
  bool Execute() override;

 private:
  GUID id_;
};

class GetCoordSysIDCommand_CurMap : public ControllerCommand {
 public:
  GetCoordSysIDCommand_CurMap(Controller* controller, uuid* answer) : ControllerCommand(controller), answer_(answer) {}
  bool Execute() override;

 private:
  uuid* answer_;
};

class GetGlobalCoordSysListCommand : public ControllerCommand {
 public:
  GetGlobalCoordSysListCommand(Controller* controller, boost::shared_ptr<std::vector<CoordSysObject>>* result)
      : ControllerCommand(controller), result_(result) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<CoordSysObject>>* result_;
};

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
