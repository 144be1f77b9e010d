#pragma once
// A snapshot of the heaps, for the system screens. Every heap gets the same six categories, in
// this order: "all", "free", "fixed" (blocks in use), "movable", "decommit" (free memory the
// allocator could give back to the system) and "big block" (blocks mapped on their own).
//
// On Linux the one heap is the C library's allocator (heap id 0): its statistics give byte totals
// for every category, but block counts only for free blocks and for separately mapped ones; the
// other counts are 0. Nothing is movable.

#include <cstdint>
#include <string>
#include <vector>

namespace Util {

struct HeapCategory {
  std::uint32_t blockCount = 0;
  std::uint32_t totalBytes = 0;
  std::uint32_t flagMask = 0;
  std::wstring name;
};

struct HeapRecord {
  std::uint32_t heapId = 0;
  std::vector<HeapCategory> categories;
};

namespace HeapFlag {
constexpr std::uint32_t Fixed = 1;
constexpr std::uint32_t Free = 2;
constexpr std::uint32_t Movable = 4;
constexpr std::uint32_t Decommit = 8;
constexpr std::uint32_t BigBlock = 16;
}  // namespace HeapFlag

// Replaces the vector's content. (The allocator's statistics can always be read, so the
// "Can't get snapshot" failure of other platforms does not occur.)
void GetHeapStatistics(std::vector<HeapRecord>& heaps);

}  // namespace Util
