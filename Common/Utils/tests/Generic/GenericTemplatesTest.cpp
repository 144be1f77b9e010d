/*
 * Checks six generic helpers in isolation: a lockable base class, number logging, wide-string
 * parsing, a checked range, a bounded queue and a listener registry. Only the lock test starts
 * other threads, because a recursive lock shows itself as held to a thread other than its owner.
 * The listener tests send events through a small emitter subclass that notes whom it visits and
 * then forwards the event, so delivery order, early stop and leaving during delivery can be read
 * from plain vectors.
 */
#include "Utils/Generic/BlockingQueue.h"
#include "Utils/Generic/EventEmerger.h"
#include "Utils/Generic/LogValue.h"
#include "Utils/Generic/Range.h"
#include "Utils/Generic/TSynch.h"
#include "Utils/Generic/WideToInt.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <climits>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace {

class Guarded : public Util::TSynch<Guarded> {
 public:
  // Holds the lock while Inner takes it again on the same thread, so the result 1 + 1 = 2 is
  // reached only if the lock can be nested.
  int Outer() {
    ScopedLock guard(*this);
    return Inner() + 1;
  }
  int Inner() {
    ScopedLock guard(*this);
    return 1;
  }
};

TEST(TSynch, LockIsRecursiveAndPerObject) {
  Guarded guarded;
  EXPECT_EQ(guarded.Outer(), 2);
  Guarded other;
  guarded.Lock();
  // std::launch::async forces a second thread; on this one TryLock would succeed, since the owner
  // may lock again. get() waits for the answer while the lock is still held.
  const bool otherThreadGot = std::async(std::launch::async, [&] {
                                bool got = guarded.TryLock();
                                if (got) guarded.Unlock();
                                return got;
                              }).get();
  EXPECT_FALSE(otherThreadGot);
  EXPECT_TRUE(std::async(std::launch::async, [&] {
                const bool got = other.TryLock();
                if (got) other.Unlock();
                return got;
              }).get());
  guarded.Unlock();
  // The guard has to unlock while the exception unwinds the block. If it did not, the probe from
  // another thread below would get false.
  try {
    Guarded::ScopedLock guard(guarded);
    throw 1;
  } catch (int) {
  }
  EXPECT_TRUE(std::async(std::launch::async, [&] {
                const bool got = guarded.TryLock();
                if (got) guarded.Unlock();
                return got;
              }).get());
}

TEST(LogValue, WritesDecimalDigitsLikeATextRecord) {
  TestSupport::LogCapture log;
  Util::Log("ErrorCode:", false, 0);
  // 4294967295 would come out as -1 if it passed through a signed 32-bit integer, and -9000000000
  // fits no 32-bit type. The expected text has a line feed just after the calls that pass true.
  Util::LogValue(static_cast<std::uint32_t>(4294967295u), true, 0);
  Util::LogValue(static_cast<std::int64_t>(-9000000000LL), false, 0);
  Util::LogValue(-7, true, 0);
  Util::LogValue(0.5, true, 0);
  EXPECT_EQ(log.Text(), L"ErrorCode:4294967295\n-9000000000-7\n0.5\n");
}

