#pragma once
// A process-wide place where a low-level class finds how an object of a higher layer is made,
// without depending on that layer: the program installs the factory, the class calls Make. The
// product is owned by the caller; without a factory Make gives null. The factory is copied out
// under the lock and run outside it, so a factory may itself reach other slots.

#include <functional>
#include <memory>
#include <mutex>

namespace Util {

template <class T>
class FactorySlot {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;

  FactorySlot() = default;
  FactorySlot(const FactorySlot&) = delete;
  FactorySlot& operator=(const FactorySlot&) = delete;

  // An empty factory uninstalls.
  void Install(Factory factory) {
    std::lock_guard<std::mutex> guard(lock_);
    factory_ = std::move(factory);
  }
  std::shared_ptr<T> Make() const {
    Factory factory;
    {
      std::lock_guard<std::mutex> guard(lock_);
      factory = factory_;
    }
    return factory ? factory() : nullptr;
  }

 private:
  mutable std::mutex lock_;
  Factory factory_;
};

}  // namespace Util
