#pragma once
// Intrusive reference counting shared by commands and observers. The count is atomic, so a
// reference may be taken or dropped on any thread; the object is deleted with the last one.

#include <atomic>
#include <cstddef>
#include <utility>

namespace SmartPtr {

class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) : count_(0) {}
  RefCounted& operator=(const RefCounted&) { return *this; }

  void AddRef() const { count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int GetRefCount() const { return count_.load(std::memory_order_acquire); }

 protected:
  // The destructor is virtual, so `delete this` frees the whole object at its own address, from
  // whichever base the count sits in. gcc's -O3 guesses the dynamic type in a branch of its own,
  // "exactly a RefCounted", and inlines the destructor there; where RefCounted is a second base
  // (CGUICommand) it then reports a free at a non-zero offset in that branch, which never runs:
  // nothing makes a bare RefCounted, only objects of the classes built on it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
#endif
  virtual ~RefCounted() = default;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

 private:
  mutable std::atomic<int> count_{0};
};

template <class T>
class SharedPtr {
 public:
  SharedPtr() = default;
  SharedPtr(std::nullptr_t) {}              // NOLINT(google-explicit-constructor)
  SharedPtr(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
    if (object_) object_->AddRef();
  }
  SharedPtr(const SharedPtr& o) : SharedPtr(o.object_) {}
  SharedPtr(SharedPtr&& o) noexcept : object_(std::exchange(o.object_, nullptr)) {}
  template <class U>
  SharedPtr(const SharedPtr<U>& o) : SharedPtr(o.get()) {}  // NOLINT(google-explicit-constructor)
  ~SharedPtr() { reset(); }

  SharedPtr& operator=(SharedPtr o) noexcept {
    std::swap(object_, o.object_);
    return *this;
  }

  void reset() {
    if (T* old = std::exchange(object_, nullptr)) old->Release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const SharedPtr& a, const SharedPtr& b) { return a.object_ == b.object_; }
  friend bool operator!=(const SharedPtr& a, const SharedPtr& b) { return a.object_ != b.object_; }

 private:
  T* object_ = nullptr;
};

}  // namespace SmartPtr
