#include "Utils/Threads/Cancellable.h"

namespace Util {
namespace StrategyPattern {

void Cancellable::Cancel() {
  cancelled_.exchange(1);
  OnCancel();
}

void Cancellable::ResetCancelled() { cancelled_.exchange(0); }

bool Cancellable::IsCancelled() const { return cancelled_.load() != 0; }

}  // namespace StrategyPattern
}  // namespace Util
