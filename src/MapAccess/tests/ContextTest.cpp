// The context: events published in order also after a failure, subscriber order, keys, handlers
// that unsubscribe or throw, and a command that throws: an exception reaches the caller.

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "MapAccess/MapCommandBase.h"
#include "MapAccess/MapDomainInfo.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace {

using namespace _MapAnticorruptionLayer_;
using _Map_Domain_Model_::MapDomainInfo;

// Records two events, then answers as told (or throws).
class ScriptedCommand : public MapCommandBase {
 public:
  enum class Outcome { Succeed, Fail, Throw };
  explicit ScriptedCommand(Outcome outcome) : outcome_(outcome) {}
  // Both events are recorded before the outcome is looked at, so a run that fails or throws has
  // already added its two. The tests rely on this to tell events that were delivered from events
  // that were dropped. The object types 1 and 5 let a handler tell the first event from the
  // second.
  bool Execute() override {
    static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))->SetObjectType(1);
    static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))->SetObjectType(5);
    if (outcome_ == Outcome::Throw) throw std::runtime_error("store gone");
    return outcome_ == Outcome::Succeed;
  }
  // Keeps the bare pointer so that a test can check that the context handed itself to the command.
  // The command does not own it.
  void SetContext(MapDomainInfo* context) override { seen = context; }
  MapDomainInfo* seen = nullptr;

 private:
  Outcome outcome_;
};

struct Received {
  std::string who;
  int eventType;
};

class ContextTest : public ::testing::Test {
 protected:
  // The handler outlives this call, so it holds its own copy of the name. It also writes into the
  // fixture through this, and the key decides its place in the calling order.
  void Listen(const std::string& who, EventHandling::EventKey key) {
    context.SubscribeDatabaseEvent(
        [this, who](const MapDomainInfo::EventPtr& event) { received.push_back({who, event->GetEventType()}); }, key);
  }
  MapDomainInfo context{true};
  std::vector<Received> received;
};

// The later place, 20, is subscribed before 10, so the expected order can only come from the keys.
// Events form the outer order: both subscribers get the added event (1) before either gets the
// changed one (2).
TEST_F(ContextTest, EventsOfAFailedCommandReachEverySubscriberInOrder) {
  Listen("second", 20);
  Listen("first", 10);
  auto command = boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Fail);
  EXPECT_FALSE(context.Execute(command));
  EXPECT_EQ(&context, command->seen);
  // Must stop the test on a wrong count, because the loop below indexes received by the expected
  // size.
  ASSERT_EQ(4u, received.size());
  const std::vector<std::pair<std::string, int>> expected = {{"first", 1}, {"second", 1}, {"first", 2}, {"second", 2}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].first, received[i].who);
    EXPECT_EQ(expected[i].second, received[i].eventType);
  }
}

TEST_F(ContextTest, AThrowingCommandsExceptionReachesTheCallerAndPublishesNothing) {
  Listen("only", 1);
  EXPECT_THROW(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Throw)),
               std::runtime_error);
  EXPECT_TRUE(received.empty());
  // The lock is given back: the next command runs.
  EXPECT_TRUE(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed)));
  // Two, not four: the events of the command that threw do not turn up late with those of the next
  // one.
  EXPECT_EQ(2u, received.size());
}

// One raise walks the keys 1, 2, 3. Key 2 throws, so key 3 is not called and the command's second
// event is not raised either, which leaves a single entry from "before".
TEST_F(ContextTest, AThrowingHandlerEndsTheRaiseAndReachesTheCaller) {
  Listen("before", 1);
  context.SubscribeDatabaseEvent([](const MapDomainInfo::EventPtr&) { throw std::logic_error("handler"); }, 2);
  Listen("after", 3);
  EXPECT_THROW(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed)),
               std::logic_error);
  ASSERT_EQ(1u, received.size());
  EXPECT_EQ("before", received[0].who);
  // The key has to be freed first, since subscribing to a taken key keeps the old handler. The
  // result is the number of handlers removed.
  EXPECT_EQ(1, context.UnsubscribeDatabaseEvent(2));
  // An empty function is accepted here and throws only when a raise calls it.
  context.SubscribeDatabaseEvent(MapDomainInfo::DatabaseEventHandler(), 2);  // holds no function
  EXPECT_THROW(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed)),
               boost::bad_function_call);
}

