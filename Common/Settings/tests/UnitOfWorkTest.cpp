// Commit semantics of the three change modes, rollback, and failed writes.

#include <filesystem>

#include "Settings/UnitOfWork/UnitOfWork.h"
#include "Settings/tests/ModelTestKit.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/DefaultLogCapture.h"

namespace SettingsTest {
namespace {

using Settings::kDeferChange;
using Settings::kStoreAndMap;
using Settings::kStoreWithoutMapping;

// The observer is subscribed after the base SetUp, which provides the model, and removed before
// the base TearDown, so the model never keeps a pointer to a destroyed observer.
class UnitOfWorkTest : public SettingsModelTest {
 protected:
  void SetUp() override {
    SettingsModelTest::SetUp();
    model->GetObserverHandler()->Subscribe("Stng/Survey/Comment", &observer);
    model->GetObserverHandler()->Subscribe("Stng/Units/Distance", &observer);
  }
  void TearDown() override {
    model->GetObserverHandler()->UnsubscribeAll(&observer);
    SettingsModelTest::TearDown();
  }
  // Runs the queued mappers and returns the ids they served.
  std::vector<std::string> RunQueued() {
    // The log is not cleared here, so the ids add up over a test. A size that stays the same after
    // a second call means that nothing new was mapped.
    queue.RunAll();
    return MapperIds();
  }

