#pragma once
// Cancellation of long operations (the software-update strategies): a flag that any thread may
// set, with hooks for the derived strategy.

#include <atomic>

namespace Util {
namespace StrategyPattern {

struct ICancellable {
  virtual void Cancel() = 0;
  virtual ~ICancellable() = default;
};

class Cancellable : public virtual ICancellable {
 public:
  // Sets the flag, then calls OnCancel on the cancelling thread.
  void Cancel() override;
  void ResetCancelled();
  bool IsCancelled() const;

  virtual void OnCancel() {}
  // Never called here: derived strategies act on a pending cancellation in it.
  virtual void ProcessCancellation() {}

 private:
  std::atomic<int> cancelled_{0};
};

}  // namespace StrategyPattern
}  // namespace Util
