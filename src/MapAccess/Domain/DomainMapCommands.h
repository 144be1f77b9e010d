#pragma once
// The domain model's map and current-map commands: list maps, maps with shapes made in a period,
// create, delete and rename maps, the start map, read the current map or a map by name or by one
// of its objects, and choose the current map.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/Domain/DomainCommandBases.h"
#include "MapAccess/MapObject.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

using MapRecords = boost::shared_ptr<std::vector<MapObject>>;

class ReadMapsCommandX : public ControllerCommand {
 public:
  ReadMapsCommandX(Controller* controller, MapRecords* result) : ControllerCommand(controller), result_(result) {}
  bool Execute() override;

 private:
  MapRecords* result_;
};

// Maps holding a shape created in [start, end).
class ReadModifiedMapsCommand : public ControllerCommand {
 public:
  ReadModifiedMapsCommand(Controller* controller, MapRecords* result, double start, double end)
      : ControllerCommand(controller), result_(result), start_(start), end_(end) {}
  bool Execute() override;

 private:
  MapRecords* result_;
  double start_;
  double end_;
};

class CheckModifiedMapExistenceCommand : public ControllerCommand {
 public:
  CheckModifiedMapExistenceCommand(Controller* controller, double start, double end, bool* answer)
      : ControllerCommand(controller), start_(start), end_(end), answer_(answer) {}
  bool Execute() override;

 private:
  double start_;
  double end_;
  bool* answer_;
};

class AddMapCommand : public ContextCommand {
 public:
  AddMapCommand(std::string name, std::string briefName) : name_(std::move(name)), briefName_(std::move(briefName)) {}
  bool Execute() override;

 private:
  std::string name_;
  std::string briefName_;
};

class DeleteMapCommand : public ControllerCommand {
 public:
  DeleteMapCommand(Controller* controller, std::string name) : ControllerCommand(controller), name_(std::move(name)) {}
  bool Execute() override;

 private:
  std::string name_;
};

class RenameMapCommand : public ControllerCommand {
 public:
  RenameMapCommand(Controller* controller, std::string name, std::string newName, std::string newBriefName)
      : ControllerCommand(controller),
        name_(std::move(name)),
        newName_(std::move(newName)),
        newBriefName_(std::move(newBriefName)) {}
  bool Execute() override;

 private:
  std::string name_;
  std::string newName_;
  std::string newBriefName_;
};

// Opens the map marked current, or makes "new map", when no map is current yet: the start-up's
// connection check that follows then finds the map open, and the map's and its layers' coordinate
// systems are taken over at the start as on the SQL stores.
class InitMapOnStartCommand : public ControllerCommand {
 public:
  explicit InitMapOnStartCommand(Controller* controller) : ControllerCommand(controller) {}
  bool Execute() override;
};

class ReadCurMapCommand : public ControllerCommand {
 public:
  ReadCurMapCommand(Controller* controller, boost::shared_ptr<MapObject>* result)
      : ControllerCommand(controller), result_(result) {}
  bool Execute() override;

 private:
  boost::shared_ptr<MapObject>* result_;
};

class ReadMapCommand_byName : public ControllerCommand {
 public:
  ReadMapCommand_byName(Controller* controller, std::string name, boost::shared_ptr<MapObject>* result)
      : ControllerCommand(controller), name_(std::move(name)), result_(result) {}
  bool Execute() override;

 private:
  std::string name_;
  boost::shared_ptr<MapObject>* result_;
};

class ReadMapCommand_byObjID : public ControllerCommand {
 public:
  ReadMapCommand_byObjID(Controller* controller, const uuid& objectId, boost::shared_ptr<MapObject>* result)
      : ControllerCommand(controller), objectId_(objectId), result_(result) {}
  bool Execute() override;

 private:
  uuid objectId_;
  boost::shared_ptr<MapObject>* result_;
};

class ChooseCurMapByNameCommand : public ControllerCommand {
 public:
  ChooseCurMapByNameCommand(Controller* controller, std::string name)
      : ControllerCommand(controller), name_(std::move(name)) {}
  bool Execute() override;

 private:
  std::string name_;
};

class ChooseCurMapByPointCommand : public ControllerCommand {
 public:
  ChooseCurMapByPointCommand(Controller* controller, const uuid& pointId)
      : ControllerCommand(controller), pointId_(pointId) {}
  bool Execute() override;

 private:
  uuid pointId_;
};

// Whether a current map is open.
class CheckConnectionCommand_CurMap : public ControllerCommand {
 public:
  CheckConnectionCommand_CurMap(Controller* controller, bool* answer)
      : ControllerCommand(controller), answer_(answer) {}
  bool Execute() override;

 private:
  bool* answer_;
};

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
