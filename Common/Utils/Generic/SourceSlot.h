#pragma once
// A process-wide place where code low in the program finds one of the program's objects without
// knowing who owns it. The owner installs a source, a plain function answering the object as it
// is at that moment; without one the slot answers null. The answer is never kept, so an object the
// owner replaces or closes is not handed out after it went, and a question asked before the
// start-up does not leave a null for the rest of the run.
//
// The slot is constant-initialised (a namespace-scope slot is ready before any static constructor
// runs) and lock-free, since it is read from every thread.

#include <atomic>

namespace Util {

template <class T>
class SourceSlot {
 public:
  using Source = T* (*)();

  constexpr SourceSlot() noexcept = default;
  SourceSlot(const SourceSlot&) = delete;
  SourceSlot& operator=(const SourceSlot&) = delete;

  // A null source uninstalls.
  void Install(Source source) noexcept { source_.store(source); }
  T* Get() const noexcept {
    const Source source = source_.load();
    return source ? source() : nullptr;
  }

 private:
  std::atomic<Source> source_{nullptr};
};

}  // namespace Util
