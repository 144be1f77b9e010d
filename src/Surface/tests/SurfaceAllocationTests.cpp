// The model when memory runs out. This test program's own operator new fails the allocation a
// test asks for; every other allocation goes to malloc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "Surface/SurfaceModel.h"

namespace {
// Allocations on this thread still granted before one fails; -1 for none failing.
thread_local int grantedBeforeFailure = -1;

void* Allocate(std::size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }
}  // namespace

void* operator new(std::size_t size) {
  if (grantedBeforeFailure == 0) {
    grantedBeforeFailure = -1;
    throw std::bad_alloc();
  }
  if (grantedBeforeFailure > 0) --grantedBeforeFailure;
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

// Three objects: a point, a 4-point line and a cube's 8 corners around kP0.
SurfaceModel ThreeObjects() {
  SurfaceModel m;
  m.AddPoints(kP0, 1);
  std::vector<double> line, cube;
  for (int i = 0; i < 4; ++i) line.insert(line.end(), {kP0[0] + i, kP0[1], kP0[2]});
  for (int i = 0; i < 8; ++i) cube.insert(cube.end(), {kP0[0] + (i & 1), kP0[1] + ((i >> 1) & 1), kP0[2] + ((i >> 2) & 1)});
  m.AddPoints(line.data(), 4);
  m.AddPoints(cube.data(), 8);
  m.defaultObject = 2;
  return m;
}
}  // namespace

// Out of memory while deleting objects: nothing is removed and no exception reaches the delete
// command (one allocation for the list of indices, one for the kept objects).
TEST(SurfaceModelOutOfMemory, RemoveObjectsRemovesNothing) {
  for (int granted : {0, 1}) {
    SurfaceModel m = ThreeObjects();
    const int drop[] = {0};
    grantedBeforeFailure = granted;
    EXPECT_NO_THROW(m.RemoveObjects(drop, 1)) << granted;
    grantedBeforeFailure = -1;
    EXPECT_EQ(m.Count(), 3) << granted;
    EXPECT_EQ(m.defaultObject, 2) << granted;
    EXPECT_EQ(m.objects[0].polylines[0].PointCount(), 1) << granted;
  }
}

// No memory for the hull's points: nothing happens, as with no points at all.
TEST(SurfaceModelOutOfMemory, HullWithoutMemoryForItsPointsAddsNothing) {
  SurfaceModel m = ThreeObjects();
  grantedBeforeFailure = 0;
  EXPECT_NO_THROW(m.MakeConvexHull(nullptr, 0));
  grantedBeforeFailure = -1;
  EXPECT_EQ(m.Count(), 3);
  m.MakeConvexHull(nullptr, 0);  // with memory the same points give their hull
  EXPECT_EQ(m.Count(), 4);
}
