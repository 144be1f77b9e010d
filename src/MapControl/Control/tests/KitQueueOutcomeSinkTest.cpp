// Load outcomes cross from the loader thread to the GUI thread through the kit queue.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapControl/Control/KitQueueOutcomeSink.h"

namespace {

using MapControl::MapLoadOutcome;

// The command queue is one instance shared by the whole test program. Clearing it after a test
// keeps leftover commands, whose handlers refer to that test's local variables, from running in a
// later one.
class KitQueueOutcomeSinkTest : public ::testing::Test {
 protected:
  void TearDown() override { CGUICommandHandler::Instance().RemoveAllCommands(); }
};

TEST_F(KitQueueOutcomeSinkTest, OutcomesPostedFromAnotherThreadRunOnTheQueueThreadInOrder) {
  std::vector<MapLoadOutcome> seen;
  std::vector<std::thread::id> threads;
  // The handler captures both vectors by reference, so they must outlive the Execute calls below.
  const MapControl::MapLoadOutcomeSink sink = MapControl::MakeKitQueueOutcomeSink([&](const MapLoadOutcome& o) {
    seen.push_back(o);
    threads.push_back(std::this_thread::get_id());
  });

  std::thread loader([&sink] {
    sink({MapLoadOutcome::Kind::AbortByUser, {}});
    MapLoadOutcome failed{MapLoadOutcome::Kind::Error, "Can't read layer"};
    sink(failed);
    // Changes the loader's own object after the post; the handler must still see the earlier text,
    // which proves that the sink queued a copy.
    failed.errorText = "changed after posting";
  });
  // Joining first means both posts are complete, so the checks below do not race with the loader.
  loader.join();
  EXPECT_TRUE(seen.empty()) << "nothing runs before the GUI loop executes the queue";
  EXPECT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());

  CGUICommandHandler::Instance().Execute();
  ASSERT_EQ(2u, seen.size());
  EXPECT_EQ(MapLoadOutcome::Kind::AbortByUser, seen[0].kind);
  EXPECT_EQ(MapLoadOutcome::Kind::Error, seen[1].kind);
  EXPECT_EQ("Can't read layer", seen[1].errorText);
  for (const std::thread::id& id : threads) EXPECT_EQ(std::this_thread::get_id(), id);

  CGUICommandHandler::Instance().Execute();
  EXPECT_EQ(2u, seen.size()) << "each outcome is handled once";
}

}  // namespace
