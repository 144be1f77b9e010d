/*
 * Wraps a command and its children in one catch, so a failure skips the steps after it.
 */
#include "Utils/Commands/AbstractCommand.h"

#include "Utils/Logging/Log.h"

#include <stdexcept>

namespace Util {

void AbstractCommand::Run() {
  try {
    LogWithTime("Pre execute " + GetName(), LogGnssReceiver);
    Execute();
    RunChildren();
    LogWithTime("Post execute " + GetName(), LogGnssReceiver);
  } catch (const std::exception& error) {
    OnError(error);
  } catch (...) {
    const std::runtime_error unknown("Unknown error");
    OnError(unknown);
  }
}

void AbstractCommand::RunChildren() {
  for (const boost::shared_ptr<AbstractCommand>& child : children) {
    // A child's Run handles its own failure, so later children still run.
    if (child) child->Run();
  }
}

}  // namespace Util
