#pragma once
// A range of pointers {first, last}, last pointing one past the final element; both null for an
// empty range.

#include <cstddef>
#include <functional>
#include <stdexcept>

namespace Util {

template <class Pointer>
class Range {
 public:
  Range() = default;
  // Throws std::invalid_argument("Min can't be greater than max") when first lies after last.
  Range(Pointer first, Pointer last) : first_(first), last_(last) {
    if (std::less<Pointer>()(last, first)) throw std::invalid_argument("Min can't be greater than max");
  }

  Pointer first() const { return first_; }
  Pointer last() const { return last_; }
  Pointer begin() const { return first_; }
  Pointer end() const { return last_; }
  std::size_t size() const { return static_cast<std::size_t>(last_ - first_); }
  bool empty() const { return first_ == last_; }

 private:
  Pointer first_ = nullptr;
  Pointer last_ = nullptr;
};

}  // namespace Util