TEST_F(ContextTest, AThrowingCommandOrHandlerWritesNoLogLine) {
  std::wstring logged;
  Util::Logger::Instance().EnableCategory(Util::LogMapsDatabase, true);
  // The sink writes into a local string by reference and both settings outlast the test, so they
  // are put back before the end. The checks in between are EXPECT, not ASSERT, so that a failure
  // cannot skip the resetting.
  Util::SetDebugOutputSink([&](const std::wstring& text) { logged += text; });
  context.SubscribeDatabaseEvent([](const MapDomainInfo::EventPtr&) { throw std::logic_error("handler"); }, 1);
  // Here the command itself throws and the handler is not reached; in the next line the command
  // succeeds and the handler throws. Both ways must stay silent.
  EXPECT_ANY_THROW(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Throw)));
  EXPECT_ANY_THROW(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed)));
  Util::SetDebugOutputSink(nullptr);
  Util::Logger::Instance().EnableCategory(Util::LogMapsDatabase, false);
  EXPECT_EQ(std::wstring(), logged);
}

TEST_F(ContextTest, SecondSubscriptionOfAKeyKeepsTheFirstHandler) {
  Listen("first", 7);
  Listen("second", 7);
  EXPECT_TRUE(context.IsSubscribedToDatabaseEvent(7));
  context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed));
  // One entry for each of the two events: the second handler is neither added beside the first nor
  // put in its place.
  ASSERT_EQ(2u, received.size());
  EXPECT_EQ("first", received[0].who);
  EXPECT_EQ(1, context.UnsubscribeDatabaseEvent(7));
  EXPECT_EQ(0, context.UnsubscribeDatabaseEvent(7));
}

TEST_F(ContextTest, HandlerThatUnsubscribesItselfIsCalledForTheRunningRaiseOnly) {
  int calls = 0;
  context.SubscribeDatabaseEvent(
      [this, &calls](const MapDomainInfo::EventPtr&) {
        ++calls;
        context.UnsubscribeDatabaseEvent(5);
      },
      5);
  Listen("other", 6);
  context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed));
  // The first event's raise ran it; from the second event on it is gone.
  EXPECT_EQ(1, calls);
  // Key 6 comes after the removed key 5 and still gets both events, so removing a handler during a
  // raise must not disturb the rest of the walk.
  EXPECT_EQ(2u, received.size());
}

TEST_F(ContextTest, HandlerMayRunAFurtherCommand) {
  int nested = 0;
  context.SubscribeDatabaseEvent(
      [this, &nested](const MapDomainInfo::EventPtr& event) {
        // The counter moves only on events of type 5. The outer command's second event takes it
        // from 0 to 1 and starts the inner command, whose own second event takes it to 2 and
        // starts nothing. Without the counter the commands would nest without end.
        if (event->GetObjectType() == 5 && nested++ == 0) {
          // Runs on the same thread before the outer Execute has returned, so the context must not
          // block on itself here.
          context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed));
        }
      },
      1);
  EXPECT_TRUE(context.Execute(boost::make_shared<ScriptedCommand>(ScriptedCommand::Outcome::Succeed)));
  EXPECT_EQ(2, nested);
}

// Counts commands that overlap inside Execute.
class OverlapProbe : public MapCommandBase {
 public:
  OverlapProbe(std::atomic<int>& inside, std::atomic<int>& overlaps) : inside_(inside), overlaps_(overlaps) {}
  bool Execute() override {
    // fetch_add gives the value before the addition: 0 means no other command was inside, anything
    // else is an overlap.
    if (inside_.fetch_add(1) != 0) ++overlaps_;
    // Yielding while inside gives the other thread a chance to enter, which makes a missing lock
    // likely to show.
    for (int i = 0; i < 200; ++i) std::this_thread::yield();
    inside_.fetch_sub(1);
    return true;
  }

 private:
  std::atomic<int>& inside_;
  std::atomic<int>& overlaps_;
};

TEST_F(ContextTest, CommandsFromTwoThreadsNeverOverlap) {
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  auto run = [&] {
    for (int i = 0; i < 200; ++i) context.Execute(boost::make_shared<OverlapProbe>(inside, overlaps));
  };
  std::thread loader(run);
  run();
  // Both atomics are locals that the commands hold by reference, so the thread must end before
  // they are read and go out of scope.
  loader.join();
  EXPECT_EQ(0, overlaps.load());
}

}  // namespace
