// Which power and LED settings each form of the synchronisation writes, from which line, in which
// order its trace lines come, what a silent power board leaves alone and what a silent
// communication board still writes.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingMapperFactory.h"
#include "Settings/Mappers/SettingMapper.h"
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
  void ReadModuleStatus() override { ++statusReads; }
  void ReadModuleStates(ModuleStates& out) override {
    out = ModuleStates{};
    if (commBoardAnswers) out = modules;
  }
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
  bool commBoardAnswers = true;
  int statusReads = 0;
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
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

TEST_F(PowerModelTest, TheFullFormWritesCommunicationBoardLedsAndThreePowerLines) {
  // The power board's lines 0 (WinCE) and 2 (Comm) on in status bytes 5 and 7, line 1 (GNSS,
  // byte 6) off; bytes 0 to 2 are not lines; byte 13 on, which only the short form reads.
  sources_->status = {1, 1, 0, 0, 0, 1, 0, 1};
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
  sources_->status[0] = 1;
  sources_->status[5] = 0;
  sources_->status[13] = 1;
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState(false);
  EXPECT_EQ(Values(), (Lines{"off", "-", "-", "-", "-", "on", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(TraceSteps(), (Lines{"BTWiFi", "WinCE"}));
  EXPECT_EQ(sources_->refreshes, 0);
}

TEST_F(PowerModelTest, TheQxModelReadsTheUhfAndWwanLines) {
  // The MCU board's line 5 (the UHF supply) is byte 8 and line 6 (the WWAN rail) byte 9.
  sources_->status[5] = 0;
  sources_->status[6] = 1;
  sources_->status[8] = 1;
  sources_->status[9] = 0;
  // The power model's form without arguments, which the QX screen's own model runs.
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState();
  EXPECT_EQ(Values(), (Lines{"-", "-", "-", "on", "off", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(TraceSteps(), (Lines{"UHF", "EPD_WWAN_3V3"}));

  for (const char* id : kSettings) Write(id, L"unset");
  trace_.clear();
  SCREEN_MODEL::PowerQXManagementModel qx(sources_);
  qx.SynchronizeState();
  EXPECT_EQ(Values(), (Lines{"-", "-", "-", "on", "off", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(TraceSteps(), (Lines{"UHF", "EPD_WWAN_3V3"}));
}

TEST_F(PowerModelTest, ASilentPowerBoardLeavesItsSettingsAndASilentCommunicationBoardWritesItsModulesOff) {
  sources_->boardAnswers = false;
  sources_->modules.fill(true);
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState(true);
  // The communication board and the LEDs (a device that reports nothing: all off) are written.
  EXPECT_EQ(Values(), (Lines{"-", "-", "-", "on", "on", "on", "on", "on", "off", "off", "off", "off"}));
  SCREEN_MODEL::PowerQXManagementModel(sources_).SynchronizeState();
  model.SynchronizeState(false);
  EXPECT_EQ(Values()[0], "-");

  for (const char* id : kSettings) Write(id, L"unset");
  trace_.clear();
  sources_->boardAnswers = true;
  sources_->commBoardAnswers = false;
  sources_->ledsReport = false;
  sources_->statusReads = 0;
  model.SynchronizeState(true);
  // A communication board that does not answer still has its five module settings written.
  EXPECT_EQ(Values(), (Lines{"off", "off", "off", "off", "off", "off", "off", "off", "off", "off", "off", "off"}));
  EXPECT_EQ(sources_->statusReads, 1);
  EXPECT_EQ(trace_.find(L"no communication board"), std::wstring::npos);
  EXPECT_EQ(TraceSteps(), (Lines{"BT+WiFi", "BT", "WiFi", "UHF", "GSM", "GNSS", "Comm", "WinCE"}));
}


// The switches' mappers power the lines; reading the hardware into the settings must not run
// them, or a look at the screen would switch a module off or cycle it. The box observers are
// still told.
class CountingMapper : public Settings::SettingMapper {
 public:
  static std::atomic<int> runs;
  std::string GetName() const override { return "CountingMapper"; }
  void Execute() override { ++runs; }
};
std::atomic<int> CountingMapper::runs{0};

class CountingObserver : public Settings::IObjectObserver {
 public:
  void OnChanged(Settings::ISettingObject*) override { ++changes; }
  int changes = 0;
};

TEST_F(PowerModelTest, SynchronisingRunsNoSwitchMapperButTellsTheObservers) {
  CloseSettings();
  quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory* factory) {
        Settings::MapperAttributes atOnce;
        atOnce.queued = 0;
        for (const char* id : kSettings) factory->Register(id, atOnce, &Settings::CreateMapper<CountingMapper>);
      });
  for (const char* id : kSettings) Write(id, L"unset");
  CountingMapper::runs = 0;
  CountingObserver observer;
  Settings::IObserverHandler* observers = Settings::GetObserverHandler();
  ASSERT_NE(observers, nullptr);
  for (const char* id : kSettings) observers->Subscribe(id, &observer);

  sources_->status[5] = 1;
  sources_->modules = {true, false, true, false, true};
  SCREEN_MODEL::PowerManagementModel model(sources_);
  model.SynchronizeState(true);
  SCREEN_MODEL::PowerQXManagementModel(sources_).SynchronizeState();
  observers->UnsubscribeAll(&observer);
  EXPECT_EQ(Values(), (Lines{"on", "off", "off", "off", "off", "on", "off", "on", "off", "off", "off", "off"}));
  EXPECT_EQ(CountingMapper::runs.load(), 0);
  // Twelve settings from "unset", then UHF from on to off; GSM/GPRS stays off.
  EXPECT_EQ(observer.changes, 13);
  CloseSettings();
  quickTasks_.reset();
  OpenSettings();
}

}  // namespace
}  // namespace ReceiverModelsTest
