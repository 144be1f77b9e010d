/*
 * Checks the actions that SurveyManager::CreateSurveyAction makes from a type number: their class,
 * mode, task, log text, and how they behave under their lock. The two locking tests use a second
 * thread, because a lock its holder may take again shows as taken only from elsewhere. The
 * remaining tests walk tables of type numbers, pass a null setting and look at the result through
 * the base interface or a dynamic cast.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "Survey/AveragingActions.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/OffsetActions.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyRegistry.h"
#include "Survey/TrackActions.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// The lock an action and the registry share with their callers: a holder may take it again and
// call their locked operations, while another thread finds it taken.
TEST(ActionFactory, ActionsAndTheRegistryLendTheirLockToCallers) {
  const std::shared_ptr<SURVEY::ISurveyAction> made = SURVEY::SurveyManager::CreateSurveyAction(1, nullptr);
  auto* action = dynamic_cast<SURVEY::BaseSurveyAction*>(made.get());
  ASSERT_NE(action, nullptr);
  SURVEY::SurveyRegistry registry;
  const auto takenElsewhere = [](const auto& lockable) {
    bool taken = false;
    std::thread other([&] {
      // TryLock has to run on this new thread; the test's own thread holds the lock and would
      // simply get it again. When the try succeeds, the same thread must give the lock back before
      // it ends.
      taken = !lockable.TryLock();
      if (!taken) lockable.Unlock();
    });
    // The join also makes the plain bool readable here without a lock of its own.
    other.join();
    return taken;
  };
  action->Lock();
  registry.Lock();
  EXPECT_EQ(action->GetStoredCount(), 0);
  EXPECT_FALSE(registry.HasCurrentAction());
  EXPECT_TRUE(takenElsewhere(*action));
  EXPECT_TRUE(takenElsewhere(registry));
  registry.Unlock();
  action->Unlock();
  // One Unlock for each Lock has to be enough, so the calls made in between must have released
  // whatever they took.
  EXPECT_FALSE(takenElsewhere(*action));
  EXPECT_FALSE(takenElsewhere(registry));
}

// A screen reads the setting while the receiver thread holds the action's lock for an epoch
// (a trajectory stores its vertex under it): the read does not wait for that lock.
TEST(ActionFactory, TheSettingIsReadWhileAnotherThreadHoldsTheLock) {
  SURVEY::SurveySettingKeys keys;
  auto setting = std::make_shared<SURVEY::SurveySetting>(&keys);
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::SurveyManager::CreateSurveyAction(4, setting);
  auto* base = dynamic_cast<SURVEY::BaseSurveyAction*>(action.get());
  ASSERT_NE(base, nullptr);
  // Two one-shot signals fix the order: the read starts only after held is set, and the holder
  // keeps the lock until release is set.
  std::promise<void> held, release;
  std::thread holder([&] {
    base->Lock();
    held.set_value();
    release.get_future().wait();
    base->Unlock();
  });
  held.get_future().wait();
  auto read = std::async(std::launch::async, [&] { return action->GetSurveySetting(); });
  // The time limit turns a read that blocks into a failed check instead of a hung test. The holder
  // is released before anything is checked, so read.get() can finish even then.
  const bool answered = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  release.set_value();
  holder.join();
  EXPECT_TRUE(answered);
  EXPECT_EQ(read.get(), setting);
}

template <class T>
bool Is(const std::shared_ptr<SURVEY::ISurveyAction>& action) {
  // Subclasses of T match too, and a null action gives false.
  return std::dynamic_pointer_cast<T>(action) != nullptr;
}

TEST(ActionFactory, EveryTypeGetsItsActionAndModeAndTheOffsetsTheirTask) {
  using Check = bool (*)(const std::shared_ptr<SURVEY::ISurveyAction>&);
  const struct {
    int type;
    Check is;
    int mode;
  } table[] = {
      {4, &Is<SURVEY::CSurveyTrajectory>, 2},  {5, &Is<SURVEY::SurveyStopAndGo>, 2},
      {6, &Is<SURVEY::SurveyStopAndGo>, 2},    {7, &Is<SURVEY::CSurveyStakeOut>, 0},
      {8, &Is<SURVEY::CSurveyStakeLine>, 0},   {9, &Is<SURVEY::StakeSurvey>, 0},
      {10, &Is<SURVEY::SurveyFixedBaseStation>, 0}, {11, &Is<SURVEY::SurveyMonitorStructure>, 0},
      {12, &Is<SURVEY::SurveyOffset>, 1},      {13, &Is<SURVEY::SurveyOffset>, 1},
      {14, &Is<SURVEY::SurveyOffset>, 1},
  };
  for (const auto& row : table) {
    const auto action = SURVEY::SurveyManager::CreateSurveyAction(row.type, nullptr);
    EXPECT_TRUE(row.is(action)) << row.type;
    EXPECT_EQ(action->GetType(), row.type);
    EXPECT_EQ(action->GetMode(), row.mode) << row.type;
  }
  // Types 12 to 14 share one class, so only the task tells them apart. The pointer is returned by
  // value and keeps the task alive after the temporary action is gone.
  auto task = [](int type) { return std::dynamic_pointer_cast<SURVEY::SurveyOffset>(SURVEY::SurveyManager::CreateSurveyAction(type, nullptr))->GetTask(); };
  EXPECT_TRUE(std::dynamic_pointer_cast<SURVEY::CoGoOffsetOfflineTask>(task(12)));
  EXPECT_TRUE(std::dynamic_pointer_cast<SURVEY::CoGoOffsetTraverseTask>(task(13)));
  EXPECT_TRUE(std::dynamic_pointer_cast<SURVEY::CoGoOffsetIntersectionTask>(task(14)));
  // A number outside the table still gives an action, with type 0: 15 comes back as 0.
  EXPECT_EQ(SURVEY::SurveyManager::CreateSurveyAction(15, nullptr)->GetType(), 0);
}

TEST(ActionFactory, EachMadeActionIsLoggedWithItsTypesText) {
  const struct {
    int type;
    const wchar_t* text;
  } table[] = {{0, L"e_UNKNOWN"}, {1, L"e_SurveyPoint"}, {3, L"e_SurveyPolyline"}, {6, L"e_StopAndGoSurvey"},
               {8, L"e_StakeoutLine"}, {13, L"e_Offset..."}, {15, L"e_UNKNOWN"}};
  for (const auto& row : table) {
    // A new capture for each row keeps an earlier row's text from satisfying this one, which
    // matters for 0 and 15 as both expect the same text.
    TestSupport::LogCapture log(Util::LogSurveyManager);
    SURVEY::SurveyManager::CreateSurveyAction(row.type, nullptr);
    EXPECT_NE(log.Text().find(std::wstring(L"SurveyManager::CreateSurveyAction\t") + row.text), std::wstring::npos)
        << row.type << ": " << std::string(log.Text().begin(), log.Text().end());
  }
}

}  // namespace
