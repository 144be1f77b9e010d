// The start-up object's failures: each names its fixed place in the kit's trace and in the
// exception the entry routine logs, and a second window is refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Input/X11/X11Window.h"
#include "GuiKit/Sound/CSndWrap.h"
#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/Application.h"
#include "Utils/tests/Paths/TempRoots.h"
#include "XvfbServer.h"

namespace {

class TraceLines : public ITraceObserver {
 public:
  void Write(const std::string& entry) override { entries.push_back(entry); }
  std::vector<std::string> entries;
};

// Makes no kit wrappers; the step named by `failAt` throws.
class FailingStrategy : public AppStrategyQX {
 public:
  explicit FailingStrategy(std::string failAt) : failAt_(std::move(failAt)) {}
  void SetupGraphicsAndFonts(AppStartup::NativeWindow*) override { Step("graphics"); }
  void SetupImageDecoders() override { Step("decoders"); }
  void CreateInputMedia(AppStartup::NativeWindow*) override { Step("input"); }
  void SetupResourceFile() override { Step("resources"); }
  void DestructGraphicsClasses() override {}

 private:
  void Step(const std::string& name) {
    if (name == failAt_) throw std::runtime_error(name);
  }
  std::string failAt_;
};

class AppStartupLinuxTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    ::setenv("YQ_HEADLESS", "1", 1);
    CGUITrace::Instance().AddObserver(trace_);
  }
  void TearDown() override {
    CGUITrace::Instance().RemoveObserver(trace_);
    CSndWrap::DeleteInstance();
    ::unsetenv("YQ_HEADLESS");
    TempRootsTest::TearDown();
  }
  static std::string Expected(const std::string& message, int line) {
    return std::string("ERROR: ") + AppStartup::AppStartup_Linux::kSourceFile + " (" + std::to_string(line) + ") " + message;
  }
  std::shared_ptr<TraceLines> trace_ = std::make_shared<TraceLines>();
};

struct FailureCase {
  const char* failAt;
  const char* message;
  int line;
};

TEST_F(AppStartupLinuxTest, EachFailureNamesItsPlaceAndAResourceFileFailurePassesUnchanged) {
  const FailureCase cases[] = {
      {"graphics", "AppStartup::ConstructResourceClasses: Could not allocate graphics wrapper.\n", 40},
      {"decoders", "AppStartup::ConstructResourceClasses: Could not allocate graphics wrapper.\n", 40},
      {"input", "AppStartup::ConstructResourceClasses: Could not create input media.\n", 60},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.failAt);
    trace_->entries.clear();
    FailingStrategy strategy(c.failAt);
    Application application;
    application.SetStrategy(&strategy);
    AppStartup::AppStartup_Linux startup;
    AppStartup::NativeWindow* window = nullptr;
    try {
      startup.Init(window, 0, 0, 800, 480);
      ADD_FAILURE() << "Init did not throw";
    } catch (const CGUIException& e) {
      EXPECT_EQ(e.GetFile(), AppStartup::AppStartup_Linux::kSourceFile);
      EXPECT_EQ(e.GetLine(), c.line);
      EXPECT_EQ(e.GetPrefix().ToUtf8(), "ERROR: ");
    }
    EXPECT_EQ(trace_->entries, std::vector<std::string>{Expected(c.message, c.line)});
  }

  FailingStrategy strategy("resources");
  Application application;
  application.SetStrategy(&strategy);
  AppStartup::AppStartup_Linux startup;
  AppStartup::NativeWindow* window = nullptr;
  trace_->entries.clear();
  EXPECT_THROW(startup.Init(window, 0, 0, 800, 480), std::runtime_error);
  EXPECT_TRUE(trace_->entries.empty());
}

