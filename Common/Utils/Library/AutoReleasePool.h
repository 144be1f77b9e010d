#pragma once
// The pool in which a library returns variable-size data to its caller: the caller makes one on
// its stack, the callee takes buffers from it, and all buffers are freed together when the
// caller's pool goes out of scope. Buffers never move once handed out.

#include <deque>
#include <new>
#include <vector>

namespace Dll {

class IAutoReleasePool {
 public:
  // A new zero-filled buffer of `size` bytes (1 byte when size is 0); a negative size, a length
  // that wrapped past the int range, throws std::bad_alloc instead of handing back a buffer the
  // caller would then overrun.
  virtual void* Allocate(int size) = 0;

 protected:
  ~IAutoReleasePool() = default;
};

class AutoReleasePool : public IAutoReleasePool {
 public:
  AutoReleasePool() = default;
  AutoReleasePool(const AutoReleasePool&) = delete;
  AutoReleasePool& operator=(const AutoReleasePool&) = delete;

  void* Allocate(int size) override {
    if (size < 0) throw std::bad_alloc();
    buffers_.emplace_back(size > 0 ? static_cast<std::size_t>(size) : 1u, static_cast<unsigned char>(0));
    return buffers_.back().data();
  }

 private:
  std::deque<std::vector<unsigned char>> buffers_;
};

}  // namespace Dll
