/*
 * Keeps one environment for the whole process in a function-local static, whose parts are null
 * until set. Setting assigns over the same object, so references handed out earlier see the new
 * parts.
 */
#include "Commands/MapCommands/MapCommandPorts.h"

namespace Commands {

namespace {
MapCommandEnvironment& Environment() {
  static MapCommandEnvironment environment;
  return environment;
}
}  // namespace

void SetMapCommandEnvironment(const MapCommandEnvironment& environment) { Environment() = environment; }
const MapCommandEnvironment& GetMapCommandEnvironment() { return Environment(); }

}  // namespace Commands
