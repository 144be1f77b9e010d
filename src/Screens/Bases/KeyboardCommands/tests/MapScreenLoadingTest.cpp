#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "Screens/Bases/KeyboardCommands/MapScreenLoading.h"
#include "Utils/Generic/CommandWithDelegate.h"

using namespace MapScreenLoading;

namespace {

// A load that runs until the test lets it end.
struct HeldLoad {
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  void Run() {
    started.set_value();
    released.wait();
  }
};

}  // namespace

// Two loads may wait behind a running one; a third is released unrun, with the bottom line and the
// timer as for any other.
TEST(MapScreenLoadingTest, ALoadTheQueueRefusesIsReleasedUnrun) {
  auto loader = std::make_unique<Util::CommandHandler>(kLoaderName, kLoaderLimit);
  HeldLoad held;
  std::vector<std::string> events;
  std::atomic<int> runs{0};
  Hooks hooks;
  hooks.showLoadingBottomLine = [&] { events.push_back("bottom line"); };
  hooks.runAdapter = [&] { held.Run(); };
  hooks.restartRedrawTimer = [&] { events.push_back("timer"); };

  StartShapesLoading(*loader, hooks);
  held.started.get_future().wait();
  EXPECT_TRUE(IsLoaderBusy(*loader));
  Hooks waiting = hooks;
  waiting.runAdapter = [&] { ++runs; };
  for (int i = 0; i < 3; ++i) StartShapesLoading(*loader, waiting);
  EXPECT_EQ(loader->GetPendingCount(), 2u);
  EXPECT_EQ(events, (std::vector<std::string>{"bottom line", "timer", "bottom line", "timer", "bottom line", "timer",
                                              "bottom line", "timer"}));
  held.release.set_value();
  loader->WaitIdle();
  EXPECT_EQ(runs.load(), 2) << "the refused load never runs";
  EXPECT_FALSE(IsLoaderBusy(*loader));
}

TEST(MapScreenLoadingTest, TheReloadGuardAnswersAsTheScreen) {
  EXPECT_TRUE(IsReloadNeeded([] { return true; }));
  EXPECT_FALSE(IsReloadNeeded([] { return false; }));
  EXPECT_FALSE(IsReloadNeeded(nullptr));
}
