/*
 * Replaces the program's screens for command tests: what a command asks of the screen services
 * lands in vectors and counters that the test reads afterwards, and plain fields decide what the
 * services answer. CommandsTest installs its services_ in SetUp and removes them in TearDown, so a
 * derived fixture that overrides either must call the base version. LoggedCommand reports its runs
 * through a log owned by the test, and KitWorld lends the same kit environment to code outside the
 * KitTest family.
 */
#pragma once
// A kit world with recording screen services and a dump file of the test's own.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/ScreenServices.h"
#include "Controls/Base/IRefreshable.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"

class RecordingScreen : public IRefreshable {
 public:
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

class RecordingScreenServices : public Commands::IScreenServices {
 public:
  struct Question {
    std::string text;
    CGUICommandPtr no;
    CGUICommandPtr yes;
  };

  // The same object is returned whatever was switched to, so refreshes adds up over the whole
  // test.
  IRefreshable* GetCurrentScreen() override { return &screen; }
  eC_String GetCurrentScreenCaption() override { return caption; }
  void ShowQuestion(const eC_String& text, const CGUICommandPtr& no, const CGUICommandPtr& yes) override {
    questions.push_back({text.ToUtf8(), no, yes});
  }

  void SwitchToScreen(int screenId, ScreenArgsPtr args, int mode) override {
    // The shared pointer is kept, so a test can check that the very same arguments object arrived.
    switches.push_back({screenId, args, mode});
  }
  Commands::HistoryEntry GetPreviousScreen() override { return previous; }
  Commands::HistoryEntry GetSecondPreviousScreen() override { return secondPrevious; }
  void ShowMessageBox(const eC_String& text, float timeout, int kind) override {
    // Box lists kind before the timeout, the reverse of the parameters, so the order in the braces
    // matters.
    boxes.push_back({text.ToUtf8(), kind, timeout});
  }
  // Records the switch and hands `preparedScreen` (may be null) to `prepare`.
  bool SwitchToPreparedScreen(int screenId, const ScreenArgsPtr& args, int mode,
                              const std::function<void(CGUIObject*)>& prepare) override {
    // A refused switch leaves no record and never calls prepare.
    if (refuseSwitch) return false;
    SwitchToScreen(screenId, args, mode);
    if (prepare) prepare(preparedScreen);
    return true;
  }
  CGUIObject* GetMainWindowObject() override { return mainWindow; }
  bool ApplyCurrentModel(std::string& message) override {
    // Failed attempts count too; success is an empty modelError, and message is overwritten either
    // way.
    ++applies;
    message = modelError.ToUtf8();
    return modelError.IsEmpty();
  }

  struct Switch {
    int screenId;
    ScreenArgsPtr args;
    int mode;
  };
  struct Box {
    std::string text;
    int kind;
    float timeoutSeconds = 0.0f;
  };
  std::vector<Switch> switches;
  std::vector<Box> boxes;
  Commands::HistoryEntry previous{168, nullptr};
  Commands::HistoryEntry secondPrevious{168, nullptr};

  RecordingScreen screen;
  eC_String caption;
  CGUIObject* preparedScreen = nullptr;
  CGUIObject* mainWindow = nullptr;
  bool refuseSwitch = false;
  eC_String modelError;
  int applies = 0;
  std::vector<Question> questions;
};

// A command that counts its runs in a shared log and may be told to refuse or throw.
class LoggedCommand : public Commands::BasicCommand {
 public:
  // The log is held as a raw pointer and must outlive the command.
  LoggedCommand(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  bool CanExecute() override { return canExecute; }
  void Execute() override {
    // The name is logged before the throw, so a run that fails still counts as a run.
    log_->push_back(name_);
    if (throwText) throw std::runtime_error(throwText);
  }
  using BasicCommand::SetImage2;
  using BasicCommand::SetImage3;
  using BasicCommand::SetImage4;

  bool canExecute = true;
  // Null means Execute does not throw.
  const char* throwText = nullptr;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// The kit world of KitTest, run by an owner that is itself no kit test (a fixture of another
// family, such as the settings model's).
class KitWorld : public KitTest {
 public:
  void Start() { SetUp(); }
  void Stop() { TearDown(); }
  CGUI& Root() { return *root_; }
  ScriptedEventSource& Source() { return *source_; }
  CGfxWrapRecorder& Gfx() { return *gfx_; }
  void Idle() { RunUntilIdle(); }
  void Turn() { Step(); }
  // GoogleTest leaves TestBody pure virtual; without this empty body KitWorld could not be
  // instantiated.
  void TestBody() override {}
};

class CommandsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The test's name is part of the file name, which keeps tests with different names from
    // counting each other's entries.
    dumpFile_ = ::testing::TempDir() + "commands_dump_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    // A file left by an aborted run would otherwise add to CountInDump.
    std::remove(dumpFile_.c_str());
    ThreadStatistics::SetDumpFileName(dumpFile_);
    Commands::SetScreenServices(&services_);
  }
  void TearDown() override {
    // The services are withdrawn while they and the kit still exist.
    Commands::SetScreenServices(nullptr);
    ThreadStatistics::SetDumpFileName("");
    std::remove(dumpFile_.c_str());
    KitTest::TearDown();
  }

  int CountInDump(const std::string& text) const {
    // A file that was never written reads as empty text and gives 0.
    std::ifstream in(dumpFile_);
    std::stringstream content;
    content << in.rdbuf();
    const std::string all = content.str();
    int count = 0;
    // The search resumes one character after each hit, so overlapping matches count: "aa" is found
    // twice in "aaa".
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
  }

  RecordingScreenServices services_;
  std::vector<std::string> log_;
  std::string dumpFile_;
};
