// The program's input media and event processing, driven by a scripted source and a clock the
// test sets.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GUILIANI_Ex/Input/FairLock.h"
#include "GuiKit/Input/INativeEventSource.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Streams/IByteWriter.h"

namespace {

using namespace InputEventProcessing;

struct Step {
  double time;         // seconds
  int kind;            // kit event kind posted
  int code;            // virtual key, or x for pointer events
  int y;               // y for pointer events
  int expectedKind;    // -1: consumed
  int expectedKey;     // kit key identifier for key events
};

class InputMedia : public ::testing::Test {
 protected:
  void Make(InputEventProcessorInterface* processor) {
    auto source = std::make_unique<ScriptedEventSource>();
    source_ = source.get();
    media_ = std::make_unique<CGUIInputWindowsEx>(nullptr, processor, std::move(source), [this] { return now_; });
  }
  void Post(const Step& step) {
    now_ = step.time;
    if (step.kind <= ET_KEYUP) {
      source_->PostKey(static_cast<CGUIEventType_t>(step.kind), static_cast<unsigned>(step.code));
    } else {
      source_->Post(std::make_unique<CGUIMouseEvent>(static_cast<CGUIEventType_t>(step.kind), 0, step.code, step.y,
                                                     true, false));
    }
  }
  void Run(const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      Post(steps[i]);
      const auto event = media_->GetEvent(0);
      if (steps[i].expectedKind < 0) {
        EXPECT_EQ(event, nullptr) << "step " << i;
        continue;
      }
      ASSERT_NE(event, nullptr) << "step " << i;
      EXPECT_EQ(event->GetType(), steps[i].expectedKind) << "step " << i;
      if (const auto* key = dynamic_cast<const CGUIKeyboardEvent*>(event.get())) {
        EXPECT_EQ(key->GetKeyIdentifier(), steps[i].expectedKey) << "step " << i;
      }
    }
  }

  double now_ = 0.0;
  ScriptedEventSource* source_ = nullptr;
  std::unique_ptr<CGUIInputWindowsEx> media_;
};

TEST_F(InputMedia, DoubleTapsNeedTimeAndNearness) {
  Make(new InputEventProcessor_QX(CreateKeyMap(4)));
  Run({
      {1.0, ET_LBUTTONDOWN, 100, 100, ET_LBUTTONDOWN, 0},
      {1.3, ET_LBUTTONDOWN, 130, 100, ET_LBUTTONDBLCLK, 0},  // 0.3 s, 30 px
      {1.35, ET_LBUTTONDOWN, 130, 100, ET_LBUTTONDOWN, 0},   // a third tap starts a new pair
      {2.0, ET_LBUTTONDOWN, 130, 100, ET_LBUTTONDOWN, 0},    // 0.65 s later
      {2.4, ET_LBUTTONDOWN, 190, 100, ET_LBUTTONDOWN, 0},    // 60 px away
      {2.5, ET_LBUTTONUP, 190, 100, ET_LBUTTONUP, 0},
      {2.6, ET_KEYDOWN, 0x41, 0, ET_KEYDOWN, 0},             // a key between taps
      {2.7, ET_LBUTTONDOWN, 190, 100, ET_LBUTTONDOWN, 0},
      {3.0, ET_LBUTTONDBLCLK, 190, 100, ET_LBUTTONDBLCLK, 0},  // the kit's own marking is redone
      {3.1, ET_LBUTTONDBLCLK, 190, 100, ET_LBUTTONDOWN, 0},
      {3.45, ET_LBUTTONDOWN, 190, 135, ET_LBUTTONDBLCLK, 0},  // 0.35 s, 35 px
  });
}

TEST_F(InputMedia, ReturnAndTheActionKeyPassAtMostOncePerGuardTime) {
  Make(new InputEventProcessor_QX(CreateKeyMap(4)));
  Run({
      {1.0, ET_KEYDOWN, 0x0D, 0, ET_KEYDOWN, 1},
      {1.1, ET_KEYDOWN, 0x0D, 0, -1, 0},  // held: repeats within 0.4 s are dropped
      {1.3, ET_KEYDOWN, 0x0D, 0, -1, 0},
      {1.35, ET_KEYUP, 0x0D, 0, ET_KEYUP, 1},
      {1.4, ET_KEYDOWN, 0x0D, 0, -1, 0},          // 0.4 s after the last accepted one: still a repeat
      {1.45, ET_KEYDOWN, 0x0D, 0, ET_KEYDOWN, 1},
      {1.5, ET_KEYDOWN, 0x22, 0, ET_KEYDOWN, 21},  // another guarded key is not a repeat
      {1.6, ET_KEYDOWN, 0x22, 0, -1, 0},
      {1.7, ET_KEYDOWN, 0x26, 0, ET_KEYDOWN, 3},  // any other key resets the guard
      {1.8, ET_KEYDOWN, 0x22, 0, ET_KEYDOWN, 21},
      {1.9, ET_KEYDOWN, 0x70, 0, ET_KEYDOWN, 29},  // F1 in layout 4
      {2.0, ET_KEYDOWN, 0x64, 0, ET_KEYDOWN, 47},  // keypad 4
      {2.1, ET_KEYDOWN, 0x65, 0, ET_KEYDOWN, 42},
  });
}

