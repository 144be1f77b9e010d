#pragma once
// A set of delegates keyed by subscriber and called together. A subscriber uses an address of its
// own, cut to a 32-bit key, as its key; one delegate per key.

#include <boost/function.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Util {

template <class Arg>
class DelegateList {
 public:
  using Key = std::int32_t;
  using Delegate = boost::function<void(Arg)>;

  virtual ~DelegateList() = default;

  // Adds the delegate unless the key is present (then the existing one stays).
  virtual void Connect(Delegate function, Key key) {
    std::lock_guard<std::mutex> guard(lock_);
    delegates_.emplace(key, std::move(function));
  }
  virtual void Disconnect(Key key) {
    std::lock_guard<std::mutex> guard(lock_);
    delegates_.erase(key);
  }
  virtual void Suspend() { suspended_ = true; }
  // Calls OnResumed when suspended, then clears the mark (a throwing OnResumed leaves it set).
  virtual void Resume() {
    if (suspended_) OnResumed();
    suspended_ = false;
  }
  virtual bool IsConnected(Key key) const {
    std::lock_guard<std::mutex> guard(lock_);
    return delegates_.count(key) != 0;
  }
  virtual void OnResumed() { throw std::logic_error("Not implemented"); }

  // A captureless lambda fills one byte of boost::function's small buffer; moving the function
  // copies the whole buffer, and gcc's -O3 reports the unwritten bytes as maybe uninitialized
  // (boost silences this in its own header, which gcc ignores once the move is inlined here).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  void Connect(Delegate function, const void* owner) { Connect(std::move(function), KeyOf(owner)); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  void Disconnect(const void* owner) { Disconnect(KeyOf(owner)); }
  bool IsConnected(const void* owner) const { return IsConnected(KeyOf(owner)); }
  bool IsSuspended() const { return suspended_; }

  // Calls every delegate, in key order, each with its own copy of the argument. Delegates
  // connected or disconnected meanwhile do not change this invocation. A delegate's exception
  // ends the invocation and reaches the caller.
  void Invoke(Arg argument) {
    std::vector<Delegate> calls;
    {
      std::lock_guard<std::mutex> guard(lock_);
      calls.reserve(delegates_.size());
      for (const auto& entry : delegates_) calls.push_back(entry.second);
    }
    for (const Delegate& call : calls) {
      Arg copy = argument;
      call(copy);
    }
  }

  // The low 32 bits of the address.
  static Key KeyOf(const void* owner) {
    return static_cast<Key>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(owner)));
  }

 private:
  mutable std::mutex lock_;
  std::map<Key, Delegate> delegates_;
  bool suspended_ = false;
};

}  // namespace Util
