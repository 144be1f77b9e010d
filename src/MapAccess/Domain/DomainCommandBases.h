#pragma once
// The two bases of the domain-model commands: controller commands work on the factory's map
// manager controller, context commands on the context that runs them (set before Execute).

#include <string>

#include <boost/uuid/uuid.hpp>

#include "MapAccess/MapCommandBase.h"

namespace MapDomainModel {
class MapManagerController;
}

namespace _MapAnticorruptionLayer_ {

using uuid = boost::uuids::uuid;

namespace MapDomainModel {

using Controller = ::MapDomainModel::MapManagerController;

class ControllerCommand : public MapCommandBase {
 protected:
  explicit ControllerCommand(Controller* controller) : controller_(controller) {}
  Controller& Maps() const { return *controller_; }

 private:
  Controller* controller_;
};

class ContextCommand : public MapCommandBase {
 public:
  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }

 protected:
  _Map_Domain_Model_::MapDomainInfo& Context() const { return *context_; }
  bool HasContext() const { return context_ != nullptr; }

 private:
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

// The resource and spectrum slots run the SQL store in both configurations; after the domain side
// changed its current map the SQL store opens the same map, so those slots write where the
// domain commands do.
void FollowCurrentMap(const Controller& controller);

// The SQL store writes its own map row back from what it read when it closes that map: after the
// domain side wrote the row, the store, when it holds the same map, reads the row again, so that
// the change is not undone on the next change of map.
void RereadFollowedMapRow(const std::string& mapName);

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