TEST(WideToInt, NonNumbersGiveTheLargestInteger) {
  // INT_MAX doubles as the failure answer, so the valid text 2147483647 cannot be told from a text
  // that is no number. A trailing rest, as in 12x, spoils the whole text, and a value too large
  // for int counts as a failure too.
  const std::pair<std::wstring, int> cases[] = {{L"42", 42},
                                                {L"-17", -17},
                                                {L"", INT_MAX},
                                                {L"abc", INT_MAX},
                                                {L"12x", INT_MAX},
                                                {L"99999999999", INT_MAX},
                                                {L"2147483647", INT_MAX},
                                                {L"-2147483648", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(Util::WideToInt(c.first), c.second) << Util::WideToInt(c.first);
}

TEST(Range, RefusesAnInvertedRange) {
  const char* parameters[] = {"a", "b", "c"};
  const Util::Range<const char* const*> range(parameters, parameters + 3);
  EXPECT_EQ(range.size(), 3u);
  std::string joined;
  for (const char* p : range) joined += p;
  EXPECT_EQ(joined, "abc");
  EXPECT_TRUE(Util::Range<const char* const*>().empty());
  try {
    // The bounds are swapped, so the constructor itself has to throw; ADD_FAILURE is reached only
    // if it does not.
    Util::Range<const char* const*>(parameters + 2, parameters);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Min can't be greater than max");
  }
}

TEST(BlockingQueue, BoundedPushAndEmptyPop) {
  Util::BlockingQueue<boost::shared_ptr<int>> queue;
  EXPECT_EQ(queue.GetMaxSize(), 0u);
  EXPECT_EQ(queue.TryPop(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.Push(boost::shared_ptr<int>(new int(i))));
  // Three pushes passed while the maximum was 0, so 0 means no limit. With the limit at 3 and
  // three items inside, the next push is refused until a pop makes room.
  queue.SetMaxSize(3);
  EXPECT_FALSE(queue.Push(boost::shared_ptr<int>(new int(9))));
  EXPECT_EQ(queue.Size(), 3u);
  EXPECT_EQ(*queue.TryPop(), 0);
  EXPECT_TRUE(queue.Push(boost::shared_ptr<int>(new int(3))));
  std::vector<int> rest;
  while (auto item = queue.TryPop()) rest.push_back(*item);
  EXPECT_EQ(rest, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(queue.IsEmpty());
}

struct Event {
  int code;
};

class Listener {
 public:
  virtual ~Listener() = default;
  // The result tells the emitter whether to go on to the next listener.
  virtual bool OnEvent(const Event& event) {
    received.push_back(event.code);
    return true;
  }
  std::vector<int> received;
};

class DeliveringEmitter : public Util::EventEmerger<Listener, Event> {
 public:
  std::vector<Listener*> order;
  bool Notify(Listener* listener, const Event& event) override {
    order.push_back(listener);
    return listener->OnEvent(event);
  }
};

TEST(EventEmerger, DeliversInAddressOrderAndStopsAtFalse) {
  // Array elements have rising addresses, so subscribing 2, 0, 1 must still deliver 0, 1, 2.
  // Subscribing listener 1 twice must not deliver the event to it twice.
  Listener listeners[3];
  DeliveringEmitter emitter;
  emitter.Emit(Event{0});
  emitter.Subscribe(&listeners[2]);
  emitter.Subscribe(&listeners[0]);
  emitter.Subscribe(&listeners[1]);
  emitter.Subscribe(&listeners[1]);
  emitter.Emit(Event{5});
  EXPECT_EQ(emitter.order, (std::vector<Listener*>{&listeners[0], &listeners[1], &listeners[2]}));
  for (const Listener& listener : listeners) EXPECT_EQ(listener.received, std::vector<int>{5});

  struct Refusing : Listener {
    bool OnEvent(const Event& event) override {
      Listener::OnEvent(event);
      return false;
    }
  };
  Refusing refusing[2];
  DeliveringEmitter stopping;
  stopping.Subscribe(&refusing[1]);
  stopping.Subscribe(&refusing[0]);
  stopping.Emit(Event{1});
  // The sum is checked because either listener may come first: whichever is called returns false
  // and keeps the event from the other.
  EXPECT_EQ(refusing[0].received.size() + refusing[1].received.size(), 1u);

  // Without an override of Notify the base class forwards nothing, so listener 0 still holds only
  // the 5 from the earlier emitter.
  Util::EventEmerger<Listener, Event> silent;
  silent.Subscribe(&listeners[0]);
  silent.Emit(Event{7});
  EXPECT_EQ(listeners[0].received, std::vector<int>{5});
  EXPECT_EQ(silent.Reserved(), 0);
}

TEST(EventEmerger, ListenerMayUnsubscribeWhileCalled) {
  DeliveringEmitter emitter;
  // Changes the subscriptions while Emit is still going through them. Both listeners must get
  // event 1 although each has just left, and neither may get event 2.
  struct Leaving : Listener {
    DeliveringEmitter* emitter = nullptr;
    bool OnEvent(const Event& event) override {
      emitter->Unsubscribe(this);
      return Listener::OnEvent(event);
    }
  };
  Leaving leaving[2];
  for (Leaving& l : leaving) {
    l.emitter = &emitter;
    emitter.Subscribe(&l);
  }
  emitter.Emit(Event{1});
  emitter.Emit(Event{2});
  for (const Leaving& l : leaving) EXPECT_EQ(l.received, std::vector<int>{1});
  EXPECT_FALSE(emitter.IsSubscribed(&leaving[0]));
}

}  // namespace
