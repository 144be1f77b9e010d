/*
 * Rethrows a failure of the target once the dispose function has run.
 */
#include "Utils/Generic/DisposableDelegateCommand.h"

namespace Util {

void DisposableDelegateCommand::Execute() {
  try {
    if (target_) target_->Run();
  } catch (...) {
    if (dispose_) dispose_();
    throw;
  }
  if (dispose_) dispose_();
}

}  // namespace Util