  RecordingObserver observer;
};

TEST_F(UnitOfWorkTest, DeferredChangeIsToldAtOnceWrittenAndMappedAtCommit) {
  // Both writes reach the observer, but until the commit neither the file nor the mapper queue
  // sees anything.
  Set("Stng/Survey/Comment", L"first", kDeferChange);
  Set("Stng/Survey/Comment", L"second", kDeferChange);
  EXPECT_EQ(observer.Calls("Stng/Survey/Comment"), 2);
  EXPECT_EQ(MainFile().find("second"), std::string::npos);
  EXPECT_EQ(queue.GetPendingCount(), 0u);

  model->CommitChanges(true);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=second"), std::string::npos);
  // Two deferred changes of one setting lead to a single mapper run, which gets the last value.
  ASSERT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
  EXPECT_EQ(MapperLog::Instance().Runs()[0].values[0], L"second");
  EXPECT_FALSE(model->Work().HasPending());
}

TEST_F(UnitOfWorkTest, ChangeSetBackBeforeCommitWritesAndMapsNothing) {
  // Stored without mapping, so the mapper queue is still empty when the deferred changes begin.
  Set("Stng/Survey/Comment", L"kept", kStoreWithoutMapping);
  const std::string before = MainFile();
  Set("Stng/Survey/Comment", L"other", kDeferChange);
  Set("Stng/Survey/Comment", L"kept", kDeferChange);
  // The commit compares with the stored text, not with the number of writes. The setting is back
  // at "kept", so the file stays the same to the byte and no mapper runs.
  model->CommitChanges(true);
  EXPECT_EQ(MainFile(), before);
  EXPECT_TRUE(RunQueued().empty());
}

// Being stored and being mapped are decided separately: the temporary family keeps the value out
// of the file, but its mapper still runs.
TEST_F(UnitOfWorkTest, TemporarySettingIsNeverWrittenButMappedAtCommit) {
  Set("Stng/Temporary/SaveRecallSetting/SettingName", L"mine", kDeferChange);
  model->CommitChanges(true);
  EXPECT_EQ(MainFile().find("mine"), std::string::npos);
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Temporary/SaveRecallSetting/SettingName"});
}

TEST_F(UnitOfWorkTest, CommitWithNothingPendingWritesAndMapsNothing) {
  model->CommitChanges(true);
  // An empty commit does not even create the file.
  EXPECT_FALSE(std::filesystem::exists(Host("data/KP4Settings.ini")));
  EXPECT_TRUE(RunQueued().empty());
}

TEST_F(UnitOfWorkTest, ImmediateModesWriteAtOnceAndOnlyModeOneMaps) {
  Set("Stng/Survey/Comment", L"two", kStoreWithoutMapping);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=two"), std::string::npos);
  // This commit must not make up for the mapper run that mode 2 left out.
  model->CommitChanges(true);
  EXPECT_TRUE(RunQueued().empty());

  Set("Stng/Survey/Comment", L"one", kStoreAndMap);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=one"), std::string::npos);
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
  EXPECT_EQ(observer.Calls("Stng/Survey/Comment"), 2);
}

// The deferred "draft" makes the setting pending. Mode 1 then stores and maps "final" at once, but
// leaves the pending entry in place. The commit clears that entry and finds nothing new to map, so
// the total stays at 1.
TEST_F(UnitOfWorkTest, ModeOneOverAPendingChangeIsNotMappedTwice) {
  Set("Stng/Survey/Comment", L"draft", kDeferChange);
  Set("Stng/Survey/Comment", L"final", kStoreAndMap);
  EXPECT_EQ(RunQueued().size(), 1u);
  EXPECT_TRUE(model->Work().HasPending());
  model->CommitChanges(true);
  EXPECT_EQ(RunQueued().size(), 1u);
  EXPECT_FALSE(model->Work().HasPending());
}

TEST_F(UnitOfWorkTest, RollbackRestoresTheStoredValueAndTellsTheObserversAgain) {
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", kDeferChange);
  // False means rollback. Nothing was stored, so the value returns to the default LENGTH_METRIC.
  // The observer hears the change and the restoration, which makes 2 calls, and the commit that
  // follows has nothing left to map.
  model->CommitChanges(false);
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_METRIC");
  EXPECT_EQ(observer.Calls("Stng/Units/Distance"), 2);
  EXPECT_EQ(observer.lastValue["Stng/Units/Distance"], L"LENGTH_METRIC");
  model->CommitChanges(true);
  EXPECT_TRUE(RunQueued().empty());
}

TEST_F(UnitOfWorkTest, ShutdownWritesPendingChangesWithoutMappers) {
  Set("Stng/Common/System/Debug", L"on", kDeferChange);  // a mapper that is not queued
  Set("Stng/Survey/Comment", L"last words", kDeferChange);
  // Shutdown writes everything pending, both to the common and to the group settings, but leaves
  // the mapper queue empty.
  model->Shutdown();
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=last words"), std::string::npos);
  EXPECT_NE(MainFile().find("Stng/Common/System/Debug=on"), std::string::npos);
  EXPECT_TRUE(RunQueued().empty());
}

// The settings file's place is taken by a folder, so that no write can replace it.
class FailingWriteTest : public UnitOfWorkTest {
 protected:
  void BlockWrites() {
    const std::string file = Host("data/KP4Settings.ini");
    // The file has to go first, because a folder cannot be created under a name that a file holds.
    // The inner folder keeps the outer one from being empty, so it cannot simply be replaced or
    // removed. Earlier stored text is lost with the file.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file + "/blocker");
  }
  // Leaves no file behind; the next successful write creates it anew.
  void UnblockWrites() { std::filesystem::remove_all(Host("data/KP4Settings.ini")); }
};

TEST_F(UnitOfWorkTest, MapperModelFailureIsDroppedWithoutALogLine) {
  struct ThrowingMappers : Settings::ICore_MapperModel {
    void ExecuteChanged(const Settings::SettingBatch&, bool) override {
      // Counted before the throw, so the test can tell that the mapper model was reached.
      ++runs;
      throw std::runtime_error("mapper model broken");
    }
    int runs = 0;
  } mappers;
  Settings::UnitOfWork work;
  // Only the mapper model is given and the other collaborators are null. The change therefore goes
  // straight to the throwing mappers, and RegisterChange must return normally all the same.
  work.SetCollaborators(nullptr, nullptr, &mappers, nullptr);
  TestSupport::DefaultLogCapture log;
  work.RegisterChange(Object("Stng/Survey/Comment").get(), kStoreAndMap);
  EXPECT_EQ(mappers.runs, 1);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(FailingWriteTest, FailedCommitMapsTheChangeAndWritesItAgainAtTheNextCommit) {
  Set("Stng/Survey/Comment", L"stored", kStoreWithoutMapping);
  TestSupport::DefaultLogCapture log;
  // The first value is stored before the block, so the failing write below is the first failure
  // counted.
  BlockWrites();
  Set("Stng/Survey/Comment", L"lost?", kDeferChange);
  model->CommitChanges(true);
  EXPECT_EQ(model->Work().GetSaveFailureCount(), 1);
  EXPECT_TRUE(model->Work().HasPending());
  // The device takes the value the screen shows, while the file is still behind.
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
  EXPECT_EQ(MapperLog::Instance().Runs()[0].values[0], L"lost?");
  // Kept for the next commit, without a word in the log.
  EXPECT_EQ(log.Text().find("ettings file"), std::string::npos) << log.Text();
  EXPECT_EQ(log.Text().find("not stored"), std::string::npos) << log.Text();

  model->CommitChanges(true);  // still failing: neither lost nor mapped again
  EXPECT_TRUE(model->Work().HasPending());
  UnblockWrites();
  model->CommitChanges(true);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=lost?"), std::string::npos);
  // Three commits ran, and the log still holds the single run of the first one. The later two only
  // tried the write again.
  EXPECT_EQ(RunQueued().size(), 1u);
  EXPECT_FALSE(model->Work().HasPending());
}

// Mode 1 maps at once and mode 2 never, whether the write succeeds or not; the retry at the commit
// maps nothing, unless a newer deferred value came meanwhile.
TEST_F(FailingWriteTest, FailedImmediateWriteMapsAsItsModeSaysAndIsRetriedAtCommit) {
  // mappedInAll includes mappedAtOnce, because the log adds up within a case. With a deferred
  // value afterwards, mode 1 gives 1 + 1 = 2 runs and mode 2 gives 0 + 1 = 1.
  struct Case {
    int mode;
    bool deferredAfter;
    size_t mappedAtOnce;
    size_t mappedInAll;
  };
  for (const Case& c : {Case{kStoreAndMap, false, 1, 1}, Case{kStoreWithoutMapping, false, 0, 0},
                        Case{kStoreAndMap, true, 1, 2}, Case{kStoreWithoutMapping, true, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.deferredAfter ? ", then deferred" : ""));
    // The log is shared by all cases, so each starts by emptying it. The failure count is never
    // reset and is compared with its value at the start of the case.
    MapperLog::Instance().Clear();
    const int failures = model->Work().GetSaveFailureCount();
    // The texts are "1", "2", "1d" and "2d". They differ, so the write in each case is a real
    // change.
    const std::wstring text = std::to_wstring(c.mode) + (c.deferredAfter ? L"d" : L"");
    // Loads the value while the path is still readable, before the folder takes the file's place.
    Object("Stng/Survey/Comment")->GetValue();
    BlockWrites();
    Set("Stng/Survey/Comment", text.c_str(), c.mode);
    EXPECT_EQ(model->Work().GetSaveFailureCount(), failures + 1);
    EXPECT_EQ(RunQueued().size(), c.mappedAtOnce);
    if (c.deferredAfter) Set("Stng/Survey/Comment", (text + L"+").c_str(), kDeferChange);

    UnblockWrites();
    model->CommitChanges(true);
    // A case with a deferred value stores "1d+" or "2d+", which begins with the text searched for,
    // so one check serves all cases.
    EXPECT_NE(MainFile().find("Stng/Survey/Comment=" + Util::WideToUtf8(text)), std::string::npos) << MainFile();
    EXPECT_EQ(RunQueued().size(), c.mappedInAll);
    EXPECT_FALSE(model->Work().HasPending());
  }
}

TEST_F(FailingWriteTest, RollbackAfterAFailedWriteRestoresTheStoredValue) {
  Set("Stng/Survey/Comment", L"stored", kStoreWithoutMapping);
  BlockWrites();
  Set("Stng/Survey/Comment", L"unstored", kDeferChange);
  // This commit fails and leaves "unstored" pending, which is the state the rollback has to undo.
  model->CommitChanges(true);
  UnblockWrites();
  // BlockWrites removed the file, so the stored text is put back by hand before the rollback.
  Write("data/KP4Settings.ini", "[F2]\nStng/Survey/Comment=stored\n");
  model->CommitChanges(false);
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"stored");
  // The rollback also drops the change whose write had failed, so no later commit tries it again.
  EXPECT_FALSE(model->Work().HasPending());
}

}  // namespace
}  // namespace SettingsTest
