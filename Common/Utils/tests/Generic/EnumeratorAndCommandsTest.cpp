/*
 * Checks container enumerators, the commands that wrap a function or another command, and the text
 * of a crash report. The enumerator tests walk maps, a list and a vector through the same four
 * calls and compare the error messages given on misuse. The command tests call Run and watch where
 * exceptions end up and whether the clean-up function is called.
 */
#include "Utils/Generic/CommandWithDelegate.h"
#include "Utils/Generic/DisposableDelegateCommand.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Generic/ReportSehIn.h"
#include "Utils/Versions/CVersion.h"

#include "../Support/ErrorOf.h"
#include "../Support/TestFolders.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fixes the exception type to std::exception, so that the tests can compare message texts alone.
std::string ErrorOf(const std::function<void()>& call) { return TestSupport::ErrorOf<std::exception>(call); }

TEST(Enumerator, WalksAMapInKeyOrderWithKeys) {
  using Parts = std::map<Util::CVersion, std::shared_ptr<std::string>>;
  Parts parts;
  parts[Util::CVersion(2, 1, 0, 0)] = std::make_shared<std::string>("c");
  // Versions compare as numbers, so 1.10 comes after 1.9; as text it would come first.
  parts[Util::CVersion(1, 10, 0, 0)] = std::make_shared<std::string>("b");
  parts[Util::CVersion(1, 9, 0, 0)] = std::make_shared<std::string>("a");
  const Parts& readOnly = parts;
  Util::Enumerator<const Parts> walk(readOnly);
  std::string order;
  std::vector<std::wstring> keys;
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    order += *walk.Current();
    keys.push_back(walk.GetKey().ToString());
  }
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"1.9.0.0", L"1.10.0.0", L"2.1.0.0"}));

  std::map<std::wstring, int> byName{{L"ab", 3}, {L"a", 2}, {L"B", 1}};
  Util::Enumerator<std::map<std::wstring, int>> names(byName);
  std::vector<int> values;
  // Current returns a reference into the container: the old value is collected, and the increment
  // changes the map, so B ends at 2. Capitals sort before small letters, hence 1, 2, 3.
  for (names.Reset(); !names.IsEnd(); names.MoveNext()) values.push_back(names.Current()++);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(byName[L"B"], 2);
}

TEST(Enumerator, EndsAndMisuse) {
  std::list<std::shared_ptr<int>> empty;
  Util::Enumerator<std::list<std::shared_ptr<int>>> none(empty);
  none.Reset();
  EXPECT_TRUE(none.IsEnd());
  EXPECT_EQ(ErrorOf([&] { none.Current(); }), "End of container");

  std::vector<int> items{7, 8};
  Util::Enumerator<std::vector<int>> walk(items);
  // A new enumerator stands at the end until Reset is called, so a walk has to begin with Reset.
  EXPECT_TRUE(walk.IsEnd());
  EXPECT_EQ(ErrorOf([&] { walk.Current(); }), "End of container");
  walk.Reset();
  EXPECT_EQ(walk.Current(), 7);
  walk.MoveNext();
  walk.MoveNext();
  // Two moves from 7 pass the last item. Reading there throws, and Reset makes the walk usable
  // again.
  EXPECT_EQ(ErrorOf([&] { walk.Current(); }), "End of container");
  walk.Reset();
  EXPECT_EQ(walk.Current(), 7);

  using Traits = Util::CEnumerator_traits<std::vector<int>>;
  // Attached to no container at all. Each of the four calls must throw, IsEnd included, instead of
  // reporting an end.
  struct Detached : Util::CStlItemSequenceEnumerator<Traits>, Util::CEnumerator<Traits> {
    Detached() : Util::CEnumerator<Traits>(nullptr) {}
  } detached;
  for (auto call :
       std::vector<std::function<void()>>{[&] { detached.Reset(); }, [&] { detached.IsEnd(); },
                                          [&] { detached.Current(); }, [&] { detached.MoveNext(); }})
    EXPECT_EQ(ErrorOf(call), "Enumerator not attached to a container");
}

class RecordingCommand : public Util::AbstractCommand {
 public:
  explicit RecordingCommand(bool fail) : fail_(fail) {}
  std::string GetName() const override { return "SomeServiceClient"; }
  // Marks the run before throwing, so a failed run can be told from one that never started.
  void Execute() override {
    ran = true;
    if (fail_) throw std::runtime_error("boom");
  }
  void OnError(const std::exception& error) override { lastError = error.what(); }
  bool ran = false;
  std::string lastError;

 private:
  bool fail_;
};

TEST(DelegateCommands, RunTheirFunctionOnceAndDisposeAlways) {
  int calls = 0;
  Util::CommandWithDelegate named([&calls] { ++calls; }, "load");
  named.Run();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(named.GetName(), "load");
  Util::CommandWithDelegate empty{Util::CommandWithDelegate::Delegate()};
  // An empty function is simply skipped, and an exception from a function does not leave Run.
  EXPECT_NO_THROW(empty.Run());
  EXPECT_EQ(empty.GetName(), "");
  Util::CommandWithDelegate throwing([] { throw std::runtime_error("x"); });
  EXPECT_NO_THROW(throwing.Run());

  for (bool fail : {false, true}) {
    // With and without failure the clean-up runs exactly once, and the target's own OnError
    // receives "boom".
    auto target = boost::make_shared<RecordingCommand>(fail);
    int disposed = 0;
    Util::DisposableDelegateCommand wrapper(target, [&disposed] { ++disposed; });
    EXPECT_EQ(wrapper.GetName(), "SomeServiceClient");
    wrapper.Run();
    EXPECT_TRUE(target->ran);
    EXPECT_EQ(disposed, 1) << fail;
    EXPECT_EQ(target->lastError, fail ? "boom" : "");
  }
  // Neither a target nor a clean-up function is required.
  Util::DisposableDelegateCommand noTarget(nullptr, Util::DisposableDelegateCommand::Dispose());
  EXPECT_NO_THROW(noTarget.Run());
}

TEST(ReportSehIn, DumpsWithThePlace) {
  // The result is ignored on purpose: the call clears earlier output, so the next one returns only
  // this report.
  TestSupport::TakeDump();
  Util::ReportSehIn(L"SurveyMediator::_SafeAddCoordinate");
  const std::string dump = TestSupport::TakeDump();
  EXPECT_NE(dump.find("SEH: "), std::string::npos);
  EXPECT_NE(dump.find(" (SurveyMediator::_SafeAddCoordinate)"), std::string::npos);
}

}  // namespace