TEST_F(AppStartupLinuxTest, ASecondWindowIsRefusedAtItsPlace) {
  FailingStrategy strategy("");
  Application application;
  application.SetStrategy(&strategy);
  AppStartup::AppStartup_Linux first;
  AppStartup::NativeWindow* window = nullptr;
  first.Init(window, 0, 0, 800, 480);
  ASSERT_NE(window, nullptr);

  trace_->entries.clear();
  AppStartup::AppStartup_Linux second;
  AppStartup::NativeWindow* secondWindow = nullptr;
  try {
    second.Init(secondWindow, 0, 0, 800, 480);
    ADD_FAILURE() << "a second window was made";
  } catch (const CGUIException& e) {
    EXPECT_EQ(e.GetLine(), 193);
  }
  EXPECT_EQ(trace_->entries,
            std::vector<std::string>{"ERROR: C:\\Projects\\Application\\src\\Platform\\kp4_wince\\AppStartup_WCE (193) "
                                     "AppStartup::Init: Window already exists.\n"});
  // The refused start-up hands on the running copy's window, which its tear-down is given.
  EXPECT_EQ(secondWindow, window);
}

// The window stands through the whole of Exit, the exit step that closes the modules included, and
// goes with the start-up object: until then it is still the running copy's window.
TEST_F(AppStartupLinuxTest, TheWindowOutlivesExitAndGoesWithTheStartUpObject) {
  FailingStrategy strategy("");
  auto first = std::make_unique<AppStartup::AppStartup_Linux>();
  AppStartup::NativeWindow* window = nullptr;
  {
    Application application;
    application.SetStrategy(&strategy);
    first->Init(window, 0, 0, 800, 480);
  }
  ASSERT_NE(window, nullptr);
  first->Exit(window);
  AppStartup::AppStartup_Linux second;
  AppStartup::NativeWindow* found = nullptr;
  EXPECT_THROW(second.Init(found, 0, 0, 800, 480), CGUIException);
  EXPECT_EQ(found, window);

  first.reset();
  Application application;
  application.SetStrategy(&strategy);
  AppStartup::AppStartup_Linux third;
  AppStartup::NativeWindow* fresh = nullptr;
  EXPECT_NO_THROW(third.Init(fresh, 0, 0, 800, 480));
  EXPECT_NE(fresh, nullptr);
}

// A copy of the program that runs in a window of its own on the display (another process, here
// a window with the program's class and title) is found there: it is brought to the front and
// handed on, and the start-up is refused at its place with no window of its own.
TEST_F(AppStartupLinuxTest, AnotherProcesssWindowOnTheDisplayIsTheRunningCopy) {
  XvfbServer xvfb;
  if (!xvfb.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  X11Window running(xvfb.Display().c_str(), 800, 480, AppStartup::AppStartup_Linux::kWindowTitle);
  X11Window other(xvfb.Display().c_str(), 200, 100, "other");
  ASSERT_TRUE(running.IsOpen() && other.IsOpen());
  ASSERT_TRUE(other.BringToFront());
  // The start-up looks on the display DISPLAY names, for this test only.
  struct OnTheDisplay {
    explicit OnTheDisplay(const std::string& display) {
      ::unsetenv("YQ_HEADLESS");
      ::setenv("DISPLAY", display.c_str(), 1);
    }
    ~OnTheDisplay() {
      ::unsetenv("DISPLAY");
      ::setenv("YQ_HEADLESS", "1", 1);
    }
  } onTheDisplay(xvfb.Display());

  FailingStrategy strategy("");
  Application application;
  application.SetStrategy(&strategy);
  {
    AppStartup::AppStartup_Linux second;
    AppStartup::NativeWindow* found = nullptr;
    try {
      second.Init(found, 0, 0, 800, 480);
      ADD_FAILURE() << "a second window was made";
    } catch (const CGUIException& e) {
      EXPECT_EQ(e.GetLine(), 193);
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(reinterpret_cast<unsigned long>(found->window), running.GetWindowId());
    EXPECT_TRUE(running.HasInputFocus()) << "the running copy is in front";
    EXPECT_EQ(trace_->entries,
              std::vector<std::string>{Expected("AppStartup::Init: Window already exists.\n", 193)});
  }
}

}  // namespace
