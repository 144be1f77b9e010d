/*
 * Checks how running a command wraps its work in log lines, error handling and children, and how a
 * delegate list orders, replaces and calls its subscribers. In the command tests the scripted
 * commands and the captured log write to one event list, so a single comparison fixes the order of
 * calls and log lines together. The fixture connects both to that list in SetUp, which must happen
 * before a scripted command runs. The delegate list tests need no fixture.
 */
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/DelegateList.h"

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <regex>
#include <stdexcept>
#include <vector>

namespace {

// Points at the event list of the running fixture and is null outside it, so a ScriptedCommand may
// run only between SetUp and TearDown.
std::vector<std::string>* g_events = nullptr;

class ScriptedCommand : public Util::AbstractCommand {
 public:
  // A failure of 0 succeeds, 1 throws a std::runtime_error and 2 throws an int.
  ScriptedCommand(std::string name, int failure = 0) : name_(std::move(name)), failure_(failure) {}
  std::string GetName() const override { return name_; }
  void Execute() override {
    g_events->push_back("execute " + name_);
    if (failure_ == 1) throw std::runtime_error("failed " + name_);
    if (failure_ == 2) throw 5;
  }
  void OnError(const std::exception& error) override {
    g_events->push_back("error " + name_ + ": " + error.what());
  }
  void AddChild(boost::shared_ptr<AbstractCommand> child) { children.push_back(std::move(child)); }

 private:
  std::string name_;
  int failure_;
};

// Captures the command log lines (category 5) through the debugger output.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events = &events_;
    Util::Logger::Instance().EnableCategory(5, true);
    Util::SetDebugOutputSink([this](const std::wstring& text) {
      // The time stamp reaches the sink as a text of its own, for example "[ 0.12 / 3.45 sec] : ".
      // It differs from run to run, so it is left out of the events.
      static const std::wregex prefix(LR"(^\[ [0-9.]+ / [0-9.]+ sec\] : $)");
      if (std::regex_match(text, prefix)) return;
      // Narrows character by character, which is enough for the plain ASCII texts logged here.
      std::string line(text.begin(), text.end());
      if (!line.empty() && line.back() == '\n') line.pop_back();
      events_.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    Util::SetDebugOutputSink(nullptr);
    Util::Logger::Instance().EnableCategory(5, false);
    g_events = nullptr;
  }
  std::vector<std::string> events_;
};

TEST_F(CommandTest, SuccessfulRunLogsPreAndPostAroundTheWork) {
  ScriptedCommand command("");
  command.Run();
  EXPECT_EQ(events_, (std::vector<std::string>{"Pre execute ", "execute ", "Post execute "}));
}

TEST_F(CommandTest, FailuresReachOnErrorAndSkipChildrenAndPostLine) {
  struct Case {
    int failure;
    const char* error;
  };
  for (const Case& c : {Case{1, "error a: failed a"}, Case{2, "error a: Unknown error"}}) {
    events_.clear();
    ScriptedCommand command("a", c.failure);
    command.AddChild(boost::make_shared<ScriptedCommand>("child"));
    command.Run();
    // No line of the child and no "Post execute a" may follow the error: a failed command stops
    // there.
    EXPECT_EQ(events_, (std::vector<std::string>{"Pre execute a", "execute a", c.error}));
  }
}

TEST_F(CommandTest, FailingChildIsReportedToItselfAndSiblingsStillRun) {
  ScriptedCommand parent("p");
  parent.AddChild(boost::make_shared<ScriptedCommand>("c1"));
  parent.AddChild(boost::make_shared<ScriptedCommand>("c2", 1));
  parent.AddChild(boost::make_shared<ScriptedCommand>("c3"));
  parent.Run();
  // Children run between the parent's own work and its post line. The error of c2 goes to c2, not
  // to p, and p still ends as a success.
  EXPECT_EQ(events_, (std::vector<std::string>{"Pre execute p", "execute p", "Pre execute c1", "execute c1",
                                               "Post execute c1", "Pre execute c2", "execute c2",
                                               "error c2: failed c2", "Pre execute c3", "execute c3",
                                               "Post execute c3", "Post execute p"}));
}

TEST(DelegateListTest, KeyOrderFirstDelegateWinsAndAddressesCutTo32BitKeys) {
  Util::DelegateList<std::string> list;
  std::vector<std::string> calls;
  list.Connect([&](std::string text) { calls.push_back("7:" + text); }, 7);
  list.Connect([&](std::string text) { calls.push_back("3:" + text); }, 3);
  // Key 3 is taken, so this delegate is dropped and the first one stays.
  list.Connect([&](std::string text) { calls.push_back("3b:" + text); }, 3);
  list.Invoke("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"3:x", "7:x"}));

  // An address is its low 32 bits as a key: two addresses that agree there are one subscriber.
  static_assert(sizeof(Util::DelegateList<std::string>::Key) == 4, "keys are 32-bit");
  const auto low = reinterpret_cast<const void*>(std::uintptr_t{0x1000});
  // Bit 40 lies above the low 32 bits, so this address is cut to 0x1000, the same key as low.
  const auto high = reinterpret_cast<const void*>((std::uintptr_t{1} << 40) | 0x1000);
  calls.clear();
  list.Connect([&](std::string) { calls.push_back("low"); }, low);
  list.Connect([&](std::string) { calls.push_back("high"); }, high);
  EXPECT_TRUE(list.IsConnected(0x1000));
  EXPECT_TRUE(list.IsConnected(high));
  list.Invoke("y");
  EXPECT_EQ(calls, (std::vector<std::string>{"3:y", "7:y", "low"}));
  // Removes the delegate that was connected under low, since both addresses are one key.
  list.Disconnect(high);
  EXPECT_FALSE(list.IsConnected(low));
}

TEST(DelegateListTest, ChangesDuringInvokeDoNotAffectIt) {
  Util::DelegateList<int> list;
  int calls = 0;
  list.Connect(
      [&](int) {
        ++calls;
        list.Disconnect(2);
        // The explicit Key marks 0 as a key, since a bare literal 0 could also convert to a
        // pointer.
        list.Connect([&](int) { calls += 100; }, Util::DelegateList<int>::Key{0});
      },
      1);
  list.Connect([&](int) { calls += 10; }, 2);
  list.Invoke(0);
  // The sum is 1 + 10: the delegate under key 2 still runs although it was just disconnected, and
  // the one added under key 0, which would add 100, does not.
  EXPECT_EQ(calls, 11);
}

TEST(DelegateListTest, SuspendResumeAndEmptyDelegate) {
  Util::DelegateList<int> list;
  list.Resume();
  EXPECT_FALSE(list.IsSuspended());
  list.Suspend();
  // Resume does nothing on a list that is not suspended but throws on one that is. The inner
  // handler checks the text and rethrows, so that the macro can check the type.
  EXPECT_THROW(
      try { list.Resume(); } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Not implemented");
        throw;
      },
      std::logic_error);
  EXPECT_TRUE(list.IsSuspended());
  list.Connect(boost::function<void(int)>(), 1);
  // The list is still suspended, yet Invoke reaches the delegate, and calling an empty
  // boost::function throws.
  EXPECT_THROW(list.Invoke(1), boost::bad_function_call);
}

}  // namespace
