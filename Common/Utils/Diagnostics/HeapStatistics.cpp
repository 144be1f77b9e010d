/*
 * Reads the C library allocator's totals once and spreads them over the six fixed categories of a
 * single heap record.
 */
#include "Utils/Diagnostics/HeapStatistics.h"

#include <malloc.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Util {
namespace {

constexpr std::size_t kReservedHeaps = 1024;

// The record fields have 32 bits: a larger total, such as 5 GiB, is reported as 4294967295 instead
// of wrapping round to 1 GiB.
std::uint32_t Clamp(std::size_t value) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

HeapCategory Category(const wchar_t* name, std::uint32_t mask, std::size_t count, std::size_t bytes) {
  HeapCategory category;
  category.blockCount = Clamp(count);
  category.totalBytes = Clamp(bytes);
  category.flagMask = mask;
  category.name = name;
  return category;
}

}  // namespace

void GetHeapStatistics(std::vector<HeapRecord>& heaps) {
  heaps.reserve(kReservedHeaps);
  heaps.clear();
  const struct mallinfo2 info = ::mallinfo2();
  const std::size_t freeBlocks = info.ordblks + info.smblks;
  HeapRecord heap;
  heap.heapId = 0;
  // The arena figure leaves out separately mapped blocks, so their count and bytes are added here.
  heap.categories.push_back(Category(L"all", 0, freeBlocks + info.hblks, info.arena + info.hblkhd));
  heap.categories.push_back(Category(L"free", HeapFlag::Free, freeBlocks, info.fordblks));
  heap.categories.push_back(Category(L"fixed", HeapFlag::Fixed, 0, info.uordblks));
  heap.categories.push_back(Category(L"movable", HeapFlag::Movable, 0, 0));
  // These bytes are also part of "free", so the categories overlap and must not be summed.
  heap.categories.push_back(Category(L"decommit", HeapFlag::Decommit, 0, info.keepcost));
  heap.categories.push_back(Category(L"big block", HeapFlag::BigBlock, info.hblks, info.hblkhd));
  heaps.push_back(heap);
}

}  // namespace Util
