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

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
