#include "MapAccess/MapCommandBase.h"

#include <boost/make_shared.hpp>

#include "Utils/Logging/Log.h"

namespace _MapAnticorruptionLayer_ {

DatabaseEvent& MapCommandBase::AddEvent(int eventType) {
  auto event = boost::make_shared<DatabaseEvent>(eventType);
  events_.push_back(event);
  return *event;
}

bool NotYetAvailableCommand::Execute() {
  Util::Log("Map command not available in this build: " + call_, true, Util::LogMapsDatabase);
  return false;
}

}  // namespace _MapAnticorruptionLayer_
