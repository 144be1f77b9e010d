/*
 * Creates a command's events, each owned by the command's list from then on, and gives the
 * placeholder command its constant failure.
 */
#include "MapAccess/MapCommandBase.h"

#include <boost/make_shared.hpp>

namespace _MapAnticorruptionLayer_ {

IDatabaseEvent* MapCommandBase::AddEvent(int eventType) {
  auto* event = new DatabaseEvent(eventType);
  events_.push_back(boost::shared_ptr<IDatabaseEvent>(event));
  return event;
}

bool NotYetAvailableCommand::Execute() { return false; }

}  // namespace _MapAnticorruptionLayer_
