#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <future>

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

TEST(MapScreenLoadingTest, ARefusedLoadIsCancelledAtOnce) {
  auto loader = std::make_unique<Util::CommandHandler>(kLoaderName, kLoaderLimit);
  HeldLoad held;
  std::vector<std::string> events;
  Hooks hooks;
  hooks.showLoadingBottomLine = [&] { events.push_back("bottom line"); };
  hooks.runAdapter = [&] { held.Run(); };
  hooks.loadingCancelled = [&] { events.push_back("cancelled"); };
  hooks.restartRedrawTimer = [&] { events.push_back("timer"); };

  EXPECT_TRUE(StartShapesLoading(*loader, hooks));
  held.started.get_future().wait();
  EXPECT_TRUE(IsLoaderBusy(*loader));
  Hooks waiting = hooks;
  waiting.runAdapter = [] {};
  EXPECT_TRUE(StartShapesLoading(*loader, waiting)) << "one may wait behind the running load";
  EXPECT_TRUE(StartShapesLoading(*loader, waiting)) << "the limit lets one more wait";
  EXPECT_FALSE(StartShapesLoading(*loader, waiting));
  EXPECT_EQ(events, (std::vector<std::string>{"bottom line", "timer", "bottom line", "timer", "bottom line", "timer",
                                              "bottom line", "cancelled", "timer"}));
  held.release.set_value();
  loader->WaitIdle();
  EXPECT_FALSE(IsLoaderBusy(*loader));
}

TEST(MapScreenLoadingTest, TheReloadGuardAnswersAsTheScreen) {
  EXPECT_TRUE(IsReloadNeeded([] { return true; }));
  EXPECT_FALSE(IsReloadNeeded([] { return false; }));
  EXPECT_FALSE(IsReloadNeeded(nullptr));
}
