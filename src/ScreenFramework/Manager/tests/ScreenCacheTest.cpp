// The screen cache on screens built by the registry inside the main window.

#include <gtest/gtest.h>

#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"

namespace {

// Put does not take over a screen it turns away, and Clear leaves the screens it is told to spare
// to their holder. The tests therefore delete exactly those screens themselves; deleting one the
// cache had destroyed would free it twice.
class ScreenCacheTest : public ScreenWorldTest {
 protected:
  CKP4BaseScreen* Build(int id) { return KP4ScreensFactory::Instance()->CreateScreen(id, window_, 0, nullptr); }
  ScreenCache cache_;
};

TEST_F(ScreenCacheTest, OnlyCacheableScreensEnterAndTheFirstOfAnIdStays) {
  CKP4BaseScreen* plain = Build(kPlainA);
  cache_.Put(plain);
  EXPECT_TRUE(cache_.IsEmpty());
  CKP4BaseScreen* first = Build(kCached);
  CKP4BaseScreen* second = Build(kCached);
  cache_.Put(first);
  // A second screen with an id already held is ignored, so Find still answers the first and the
  // caller keeps the second.
  cache_.Put(second);
  EXPECT_EQ(cache_.Find(kCached), first);
  cache_.Put(nullptr);
  EXPECT_EQ(cache_.GetSize(), 1u);
  delete second;
  delete plain;
}

TEST_F(ScreenCacheTest, AScreenThatClearsItsFlagLeavesTheCacheAlive) {
  CKP4BaseScreen* screen = Build(kCached);
  cache_.Put(screen);
  // Clearing the flag takes the screen out of the cache without destroying it, so the delete below
  // is the test's job.
  screen->SetCacheable(false);
  EXPECT_FALSE(cache_.Contains(kCached));
  EXPECT_TRUE(cache_.IsEmpty());
  EXPECT_EQ(screen->GetScreenId(), kCached) << "the screen still lives";
  delete screen;
}

TEST_F(ScreenCacheTest, GetShowsAndEnablesTheScreenAndItsChildren) {
  auto* screen = static_cast<DummyScreen*>(Build(kCached));
  cache_.Put(screen);
  screen->SetInvisibleDeep(true);
  screen->SetDisabledDeep(true);
  EXPECT_EQ(cache_.Get(kCached), screen);
  EXPECT_FALSE(screen->IsInvisible());
  EXPECT_FALSE(screen->first->IsInvisible());
  EXPECT_FALSE(screen->first->IsDisabled());
  EXPECT_EQ(cache_.Get(kPlainA), nullptr);
}

TEST_F(ScreenCacheTest, ClearDestroysAllButTheScreensInUse) {
  CKP4BaseScreen* cached = Build(kCached);
  CKP4BaseScreen* action = Build(kAction);
  CKP4BaseScreen* hydro = Build(kHydro);
  cache_.Put(cached);
  cache_.Put(action);
  cache_.Put(hydro);
  const int before = ScreenInstances();
  // Three screens are held and two are spared, so the instance count drops by one, yet the cache
  // ends up empty.
  cache_.Clear(action, hydro);
  EXPECT_TRUE(cache_.IsEmpty());
  EXPECT_EQ(ScreenInstances(), before - 1);
  EXPECT_EQ(action->GetScreenId(), kAction);
  // The spared screens are no longer held, so this second Clear must not touch them.
  cache_.Clear();
  delete action;
  delete hydro;
}

}  // namespace
