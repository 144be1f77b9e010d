#pragma once
// The class every parser object is created as: the parser followed by its reference count,
// starting at 0. The last Release deletes it through the parser's virtual destructor.

#include <atomic>
#include <utility>

template <class T>
class TUnknown : public T {
 public:
  template <class... Args>
  explicit TUnknown(Args&&... args) : T(std::forward<Args>(args)...) {}

  int AddRef() override { return ++references_; }
  int Release() override {
    const int count = --references_;
    if (count == 0) delete this;
    return count;
  }

 private:
  std::atomic<int> references_{0};
};
