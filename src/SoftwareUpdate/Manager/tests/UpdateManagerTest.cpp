/*
 * Checks how the update manager takes requests on the caller's thread and runs one strategy at a
 * time on its own. A request returns 0 when accepted and 1 when refused: another one runs, the
 * manager is closed, or a reset has no software manager. Promises carry the signals between the
 * threads, and the 10-second limits keep a lost signal from hanging the test.
 */
#include "SoftwareManagerFixture.h"

#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace {

using namespace Modules::UpdateSoftware;
namespace UEv = WQKP4::UpdateManager::Events;
using namespace std::chrono_literals;

class UpdateManagerTest : public UpdateTest::SoftwareManagerFixture {
 protected:
  StrategyEnvironment Strategies() {
    StrategyEnvironment env;
    env.software = &Software();
    // This can run on the update thread while the test reads parameters on its own, hence the lock
    // on both sides.
    env.setParameter = [this](int id, int value) {
      std::lock_guard<std::mutex> guard(lock);
      parameters[id] = value;
    };
    return env;
  }
  // A reset whose delegate holds the update thread until released.
  int BlockingReset(WQKP4UpdateManager& manager) {
    // The delegate can run once per fixture: a second set_value or get_future on the same promise
    // throws. The test's second BlockingReset is refused, so its delegate does not run.
    return manager.Reset([this](const WQKP4::SoftwareManager::ApplicationList&) {
      running.set_value();
      release.get_future().wait_for(10s);
    });
  }

  std::mutex lock;
  std::map<int, int> parameters;
  std::promise<void> running;
  std::promise<void> release;
};

TEST_F(UpdateManagerTest, ARequestWhileAnotherRunsIsRefusedAndRaisesNothing) {
  WQKP4UpdateManager manager(Strategies());
  std::vector<std::string> seen;
  hub.Subscribe<UEv::StartCheckForUpdateEvent>(this, [&seen](const UEv::StartCheckForUpdateEvent&) { seen.push_back("check"); });
  ASSERT_EQ(BlockingReset(manager), 0);
  // Once the delegate has signalled, the requests below are sure to meet a running reset.
  ASSERT_EQ(running.get_future().wait_for(10s), std::future_status::ready);
  EXPECT_EQ(manager.CheckForUpdate({}, nullptr), 1);
  EXPECT_EQ(BlockingReset(manager), 1);
  manager.Cancel();  // a reset is not cancellable: nothing happens
  // A Close that times out returns false and can be called again; the second one succeeds after
  // the release.
  EXPECT_FALSE(manager.Close(50ms)) << "the reset still runs";
  release.set_value();
  EXPECT_TRUE(manager.Close(10s));
  EXPECT_EQ(manager.CheckForUpdate({}, nullptr), 1) << "closed";
  EXPECT_TRUE(seen.empty());
}

// A manager made without a software manager has nothing to reset: the request is refused.
TEST_F(UpdateManagerTest, AResetWithoutASoftwareManagerIsRefused) {
  WQKP4UpdateManager manager{StrategyEnvironment()};
  EXPECT_EQ(manager.Reset(nullptr), 1);
  EXPECT_TRUE(manager.Close(10s));
}

TEST_F(UpdateManagerTest, CheckRunsOnTheUpdateThreadAndEndsWithItsFinishEvent) {
  WQKP4UpdateManager manager(Strategies());
  std::promise<std::thread::id> resultThread;
  std::promise<void> finished;
  hub.Subscribe<UEv::FinishCheckForUpdateEvent>(this, [&finished](const UEv::FinishCheckForUpdateEvent&) { finished.set_value(); });
  ASSERT_EQ(manager.CheckForUpdate({}, [&resultThread](const WQKP4::SoftwareManager::ApplicationList&) {
              resultThread.set_value(std::this_thread::get_id());
            }),
            0);
  auto thread = resultThread.get_future();
  ASSERT_EQ(thread.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(thread.get() == std::this_thread::get_id());
  EXPECT_EQ(finished.get_future().wait_for(10s), std::future_status::ready) << "the strategy ends with its run";
  // The two promises are declared after manager and so destroyed before it; the run has to be over
  // by this point.
  EXPECT_TRUE(manager.Close(10s));
  std::lock_guard<std::mutex> guard(lock);
  EXPECT_EQ(parameters[kUpdateCountParameter], 0);
}

// Every request makes its strategy over the software manager, so a manager without one is
// refused when it is made rather than answering requests with nothing.
TEST_F(UpdateManagerTest, AResetAlwaysMakesItsStrategy) {
  WQKP4UpdateManager manager(Strategies());
  std::vector<std::string> seen;
  std::promise<void> finished;
  hub.Subscribe<UEv::StartResetEvent>(this, [&seen](const UEv::StartResetEvent&) { seen.push_back("start"); });
  hub.Subscribe<UEv::FinishResetEvent>(this, [&finished](const UEv::FinishResetEvent&) { finished.set_value(); });
  std::promise<std::size_t> handed;
  ASSERT_EQ(manager.Reset([&handed](const WQKP4::SoftwareManager::ApplicationList& list) { handed.set_value(list.size()); }),
            0);
  // The start event is raised inside Reset, so seen is already filled when the call returns and
  // needs no lock.
  EXPECT_EQ(seen, std::vector<std::string>{"start"}) << "raised on the caller's thread";
  auto list = handed.get_future();
  ASSERT_EQ(list.wait_for(10s), std::future_status::ready);
  list.get();
  EXPECT_EQ(finished.get_future().wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(manager.Close(10s));
}

}  // namespace
