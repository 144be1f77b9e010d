/*
 * Writes " limit 10" for Limit(10), " limit 20, 10" for Limit(20, 10), with the offset first, and
 * nothing for a default object.
 */
#pragma once
// The optional LIMIT clause of a query.

#include <cstdint>
#include <sstream>

namespace Queryable {

struct Limit {
  Limit() : set(0), hasOffset(0), offset(0), count(0) {}
  explicit Limit(std::int32_t count) : set(1), hasOffset(0), offset(0), count(count) {}
  Limit(std::int32_t offset, std::int32_t count) : set(1), hasOffset(1), offset(offset), count(count) {}

  void WriteTo(std::stringstream& text) const {
    // The flag, not the count, decides: Limit(0) still writes " limit 0", which returns no rows.
    if (!set) return;
    text << " limit ";
    if (hasOffset) text << offset << ", ";
    text << count;
  }

  unsigned char set;
  unsigned char hasOffset;
  std::int32_t offset;
  std::int32_t count;
};

}  // namespace Queryable
