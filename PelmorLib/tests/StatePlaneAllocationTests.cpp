// State Plane 1927 when memory runs out during a conversion. This test program's own operator new
// fails the allocation a test asks for; every other allocation goes to malloc.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "PelmorLib/PelmorStdSpc27.h"

namespace {
// Allocations on this thread still granted before one fails; -1 for none failing.
thread_local int grantedBeforeFailure = -1;

void* allocate(std::size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }
}  // namespace

void* operator new(std::size_t size) {
  if (grantedBeforeFailure == 0) {
    grantedBeforeFailure = -1;
    throw std::bad_alloc();
  }
  if (grantedBeforeFailure > 0) --grantedBeforeFailure;
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using SpacialReferencing::PelmorStdSpc27;

// Each call looks the zone up in a copy of its text; a copy that cannot be made reaches the caller
// as std::bad_alloc, with the inputs in the outputs. A text longer than the string's own buffer
// needs memory for its copy.
TEST(StatePlane27, AZoneTextThatCannotBeCopiedReachesTheCallerAsBadAlloc) {
  const PelmorStdSpc27 zone(std::string(64, 'Z').c_str(), 0, 0, 0);
  double y1 = 0, y2 = 0, y3 = 0;
  grantedBeforeFailure = 0;
  EXPECT_THROW(zone.forward(0.55, -1.5, 3, y1, y2, y3), std::bad_alloc);
  EXPECT_EQ(y1, 0.55);
  EXPECT_EQ(y2, -1.5);
  EXPECT_EQ(y3, 3);
  grantedBeforeFailure = 0;
  EXPECT_THROW(zone.inverse(100, 200, 3, y1, y2, y3), std::bad_alloc);
  EXPECT_EQ(y1, 100);
  EXPECT_EQ(y2, 200);
  EXPECT_EQ(y3, 3);
  EXPECT_EQ(grantedBeforeFailure, -1);
  // With memory the text is looked up and matches no zone.
  EXPECT_FALSE(zone.forward(0.55, -1.5, 3, y1, y2, y3));
}

}  // namespace
