#pragma once
// One read or write of the map databases. The data-access context runs it: SetContext, Execute,
// then every event of GetEvents is published, also when Execute returned false.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/IDatabaseEvent.h"

namespace _Map_Domain_Model_ {
class MapDomainInfo;
}

namespace _MapAnticorruptionLayer_ {

using DatabaseEvents = std::vector<boost::shared_ptr<IDatabaseEvent>>;

class IMapAccessCommand {
 public:
  virtual ~IMapAccessCommand() = default;
  // True when the command did its work.
  virtual bool Execute() = 0;
  // A copy of the events recorded so far, in order.
  virtual DatabaseEvents GetEvents() = 0;
  // Only the commands that work on the context keep it; the others ignore it.
  virtual void SetContext(_Map_Domain_Model_::MapDomainInfo* context) = 0;
};

// The same interface under the name the command implementations use.
using IMapCommand = IMapAccessCommand;
using MapCommandPtr = boost::shared_ptr<IMapAccessCommand>;

}  // namespace _MapAnticorruptionLayer_
