/*
 * Calls the stored handler whenever the command runs, if one is set.
 */
#include "Commands/CommandWithHandler.h"

namespace Commands {

void CommandWithHandler::Do() {
  if (handler_) handler_();
}

}  // namespace Commands
