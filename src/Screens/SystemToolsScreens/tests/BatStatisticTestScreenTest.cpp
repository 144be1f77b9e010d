// The battery statistics test: the line's exact form, the monitor's lines in the program log
// every 500 ms only while it runs, two presses back to the idle state, leaving stopping it.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/SystemToolsScreens/KP4BatStatisticTestScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Logging/ProgramLog.h"

namespace {

TEST(BatStatisticLineTest, FourDigitHourAndMillisecondsWithoutZeros) {
  EXPECT_EQ(KP4BatStatisticTestScreen::FormatLine(9, 5, 7, 45, 0.0), L"0009:05:07.45 -> WCETemp= 0.0");
  EXPECT_EQ(KP4BatStatisticTestScreen::FormatLine(23, 59, 59, 999, 41.26), L"0023:59:59.999 -> WCETemp= 41.3");
}

class BatStatisticTestScreenTest : public SystemToolsScreensTest {
 protected:
  // The program log is the process's: it opens once and, once closed, stays closed. So it is
  // opened on a file that outlives each test's folder, left open, and each run counts only the
  // lines written after its start.
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    static const std::string log = "/tmp/yq-batstat-log-" + std::to_string(::getpid()) + ".txt";
    static const struct RemoveAtExit {
      ~RemoveAtExit() { std::remove(log.c_str()); }
    } removeAtExit;
    Util::SetProgramLogFileName(log);
    Util::OpenProgramLog();
    logName_ = Util::GetProgramLog().GetFileName();
    std::error_code error;
    const auto size = std::filesystem::file_size(logName_, error);
    logStart_ = error ? 0 : static_cast<std::streamoff>(size);
  }
  void TearDown() override {
    Util::SetProgramLogFileName("");
    SystemToolsScreensTest::TearDown();
  }
  int MonitorLines() {
    std::ifstream file(logName_);
    file.seekg(logStart_);
    const std::regex line(R"(\d{4}:\d{2}:\d{2}\.\d{1,3} -> WCETemp= 0\.0)");
    int count = 0;
    for (std::string text; std::getline(file, text);)
      if (std::regex_search(text, line)) ++count;
    return count;
  }
  std::string logName_;
  std::streamoff logStart_ = 0;
  KP4BatStatisticTestScreen* Screen() { return dynamic_cast<KP4BatStatisticTestScreen*>(Current()); }
  void Tick() {
    clock_.Advance(KP4BatStatisticTestScreen::kPeriodMs);
    Step();
  }
};

TEST_F(BatStatisticTestScreenTest, TheMonitorLogsOnlyWhileItRuns) {
  Open(KP4BatStatisticTestScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  Tick();
  EXPECT_EQ(MonitorLines(), 0);
  // The button's command is the screen's start/stop command, which holds the running state.
  auto* command = dynamic_cast<KP4BatStatisticTestScreen::StartMonitoringCommand*>(Screen()->GetButton()->GetCommand().get());
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(command->IsRunning());
  Press("Start Test");
  EXPECT_TRUE(command->IsRunning());
  EXPECT_EQ(Screen()->GetButton()->GetCaption().ToWide(), L"Stop Test");
  Tick();
  Tick();
  EXPECT_EQ(MonitorLines(), 2);
  EXPECT_NE(Screen()->GetResult()->GetLabel()->GetText().ToWide().find(L"WCETemp= 0.0"), std::wstring::npos);
  Press("Start Test");
  EXPECT_EQ(Screen()->GetButton()->GetCaption().ToWide(), L"Start Test");
  EXPECT_EQ(Screen()->GetResult()->GetLabel()->GetText().ToWide(), L"---------");
  Tick();
  EXPECT_EQ(MonitorLines(), 2);

  Press("Start Test");
  Tick();
  // Leaving ends the lines alone: the caption and the last line stay, and the next press stops.
  KP4BatStatisticTestScreen* shown = Screen();
  const std::wstring last = shown->GetResult()->GetLabel()->GetText().ToWide();
  shown->OnDeactivate();
  const int before = MonitorLines();
  Tick();
  EXPECT_EQ(MonitorLines(), before);
  EXPECT_EQ(shown->GetButton()->GetCaption().ToWide(), L"Stop Test");
  EXPECT_EQ(shown->GetResult()->GetLabel()->GetText().ToWide(), last);
  Press("Start Test");
  EXPECT_EQ(shown->GetButton()->GetCaption().ToWide(), L"Start Test");
  EXPECT_EQ(shown->GetResult()->GetLabel()->GetText().ToWide(), L"---------");
  Press("Start Test");
  Tick();
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  RunSlide();
  const int written = MonitorLines();
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(MonitorLines(), written) << "leaving stops the monitor";
}

}  // namespace
