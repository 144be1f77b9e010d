/*
 * Runs the stored delegate for both command classes, if one is set.
 */
#include "Commands/DelegatedCommand.h"

namespace Commands {

void DelegatedCommand::Execute() {
  if (delegate_) delegate_();
}

void ObsoleteDelegatedCommand::Do() {
  if (delegate_) delegate_();
}

}  // namespace Commands
