// Row objects when memory runs out while a nullable value is replaced. The test program's own
// operator new fails the allocation a test asks for; every other allocation goes to malloc.

#include "MapTableMapping/DbMap2/Resources.h"
#include "MapTableMapping/GeneralDbMap2/Maps.h"

#include <gtest/gtest.h>

#include <boost/uuid/random_generator.hpp>

#include <cstdlib>
#include <new>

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

namespace MapTableMappingTest {
namespace {

// A resource whose owner cannot be replaced has none; a map's brief name keeps the value it had.
// Either way the failure reaches the caller.
TEST(FailedAllocation, AResourceLosesItsOwnerWhileAMapKeepsItsBriefName) {
  const boost::uuids::uuid owner = boost::uuids::random_generator()();
  const boost::uuids::uuid other = boost::uuids::random_generator()();
  DbMap2::Resources::object_type resource;
  resource.SetObjID(owner);
  grantedBeforeFailure = 0;
  EXPECT_THROW(resource.SetObjID(other), std::bad_alloc);
  EXPECT_FALSE(resource.GetObjID());

  GeneralDbMap2::Maps::object_type map;
  map.SetBriefName("old");
  grantedBeforeFailure = 0;
  EXPECT_THROW(map.SetBriefName("new"), std::bad_alloc);
  ASSERT_TRUE(map.GetBriefName());
  EXPECT_EQ("old", *map.GetBriefName());
  EXPECT_EQ(-1, grantedBeforeFailure);
}

}  // namespace
}  // namespace MapTableMappingTest
