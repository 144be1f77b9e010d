/*
 * Checks how RecyclingPool hands out, takes back and purges objects, using a type that counts its
 * own references. The last Release resets the object and returns it to the pool. The tests share
 * one pool instance and its leftovers, so they compare counts with a value taken beforehand or
 * purge first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "ReceiverData/Messages/RecyclingPool.h"

namespace {

// A pooled type of the test's own, following the release protocol.
struct Pooled {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  Pooled() { ++constructed; }
  ~Pooled() { ++destroyed; }

  void AddRef() { ++count; }
  // The reset comes before the hand-over because the pool does not clear objects; once handed
  // over, the object may be reused and must not be touched here.
  void Release() {
    if (--count > 0) return;
    count = 0;
    value = 0;
    ++resets;
    RecyclingPool<Pooled>::Instance().Release(this);
  }

  std::atomic<int> count{0};
  int value = 0;
  int resets = 0;
};

TEST(RecyclingPool, LastReleasedIsFirstReused) {
  auto& pool = RecyclingPool<Pooled>::Instance();
  Pooled* a = pool.Acquire();
  Pooled* b = pool.Acquire();
  EXPECT_EQ(a->count, 0);
  a->AddRef();
  b->AddRef();
  a->Release();
  b->Release();
  // The pool works as a stack: a went back first and b second, so b comes out first.
  EXPECT_EQ(pool.Acquire(), b);
  EXPECT_EQ(pool.Acquire(), a);
  pool.Release(a);
  pool.Release(b);
}

TEST(RecyclingPool, ReleaseTakesWhatItIsGivenUnchecked) {
  auto& pool = RecyclingPool<Pooled>::Instance();
  Pooled* object = pool.Acquire();
  const std::size_t before = pool.GetRecycledCount();
  object->value = 5;
  // The null is stored like an object and raises the count by one. It lies under object, so it
  // comes out second, and taking it out keeps it from later tests.
  pool.Release(nullptr);
  pool.Release(object);  // not reset by the pool
  EXPECT_EQ(pool.GetRecycledCount(), before + 2);
  EXPECT_EQ(pool.Acquire(), object);
  EXPECT_EQ(object->value, 5);
  EXPECT_EQ(pool.Acquire(), nullptr);
  object->value = 0;
  pool.Release(object);
}

TEST(RecyclingPool, ResetAndReturnedExactlyOnce) {
  auto& pool = RecyclingPool<Pooled>::Instance();
  Pooled* object = pool.Acquire();
  const std::size_t before = pool.GetRecycledCount();
  // The object may have been recycled by an earlier test, so only the difference counts.
  const int resetsBefore = object->resets;
  object->value = 7;
  object->AddRef();
  object->AddRef();
  object->Release();
  EXPECT_EQ(object->value, 7);
  object->Release();
  EXPECT_EQ(object->value, 0);
  EXPECT_EQ(object->resets - resetsBefore, 1);
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
  pool.Acquire();
}

TEST(RecyclingPool, GrowsInDoublingBlocksAndPurgeDestroysEverything) {
  auto& pool = RecyclingPool<Pooled>::Instance();
  // Starts the block sizes afresh. The first 32 objects leave the next size at 64; the 33rd opens
  // that block and moves it to 128.
  pool.Purge();
  std::vector<Pooled*> held;
  for (int i = 0; i < 32; ++i) held.push_back(pool.Acquire());
  EXPECT_EQ(pool.GetNextBlockSize(), 64u);
  held.push_back(pool.Acquire());
  EXPECT_EQ(pool.GetNextBlockSize(), 128u);
  const int destroyedBefore = Pooled::destroyed;
  pool.Purge();  // also the objects still held
  // 33 and not the 96 places of both blocks: places never handed out are not destroyed. The
  // pointers in held are dangling from here on.
  EXPECT_EQ(Pooled::destroyed - destroyedBefore, 33);
  EXPECT_EQ(pool.GetRecycledCount(), 0u);
}

}  // namespace