TEST_F(InputMedia, TheGenericProcessorReadsFunctionKeysAsDigitsAndNothingElse) {
  Make(new InputEventProcessor(CreateKeyMap(3)));
  Run({
      {1.0, ET_KEYDOWN, 0x70, 0, ET_KEYDOWN, 15},  // F1 as digit 0
      {1.1, ET_KEYDOWN, 0x37, 0, ET_KEYDOWN, 20},
      {1.2, ET_KEYDOWN, 0x77, 0, ET_KEYDOWN, 20},  // F8 as digit 7
      {1.3, ET_KEYDOWN, 0x71 + 0x80, 0, ET_KEYDOWN, 0},  // outside F1-F10: not masked, not mapped
      {1.4, ET_KEYDOWN, 0x2D, 0, ET_KEYDOWN, 22},
  });
}

TEST(KeyMaps, LayoutsHaveTheirKeysAndReverseLookupTakesTheLowestCode) {
  std::unique_ptr<KeyMap> three(CreateKeyMap(3)), four(CreateKeyMap(4)), other(CreateKeyMap(5));
  EXPECT_EQ(three->size(), 11u);
  EXPECT_EQ(four->size(), 24u);
  EXPECT_TRUE(other->empty());
  InputEventProcessor_QX processor(CreateKeyMap(4));
  EXPECT_EQ(processor.GetVirtualKey(21), 0x22u);
  EXPECT_EQ(processor.GetVirtualKey(38), 0x79u);
  EXPECT_EQ(processor.GetVirtualKey(99), 0u);
}

TEST_F(InputMedia, LockedInputIsConsumedAndUnlockingDropsWhatPiledUp) {
  Make(new InputEventProcessor_QX(CreateKeyMap(4)));
  media_->SetInputLocked(true);
  EXPECT_TRUE(media_->IsInputLocked());
  source_->PostKeyPress(0x41);
  media_->PostEvent(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0, 0x42, GK_NONE));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(media_->GetEvent(0), nullptr);
  source_->PostKeyPress(0x43);
  media_->SetInputLocked(false);
  EXPECT_EQ(source_->GetPendingCount(), 0u);
  EXPECT_EQ(media_->GetEvent(0), nullptr);
}

TEST_F(InputMedia, InjectedKeysAreServedInOrderAndMappedBack) {
  Make(new InputEventProcessor_QX(CreateKeyMap(4)));
  CGUIInputMedia::InstanceSlot().exchange(media_.get());
  CGUIInputWindowsEx::InjectKeyPress(21);
  CGUIInputMedia::InstanceSlot().exchange(nullptr);
  EXPECT_TRUE(media_->HasPendingEvents());
  auto down = media_->GetEvent(0);
  auto up = media_->GetEvent(0);
  ASSERT_TRUE(down && up);
  EXPECT_EQ(static_cast<const CGUIKeyboardEvent&>(*down).GetVirtualKey(), 0x22u);
  EXPECT_EQ(static_cast<const CGUIKeyboardEvent&>(*down).GetKeyIdentifier(), 21);
  EXPECT_EQ(up->GetType(), ET_KEYUP);
  EXPECT_EQ(media_->GetEvent(0), nullptr);  // the next turn: the key up has been handled
  EXPECT_FALSE(media_->HasPendingEvents());
}

// A window source that records what the media asks of it.
class RecordingSource : public INativeEventSource {
 public:
  std::unique_ptr<CGUIEvent> Wait(int timeoutMs) override {
    waits.push_back(timeoutMs);
    return nullptr;
  }
  void Wake() override { ++wakes; }
  void DiscardPendingInput() override {}
  std::vector<int> waits;
  int wakes = 0;
};

// A posted event wakes nobody and waits for the turn's own window wait, which the queue does not
// shorten: the turn serves it when that wait has ended.
TEST(InputMediaTurns, APostedEventIsServedAfterTheTurnsFullWait) {
  auto source = std::make_unique<RecordingSource>();
  RecordingSource* recorded = source.get();
  CGUIInputWindowsEx media(nullptr, new InputEventProcessor_QX(CreateKeyMap(4)), std::move(source), [] { return 0.0; });
  media.PostEvent(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0, 0x41, GK_NONE));
  EXPECT_EQ(recorded->wakes, 0);
  EXPECT_TRUE(media.HasPendingEvents());
  const auto event = media.GetEvent(30);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->GetType(), ET_KEYDOWN);
  EXPECT_EQ(recorded->waits, (std::vector<int>{30}));
  EXPECT_TRUE(media.HasPendingEvents()) << "handed out, not yet handled";
  EXPECT_EQ(media.GetEvent(0), nullptr);
  EXPECT_FALSE(media.HasPendingEvents()) << "the next turn began: the event has been handled";
}

