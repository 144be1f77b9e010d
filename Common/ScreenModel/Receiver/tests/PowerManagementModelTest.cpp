// Which power and LED settings each form of the synchronisation writes, from which line, in which
// order its trace lines come, and what a silent power board or a missing communication board
// leaves alone.

#include <gtest/gtest.h>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace ReceiverModelsTest {
namespace {

using Lines = std::vector<std::string>;

class ScriptedSources : public SCREEN_MODEL::IPowerStateSources {
 public:
  bool ReadPowerStatus(PowerStatus& out) override {
    out = status;
    return boardAnswers;
  }
  bool HasCommunicationBoard() override { return hasCommBoard; }
  void ReadModuleStates(ModuleStates& out) override { out = modules; }
  void RefreshDevice() override { ++refreshes; }
  void ReadBackLeds(bool& green1, bool& red1, bool& green2, bool& red2) override {
    if (!ledsReport) return;
    green1 = leds[0];
    red1 = leds[1];
    green2 = leds[2];
    red2 = leds[3];
  }
  PowerStatus status{};
  bool boardAnswers = true;
  bool hasCommBoard = true;
  ModuleStates modules{};
  bool ledsReport = true;
  std::array<bool, 4> leds{};
  int refreshes = 0;
};

const char* const kSettings[] = {"Stng/Common/Power/WinCE",  "Stng/Common/Power/GNSS",   "Stng/Common/Power/Comm",
                                 "Stng/Common/Power/UHF",    "Stng/Common/Power/GSM_GPRS", "Stng/Common/Power/BT_WF",
                                 "Stng/Common/Power/BT",     "Stng/Common/Power/WiFi",   "Stng/Orvante/BackLEDs/green1",
                                 "Stng/Orvante/BackLEDs/red1", "Stng/Orvante/BackLEDs/green2",
                                 "Stng/Orvante/BackLEDs/red2"};

class PowerModelTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void SetUp() override {
    ModelSettingsTest::SetUp();
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetEnabled(true);
    logger.EnableCategory(Util::LogGnssReceiver, true);
    Util::SetDebugOutputSink([this](const std::wstring& text) { trace_ += text; });
    // Every setting starts at a marker value the synchronisation would never write.
    for (const char* id : kSettings) Write(id, L"unset");
  }
  void TearDown() override {
    Util::SetDebugOutputSink(nullptr);
    Util::Logger::Instance().EnableCategory(Util::LogGnssReceiver, false);
    ModelSettingsTest::TearDown();
  }
  // The values of every setting, "-" for one left untouched.
  static Lines Values() {
    Lines values;
    for (const char* id : kSettings) {
      const std::wstring v = Settings::GetValueTextById(id);
      values.push_back(v == L"unset" ? "-" : std::string(v.begin(), v.end()));
    }
    return values;
  }
  Lines TraceSteps() const {
    Lines steps;
    const std::wstring prefix = L"PowerManagementModel::SynchronizeState.";
    for (std::size_t at = trace_.find(prefix); at != std::wstring::npos; at = trace_.find(prefix, at + 1)) {
      const std::size_t start = at + prefix.size();
      const std::wstring step = trace_.substr(start, trace_.find(L'\n', start) - start);
      steps.emplace_back(step.begin(), step.end());
    }
    return steps;
  }

  std::shared_ptr<ScriptedSources> sources_ = std::make_shared<ScriptedSources>();
  std::wstring trace_;
};

TEST_F(PowerModelTest, TheFullFormWritesCommunicationBoardLedsAndThreePowerLines) {
  // Lines 0 (WinCE) and 2 (Comm) on, 1 (GNSS) off; byte 13 on, which only the short form reads.
  sources_->status[0] = 1;
  sources_->status[2] = 1;
  sources_->status[13] = 1;
  sources_->modules = {true, false, true, false, true};  // UHF, GSM, BT+WiFi, BT, WiFi
  sources_->leds = {true, false, false, true};
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState(true);
  EXPECT_EQ(Values(), (Lines{"on", "off", "on", "on", "off", "on", "off", "on", "on", "off", "off", "on"}));
  EXPECT_EQ(TraceSteps(), (Lines{"BT+WiFi", "BT", "WiFi", "UHF", "GSM", "GNSS", "Comm", "WinCE"}));
  EXPECT_EQ(sources_->refreshes, 1);
}

TEST_F(PowerModelTest, TheShortFullFormWritesOnlyBtWifiAndWinCeFromThePowerBoard) {
  sources_->status[0] = 0;
  sources_->status[13] = 1;
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState(false);
  EXPECT_EQ(Values(), (Lines{"off", "-", "-", "-", "-", "on", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(TraceSteps(), (Lines{"BTWiFi", "WinCE"}));
  EXPECT_EQ(sources_->refreshes, 0);
}

TEST_F(PowerModelTest, TheFormWithoutArgumentsReadsTheUhfAndWwanLines) {
  sources_->status[5] = 1;
  sources_->status[6] = 0;
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState();
  EXPECT_EQ(Values(), (Lines{"-", "-", "-", "on", "off", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(TraceSteps(), (Lines{"UHF", "EPD_WWAN_3V3"}));
}

TEST_F(PowerModelTest, ASilentPowerBoardAndAMissingCommunicationBoardLeaveTheirSettings) {
  sources_->boardAnswers = false;
  sources_->modules.fill(true);
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState(true);
  // The communication board and the LEDs (a device that reports nothing: all off) are written.
  EXPECT_EQ(Values(), (Lines{"-", "-", "-", "on", "on", "on", "on", "on", "off", "off", "off", "off"}));
  model.SynchronizeState();
  model.SynchronizeState(false);
  EXPECT_EQ(Values()[0], "-");

  for (const char* id : kSettings) Write(id, L"unset");
  trace_.clear();
  sources_->boardAnswers = true;
  sources_->hasCommBoard = false;
  sources_->ledsReport = false;
  model.SynchronizeState(true);
  EXPECT_EQ(Values(), (Lines{"off", "off", "off", "-", "-", "-", "-", "-", "off", "off", "off", "off"}));
  EXPECT_NE(trace_.find(L"no communication board"), std::wstring::npos);
  EXPECT_EQ(TraceSteps(), (Lines{"GNSS", "Comm", "WinCE"}));
}

}  // namespace
}  // namespace ReceiverModelsTest
