// The status bar end to end: from the screen shown at start-up the D&A button opens
// "Display/Audio", the brightness slider steps right to 75 and a new stand-alone tone is chosen on
// "Tones"; the settings file keeps both, the trace holds the brightness line, and the GNSS button,
// once the simulated board is connected, opens "Satellites" with one row per simulated satellite;
// the buttons answer automation their own properties, not what their labels read.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "SliderSides.h"

namespace {

constexpr int kDisplayAudio = 370;
constexpr int kTones = 410;
constexpr int kSatellites = 372;
// The stake-out walk's "satellites 10 7": ten GPS and seven GLONASS satellites tracked.
constexpr int kSimulatedSatellites = 17;

class StatusBarScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"" + control + "\", \"" + property + "\")");
    return value.Ok() ? value.text : std::string();
  }
  // Polls (each poll is a round trip to the program or a read of its file); bounded.
  static bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return done();
  }
  // The "Brightness = <value> (<hex>)" lines of the trace: how many, and the last value (-1: none).
  std::size_t BrightnessLines() const { return Brightnesses().size(); }
  int LastBrightness() const {
    const std::vector<int> values = Brightnesses();
    return values.empty() ? -1 : values.back();
  }
  std::vector<int> Brightnesses() const {
    static const std::regex line("Brightness = ([0-9]+) \\(");
    const std::string trace = session_->Trace();
    std::vector<int> values;
    for (std::sregex_iterator it(trace.begin(), trace.end(), line), end; it != end; ++it)
      values.push_back(std::stoi((*it)[1].str()));
    return values;
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

// Rows of the table's "Text" property (one "(...)" per row, rows joined by ",\r\n").
int Rows(const std::string& text) {
  static const std::regex row("\\(\"[^)]*\\)");
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), row), std::sregex_iterator()));
}

// Rows of the table's "Text" property (one "(...)" per row, rows joined by ",\r\n") with a C/N0
// of at least one signal: the satellites the board tracks.
int RowsWithSignal(const std::string& text) {
  static const std::regex row("\\(\"[^)]*\\)");
  static const std::string noSignal = "\"--\",\"--\",\"--\",\"--\",\"--\")";
  int rows = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
    const std::string entry = it->str();
    if (entry.size() < noSignal.size() || entry.compare(entry.size() - noSignal.size(), noSignal.size(), noSignal) != 0)
      ++rows;
  }
  return rows;
}

TEST_F(StatusBarScenario, DisplayAudioKeepsBrightnessAndToneAndTheGnssButtonOpensTheSatellites) {
  session_ = std::make_unique<E2e::E2eSession>();
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  // The bar is on every screen: the start-up screen is as good as Home.
  const E2e::CommandResult opened = session_->Tap("TopStatusBar:DisplayAudio");
  ASSERT_TRUE(opened.Ok()) << opened.text;
  ASSERT_EQ(session_->CurrentScreenId(), kDisplayAudio) << session_->CurrentScreenObject();
  session_->Shot("370-e2e");

  // The program starts at full brightness: down to 50 first, then right in steps of 25 until 75.
  // The bar's button logs every new brightness; the settings file is written later. Bounded, so
  // a slider that never gets there ends the test.
  const auto step = [&](bool up, int until) {
    for (int taps = 0; taps < 5 && LastBrightness() != until; ++taps) {
      const std::size_t lines = BrightnessLines();
      std::string why;
      ASSERT_TRUE(E2eView::TapSliderSide(*session_, "Brightness", "Display Dark Background", up, why)) << why;
      ASSERT_TRUE(WaitFor([&] { return BrightnessLines() > lines; }, 10)) << (up ? "up" : "down") << " changed nothing";
    }
  };
  ASSERT_NO_FATAL_FAILURE(step(false, 50));
  ASSERT_NO_FATAL_FAILURE(step(true, 75));

  const E2e::CommandResult tones = session_->Tap("Stand-alone Tone");
  ASSERT_TRUE(tones.Ok()) << tones.text;
  ASSERT_EQ(session_->CurrentScreenId(), kTones) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Tone 3").Ok());
  session_->Shot("410-e2e-tone3");
  const E2e::CommandResult select = session_->Tap("BottomStatusBar:Plus");
  ASSERT_TRUE(select.Ok()) << select.text;
  EXPECT_EQ(session_->CurrentScreenId(), kDisplayAudio) << "Select goes back to Display/Audio";
  EXPECT_NE(session_->Trace().find("Brightness = 75 (4b)"), std::string::npos);

  // The GNSS button leads to the satellites once the board is connected.
  ASSERT_TRUE(WaitFor([&] { return Value("TopStatusBar:GNSS", "ConnectionStatus") == "Connected"; }, 90))
      << Value("TopStatusBar:GNSS", "ConnectionStatus");
  ASSERT_TRUE(WaitFor([&] { return Value("TopStatusBar:GNSS", "SatelliteCount") == std::to_string(kSimulatedSatellites); }, 30))
      << Value("TopStatusBar:GNSS", "SatelliteCount");
  const E2e::CommandResult satellites = session_->Tap("TopStatusBar:GNSS");
  ASSERT_TRUE(satellites.Ok()) << satellites.text;
  ASSERT_EQ(session_->CurrentScreenId(), kSatellites) << session_->CurrentScreenObject();
  // The table fills on the next epoch (one a second).
  EXPECT_TRUE(WaitFor([&] { return RowsWithSignal(Value("TablePanel", "Text")) == kSimulatedSatellites; }, 10))
      << Value("TablePanel", "Text");
  // Only the board's satellites: the sky lists add no rows of their own.
  const std::string table = Value("TablePanel", "Text");
  EXPECT_EQ(Rows(table), kSimulatedSatellites) << table;
  EXPECT_EQ(table.find("\"GPS0\""), std::string::npos) << table;
  EXPECT_EQ(table.find("\"GLN0\""), std::string::npos) << table;
  session_->Shot("372-e2e");

  // The settings file as the program leaves it.
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Common/DisplayAudio/Brightness"), "75");
  EXPECT_EQ(session_->Ini("Stng/Common/PositionCom/Standalone"), "3");
  session_.reset();
}

// A button answers its own automation properties only: what its labels read (the map's
// abbreviation, the clock, the temperature) is drawn, not a property; the satellite button adds
// its connection and its count.
TEST_F(StatusBarScenario, TheButtonsAnswerNoTextAndTheSatelliteButtonItsTwoProperties) {
  session_ = std::make_unique<E2e::E2eSession>();
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  // The listing holds one "<name> : <value>" line per property.
  const auto names = [&](const std::string& id) {
    const E2e::CommandResult all = Run("GetControlAllPropertyValues(\"" + id + "\")");
    std::set<std::string> found;
    std::istringstream lines(all.Ok() ? all.text : std::string());
    for (std::string line; std::getline(lines, line);)
      if (line.find(" : ") != std::string::npos) found.insert(line.substr(0, line.find(" : ")));
    return found;
  };
  const std::set<std::string> map = names("TopStatusBar:Map");
  ASSERT_TRUE(map.count("Type")) << "the button answers";
  for (const char* kind : {"DisplayAudio", "Battery", "GSM"})
    EXPECT_EQ(names(std::string("TopStatusBar:") + kind), map) << kind;
  EXPECT_EQ(map.count("Text"), 0u);
  std::set<std::string> gnss = names("TopStatusBar:GNSS");
  EXPECT_EQ(gnss.erase("SatelliteCount") + gnss.erase("ConnectionStatus"), 2u);
  EXPECT_EQ(gnss, map);
}

}  // namespace
