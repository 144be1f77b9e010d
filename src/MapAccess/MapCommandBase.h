#pragma once
// The event list every command base shares: AddEvent appends a new event and hands back its
// read-only face, owned by the list (the event is always a DatabaseEvent, so a command casts down
// to fill it); GetEvents copies the list (it is never cleared, so a second run adds to it).

#include <string>
#include <utility>

#include "MapAccess/DatabaseEvent.h"
#include "MapAccess/IMapAccessCommand.h"

namespace _MapAnticorruptionLayer_ {

class MapCommandBase : public IMapAccessCommand {
 public:
  DatabaseEvents GetEvents() override { return events_; }
  void SetContext(_Map_Domain_Model_::MapDomainInfo* /*context*/) override {}

 protected:
  IDatabaseEvent* AddEvent(int eventType);

 private:
  DatabaseEvents events_;
};

// Stands in a slot whose command class is not part of this build yet: it reports failure, changing
// nothing, and writes no log line (the map access does not log).
class NotYetAvailableCommand : public MapCommandBase {
 public:
  // `call` names the command and its arguments as the slot converted them.
  explicit NotYetAvailableCommand(std::string call) : call_(std::move(call)) {}
  bool Execute() override;
  const std::string& Call() const { return call_; }

 private:
  std::string call_;
};

}  // namespace _MapAnticorruptionLayer_
