// Commit semantics of the three change modes, rollback, and failed writes.

#include <filesystem>

#include "Settings/UnitOfWork/UnitOfWork.h"
#include "Settings/tests/ModelTestKit.h"
#include "Utils/tests/Support/DefaultLogCapture.h"

namespace SettingsTest {
namespace {

using Settings::kDeferChange;
using Settings::kStoreAndMap;
using Settings::kStoreWithoutMapping;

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
    queue.RunAll();
    return MapperIds();
  }

  RecordingObserver observer;
};

TEST_F(UnitOfWorkTest, DeferredChangeIsToldAtOnceWrittenAndMappedAtCommit) {
  Set("Stng/Survey/Comment", L"first", kDeferChange);
  Set("Stng/Survey/Comment", L"second", kDeferChange);
  EXPECT_EQ(observer.Calls("Stng/Survey/Comment"), 2);
  EXPECT_EQ(MainFile().find("second"), std::string::npos);
  EXPECT_EQ(queue.GetPendingCount(), 0u);

  model->CommitChanges(true);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=second"), std::string::npos);
  ASSERT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
  EXPECT_EQ(MapperLog::Instance().Runs()[0].values[0], L"second");
  EXPECT_FALSE(model->Work().HasPending());
}

TEST_F(UnitOfWorkTest, ChangeSetBackBeforeCommitWritesAndMapsNothing) {
  Set("Stng/Survey/Comment", L"kept", kStoreWithoutMapping);
  const std::string before = MainFile();
  Set("Stng/Survey/Comment", L"other", kDeferChange);
  Set("Stng/Survey/Comment", L"kept", kDeferChange);
  model->CommitChanges(true);
  EXPECT_EQ(MainFile(), before);
  EXPECT_TRUE(RunQueued().empty());
}

TEST_F(UnitOfWorkTest, TemporarySettingIsNeverWrittenButMappedAtCommit) {
  Set("Stng/Temporary/SaveRecallSetting/SettingName", L"mine", kDeferChange);
  model->CommitChanges(true);
  EXPECT_EQ(MainFile().find("mine"), std::string::npos);
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Temporary/SaveRecallSetting/SettingName"});
}

TEST_F(UnitOfWorkTest, CommitWithNothingPendingWritesAndMapsNothing) {
  model->CommitChanges(true);
  EXPECT_FALSE(std::filesystem::exists(Host("data/KP4Settings.ini")));
  EXPECT_TRUE(RunQueued().empty());
}

TEST_F(UnitOfWorkTest, ImmediateModesWriteAtOnceAndOnlyModeOneMaps) {
  Set("Stng/Survey/Comment", L"two", kStoreWithoutMapping);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=two"), std::string::npos);
  model->CommitChanges(true);
  EXPECT_TRUE(RunQueued().empty());

  Set("Stng/Survey/Comment", L"one", kStoreAndMap);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=one"), std::string::npos);
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
  EXPECT_EQ(observer.Calls("Stng/Survey/Comment"), 2);
}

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
    std::filesystem::remove(file);
    std::filesystem::create_directories(file + "/blocker");
  }
  void UnblockWrites() { std::filesystem::remove_all(Host("data/KP4Settings.ini")); }
};

TEST_F(UnitOfWorkTest, MapperModelFailureIsDroppedWithoutALogLine) {
  struct ThrowingMappers : Settings::ICore_MapperModel {
    void ExecuteChanged(const Settings::SettingBatch&, bool) override {
      ++runs;
      throw std::runtime_error("mapper model broken");
    }
    int runs = 0;
  } mappers;
  Settings::UnitOfWork work;
  work.SetCollaborators(nullptr, nullptr, &mappers, nullptr);
  TestSupport::DefaultLogCapture log;
  work.RegisterChange(Object("Stng/Survey/Comment").get(), kStoreAndMap);
  EXPECT_EQ(mappers.runs, 1);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(FailingWriteTest, FailedCommitKeepsTheChangePendingAndMapsOnlyOnceStored) {
  Set("Stng/Survey/Comment", L"stored", kStoreWithoutMapping);
  TestSupport::DefaultLogCapture log;
  BlockWrites();
  Set("Stng/Survey/Comment", L"lost?", kDeferChange);
  model->CommitChanges(true);
  EXPECT_EQ(model->Work().GetSaveFailureCount(), 1);
  EXPECT_TRUE(model->Work().HasPending());
  EXPECT_TRUE(RunQueued().empty());
  // Kept for the next commit, without a word in the log.
  EXPECT_EQ(log.Text().find("not stored"), std::string::npos) << log.Text();

  UnblockWrites();
  model->CommitChanges(true);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=lost?"), std::string::npos);
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
  EXPECT_FALSE(model->Work().HasPending());
}

TEST_F(FailingWriteTest, FailedImmediateWriteRunsNoMapperAndIsRetriedAtCommit) {
  Object("Stng/Survey/Comment")->GetValue();
  BlockWrites();
  Set("Stng/Survey/Comment", L"now", kStoreAndMap);
  EXPECT_EQ(model->Work().GetSaveFailureCount(), 1);
  EXPECT_TRUE(RunQueued().empty());

  UnblockWrites();
  model->CommitChanges(true);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=now"), std::string::npos);
  EXPECT_EQ(RunQueued(), std::vector<std::string>{"Stng/Survey/Comment"});
}

TEST_F(FailingWriteTest, RollbackAfterAFailedWriteRestoresTheStoredValue) {
  Set("Stng/Survey/Comment", L"stored", kStoreWithoutMapping);
  BlockWrites();
  Set("Stng/Survey/Comment", L"unstored", kDeferChange);
  model->CommitChanges(true);
  UnblockWrites();
  Write("data/KP4Settings.ini", "[F2]\nStng/Survey/Comment=stored\n");
  model->CommitChanges(false);
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"stored");
  EXPECT_FALSE(model->Work().HasPending());
}

}  // namespace
}  // namespace SettingsTest
