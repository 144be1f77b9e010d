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

}  // namespace Cartavel
