#include "Utils/Events/TEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

using EventHandling::TEvent;
using EventHandling::TEventWithParameter;
using EventHandling::TMarshaledEvent;

TEST(TEvent, RaisesInAscendingKeyOrderAndKeepsFirstHandlerPerKey) {
  TEvent<> event;
  event.Raise(0);  // no subscribers: nothing happens
  std::vector<int> calls;
  for (int key : {5, 1, 3}) event.Subscribe([&calls, key] { calls.push_back(key); }, key);
  event.Subscribe([&calls] { calls.push_back(100); }, 3);  // dropped: key 3 is taken
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(event.IsSubscribed(3));
  EXPECT_EQ(event.Unsubscribe(3), 1);
  EXPECT_EQ(event.Unsubscribe(3), 0);
  EXPECT_FALSE(event.IsSubscribed(3));
}

TEST(TEvent, ChangesDuringARaiseShowFromTheNextRaise) {
  TEvent<> event;
  int self = 0, late = 0;
  event.Subscribe(
      [&] {
        ++self;
        event.Unsubscribe(1);
        event.Subscribe([&late] { ++late; }, 2);
      },
      1);
  event.Raise(0);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(late, 0);
  event.Raise(0);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(late, 1);
}

TEST(TEvent, CopiesOwnTheirTable) {
  TEvent<> original;
  int a = 0, b = 0;
  original.Subscribe([&a] { ++a; }, 1);
  original.Subscribe([&b] { ++b; }, 2);
  TEvent<> copy = original;
  copy.Raise(0);
  EXPECT_EQ(a + b, 2);
  copy.Unsubscribe(1);
  original.Raise(0);
  EXPECT_EQ(a, 2);
  EXPECT_TRUE(original.IsSubscribed(1));
}

TEST(TEvent, ThrowingOrEmptyHandlerEndsTheRaise) {
  TEvent<> event;
  int after = 0;
  event.Subscribe(boost::function<void()>(), 1);
  event.Subscribe([&after] { ++after; }, 2);
  EXPECT_THROW(event.Raise(0), boost::bad_function_call);
  EXPECT_EQ(after, 0);
}

TEST(TEvent, PendingFlushThrowsNotImplementedOnlyWhenSet) {
  TEvent<> event;
  EXPECT_NO_THROW(event.FlushPending(0, 0));
  event.SetPending();
  try {
    event.FlushPending(0, 0);
    FAIL() << "expected a logic_error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Not implemented");
  }
  EXPECT_TRUE(event.IsPending());
}

TEST(TEvent, PointerKeysDoNotCollide) {
  TEvent<> event;
  // Two addresses that share their low 32 bits stay two subscribers.
  const auto low = EventHandling::EventKey{0x1000};
  const auto high = static_cast<EventHandling::EventKey>((static_cast<std::uint64_t>(1) << 40) | 0x1000);
  int calls = 0;
  event.Subscribe([&calls] { ++calls; }, low);
  event.Subscribe([&calls] { ++calls; }, high);
  event.Raise(0);
  EXPECT_EQ(calls, 2);
}

namespace {
// The context is the subscriber itself, handed back writable so the function can act on it.
void CountThroughContext(void* context) { ++*static_cast<int*>(context); }
}  // namespace

TEST(TEvent, MarshaledHandlersGetTheirKeyAsContext) {
  TMarshaledEvent<> event;
  int subscriberA = 0, subscriberB = 0;
  event.Subscribe(&CountThroughContext, EventHandling::KeyOf(&subscriberA));
  event.Subscribe(&CountThroughContext, EventHandling::KeyOf(&subscriberB));
  event.Raise(7);
  EXPECT_EQ(subscriberA, 1);
  EXPECT_EQ(subscriberB, 1);
}

TEST(TEvent, ParameterEventPassesTheValue) {
  TEventWithParameter<const std::string&> event;
  std::string seen;
  event.Subscribe([&seen](const std::string& s) { seen += s; }, 1);
  event.Raise("mode");
  EXPECT_EQ(seen, "mode");
}

// Events are members handed out by reference or held by value, never deleted through the
// interface, so the interface keeps no virtual destructor.
TEST(TEvent, TheInterfaceHasNoVirtualDestructor) {
  EXPECT_FALSE((std::has_virtual_destructor_v<EventHandling::ITEvent<int, boost::function<void()>>>));
  EXPECT_FALSE(std::has_virtual_destructor_v<TEvent<>>);
}

// The remote-control client raises its events with a real mutex on its transport thread, and the
// handler takes its owner's lock; the owner unsubscribes while holding that lock. Were the event's
// mutex held through the handlers, the two threads would wait on each other for ever.
TEST(TEvent, ALockedEventCallsItsHandlersWithItsLockReleased) {
  TEventWithParameter<int, std::mutex> event;
  std::mutex ownerLock;
  std::mutex stepLock;
  std::condition_variable step;
  bool inHandler = false;
  event.Subscribe(
      [&](int) {
        {
          std::lock_guard<std::mutex> guard(stepLock);
          inHandler = true;
        }
        step.notify_all();
        std::lock_guard<std::mutex> owner(ownerLock);
      },
      1);
  std::unique_lock<std::mutex> owner(ownerLock);
  auto raised = std::async(std::launch::async, [&event] { event.Raise(0); });
  {
    std::unique_lock<std::mutex> wait(stepLock);
    ASSERT_TRUE(step.wait_for(wait, std::chrono::seconds(30), [&] { return inHandler; }));
  }
  auto unsubscribed = std::async(std::launch::async, [&event] { return event.Unsubscribe(1); });
  const bool done = unsubscribed.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  owner.unlock();
  raised.wait();
  ASSERT_TRUE(done) << "the unsubscribe waited for a handler that waits for its caller";
  EXPECT_EQ(unsubscribed.get(), 1);
}
