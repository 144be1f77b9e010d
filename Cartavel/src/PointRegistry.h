#pragma once
// The index's registered points in the order they were registered, each found by the slot it
// keeps: registering, finding and removing a point take no search, and walking the registry visits
// the points in an order that follows the map's data and the calls made, never their addresses.

#include <boost/shared_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Cartavel {

class SimplePointShape;

class PointRegistry {
 public:
  using PointPtr = boost::shared_ptr<SimplePointShape>;

  // Over the registered points in their order (the slots of removed points are passed over).
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PointPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const PointPtr*;
    using reference = const PointPtr&;
    const_iterator(const PointPtr* at, const PointPtr* end) : at_(at), end_(end) { Skip(); }
    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    const_iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !*at_) ++at_;
    }
    const PointPtr* at_;
    const PointPtr* end_;
  };

  // False, and nothing changes, when the point is registered already.
  bool Add(const PointPtr& point);
  // False when the point is not registered here.
  bool Remove(SimplePointShape& point);
  bool Contains(const SimplePointShape& point) const;
  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  void clear();
  // Room for `count` slots in all, grown by doubling at least: batch after batch, an exact
  // reserve moved the whole registry each time (a million-point fill copied it 500 times).
  void reserve(std::size_t count) {
    if (count > slots_.capacity()) slots_.reserve(std::max(count, 2 * slots_.capacity()));
  }
  const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
  const_iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }

 private:
  // The points close ranks, in their order, once removals left more holes than points.
  void Compact();

  std::vector<PointPtr> slots_;
  std::size_t live_ = 0;
};

}  // namespace Cartavel
