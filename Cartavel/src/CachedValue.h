#pragma once
// A derived value computed on demand and kept until its owner marks it stale.

#include <boost/function.hpp>

#include <stdexcept>
#include <utility>

namespace Cartavel {

template <class T>
class CachedValue {
 public:
  using Handler = boost::function<T()>;

  CachedValue() : value_() {}
  explicit CachedValue(T initial) : value_(std::move(initial)) {}
  ~CachedValue() { handler_.clear(); }

  void SetHandler(Handler handler, bool cachingEnabled = true) {
    handler_ = std::move(handler);
    caching_ = cachingEnabled;
    stale_ = true;
  }
  void Invalidate() { stale_ = true; }
  bool IsStale() const { return stale_; }

  // A handler that throws leaves the old value and the stale mark, so the next read tries again.
  const T& Get() {
    if (stale_ || !caching_) {
      if (!handler_) throw std::logic_error("Invalid calculateValueHandler");
      value_ = handler_();
      stale_ = false;
    }
    return value_;
  }

 private:
  T value_;
  bool caching_ = true;
  bool stale_ = false;
  Handler handler_;
};

// The same kept value without a stored handler: the owner passes the computation at each read. A
// shape holds many of these, and a handler object apiece would cost more than the value itself.
// A computation that throws leaves the old value and the stale mark, as above.
template <class T>
class CachedCell {
 public:
  template <class Compute>
  const T& Get(Compute&& compute) {
    if (stale_) {
      value_ = compute();
      stale_ = false;
    }
    return value_;
  }
  void Invalidate() { stale_ = true; }
  bool IsStale() const { return stale_; }

 private:
  T value_{};
  bool stale_ = true;
};

}  // namespace Cartavel