// A window source whose wait lasts until the test lets it go (a generous bound ends it in any
// case, so a failing test does not hang), so that other threads act while the GUI thread is inside.
class HeldSource : public INativeEventSource {
 public:
  std::unique_ptr<CGUIEvent> Wait(int) override {
    std::unique_lock<std::mutex> lock(mutex_);
    inside_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
    inside_ = false;
    return nullptr;
  }
  void Wake() override { Release(); }
  void DiscardPendingInput() override {}
  void AwaitInside() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return inside_; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool inside_ = false;
  bool released_ = false;
};

// The turn holds the media's lock through its window wait; another thread's question and post
// are answered once that wait has ended, and the event is served by a later turn.
TEST(InputMediaTurns, OtherThreadsPostAndAskAfterTheTurnsWait) {
  auto source = std::make_unique<HeldSource>();
  HeldSource* held = source.get();
  CGUIInputWindowsEx media(nullptr, new InputEventProcessor_QX(CreateKeyMap(4)), std::move(source), [] { return 0.0; });
  std::unique_ptr<CGUIEvent> served;
  std::thread gui([&] { served = media.GetEvent(600000); });
  held->AwaitInside();
  auto asked = std::async(std::launch::async, [&media] {
    const bool before = media.HasPendingEvents();
    media.PostEvent(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0, 0x41, GK_NONE));
    return std::make_pair(before, media.HasPendingEvents());
  });
  held->Release();
  gui.join();
  const auto [before, after] = asked.get();
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  if (served == nullptr) served = media.GetEvent(0);
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served->GetType(), ET_KEYDOWN);
}

// The lock is served in the order it was asked for: a thread that asks while the GUI thread's
// turn holds it gets it before that thread's next turn, however fast that turn follows.
TEST(InputMediaTurns, TheLockGoesToTheThreadThatAskedDuringTheTurn) {
  FairLock lock;
  std::vector<char> order;
  lock.lock();  // the GUI thread's turn, waiting for window input
  std::thread other([&] {
    std::lock_guard<FairLock> guard(lock);
    order.push_back('o');
  });
  while (lock.Queued() < 2) std::this_thread::yield();  // the other thread is waiting
  lock.unlock();
  lock.lock();  // the next turn
  order.push_back('g');
  lock.unlock();
  other.join();
  EXPECT_EQ(order, (std::vector<char>{'o', 'g'}));
}

// What the logger writes to its port while it lives; the logger's state is put back after.
class InputTraceCapture : public IByteWriter {
 public:
  InputTraceCapture() : outputs_(Util::Logger::Instance().GetOutputs()), enabled_(Util::Logger::Instance().IsEnabled()) {}
  ~InputTraceCapture() override { Attach(false); }
  void Attach(bool on) {
    Util::Logger& logger = Util::Logger::Instance();
    if (on) {
      logger.SetOutput(true, Util::LogOutput::Port);
      logger.SetPortSink(std::shared_ptr<IByteWriter>(this, [](IByteWriter*) {}));
      logger.SetEnabled(true);
    } else {
      logger.SetPortSink(nullptr);
      logger.SetOutput(false, logger.GetOutputs());
      logger.SetOutput(true, outputs_);
      logger.SetEnabled(enabled_);
      logger.EnableCategory(Util::LogInputEvent, false);
    }
  }
  int Write(const void* data, int length) override {
    written.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    return 1;
  }
  int Write(const std::vector<unsigned char>& data) override { return Write(data.data(), static_cast<int>(data.size())); }
  std::string written;

 private:
  unsigned outputs_;
  bool enabled_;
};

TEST_F(InputMedia, EachServedEventLeavesATraceLineOnlyWhileItsCategoryIsOn) {
  Make(new InputEventProcessor_QX(CreateKeyMap(4)));
  InputTraceCapture trace;
  trace.Attach(true);
  Util::Logger::Instance().EnableCategory(Util::LogInputEvent, false);
  Run({{1.0, ET_KEYDOWN, 0x41, 0, ET_KEYDOWN, 0}});
  EXPECT_EQ(trace.written.find("Event ("), std::string::npos) << trace.written;

  Util::Logger::Instance().EnableCategory(Util::LogInputEvent, true);
  Run({{2.0, ET_LBUTTONDOWN, 10, 10, ET_LBUTTONDOWN, 0},
       {2.1, ET_LBUTTONDOWN, 12, 10, ET_LBUTTONDBLCLK, 0},  // the kind after processing
       {2.2, ET_KEYDOWN, 0x0D, 0, ET_KEYDOWN, 1},
       {2.3, ET_KEYDOWN, 0x0D, 0, -1, 0}});  // a dropped repeat leaves no line
  std::vector<std::string> kinds;
  for (std::size_t at = trace.written.find("Event ("); at != std::string::npos;
       at = trace.written.find("Event (", at + 1)) {
    const std::size_t close = trace.written.find("):", at);
    ASSERT_NE(close, std::string::npos) << trace.written;
    for (std::size_t i = at + 7; i < close; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(trace.written[i])));
    kinds.push_back(trace.written.substr(close + 2, trace.written.find_first_not_of("0123456789", close + 2) - close - 2));
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"6", "7", "0"})) << trace.written;
}

}  // namespace
