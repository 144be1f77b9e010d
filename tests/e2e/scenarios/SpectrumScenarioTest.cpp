// The environment analyzer end to end on the simulated board: Home's "Spectrum" tile opens the
// analyzer, "Start" counts the delay down, the receiver measures the GNSS signals and sweeps the
// IF spectrum, and the walk that follows photographs the analyzer and the spectrum analyzer
// once per recorded band (GPS L1, then GLN L1) into the spectrum screenshot folder; the analyzer
// is shown again with its table filled, and the spectrum files screen lists the stored test.
// A point survey set to analyse the spectrum "Once at End" opens the analyzer as it stops, the
// analysis runs by itself, and its walk of pictures ends on the action screen; with recording
// off there is no walk and the analyzer itself goes back there.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kAnalyzer = 97;
constexpr int kActionScreen = 2;
constexpr int kSpectrumFiles = 360;

class SpectrumScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  static bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return done();
  }
  // A point survey on the action screen with the analysis "Once at End": started, two epochs, then
  // stopped (the stop opens the analyzer). `before` is the card's picture count before the start.
  void SurveyUntilItsStop(const std::vector<std::string>& settings, std::size_t& before);
  // The pictures the program took under the device root (named after the receiver: its prefix
  // "E2E"), oldest first.
  std::vector<std::filesystem::path> SpectrumPictures() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The card is a link to its medium.
    for (auto it = std::filesystem::recursive_directory_iterator(
             session_->DeviceRoot(), std::filesystem::directory_options::follow_directory_symlink, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file() && it->path().extension() == ".png" &&
          it->path().filename().string().rfind("E2E_", 0) == 0)
        files.push_back(it->path());
    }
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
      return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
    });
    return files;
  }
  // Every picture whole: a PNG file ends with its IEND chunk once the program has closed it.
  bool Settled() const {
    static const std::string kPngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    const std::vector<std::filesystem::path> pictures = SpectrumPictures();
    return std::all_of(pictures.begin(), pictures.end(), [&](const std::filesystem::path& file) {
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      return bytes.size() >= kPngEnd.size() && bytes.compare(bytes.size() - kPngEnd.size(), kPngEnd.size(), kPngEnd) == 0;
    });
  }
  std::string Value(const std::string& control, const std::string& property) {
    const E2e::CommandResult value =
        session_->Run("GetControlPropertyValue(\"" + control + "\", \"" + property + "\")");
    return value.Ok() ? value.text : std::string();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

// Prepares the board's own settings file, which the program reads once the board has answered
// (the GNSS settings are the receiver's): the lines given, and of the things a run records only the
// kinds named, every other one off.
std::function<bool(const std::filesystem::path&)> BoardSettings(std::vector<std::string> lines,
                                                                std::set<std::string> recorded) {
  return [lines = std::move(lines), recorded = std::move(recorded)](const std::filesystem::path& root) {
    std::ofstream device(root / "Mounted Volume" / "YQ Data" / "Settings" / "SubDB" / "SIM00000001.ini",
                         std::ios::app);
    for (const std::string& line : lines) device << line << "\n";
    for (const char* kind : {"GPS_L1", "GLN_L1", "GPS_L2", "GPS_L5", "GLN_L2", "GLN_L3", "Satellites", "Polar_Plot",
                             "Action_Screen", "Cycle_Slips", "Spectrum_Data"})
      device << "Stng/Gnss/Spectrum/WhatToRecord/" << kind << (recorded.count(kind) ? "=on" : "=off") << "\n";
    return static_cast<bool>(device);
  };
}

void SpectrumScenario::SurveyUntilItsStop(const std::vector<std::string>& settings, std::size_t& before) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = settings;
  options.prepareRoot =
      BoardSettings({"Stng/Gnss/Duration/Delay=0", "Stng/Gnss/Spectrum/SpectrumPeriod=-2"}, {"GPS_L1"});
  // The run's pictures go to the card, which counts only where a medium is mounted.
  options.storageCard = true;
  session_ = std::make_unique<E2e::E2eSession>(options);
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kActionScreen) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->WaitForStartLive(60)) << "Start stays refused: " << Value("Map", "Coordinates Layer X");
  before = SpectrumPictures().size();
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  ASSERT_TRUE(WaitFor([&] { return Value("SurveyManaging - Stop", "IsVisible") == "True"; }, 30))
      << "the survey did not start";
  ASSERT_TRUE(WaitFor([&] { return std::atoi(Value("Epoch Number - Short", "EpochNumber").c_str()) >= 2; }, 60));
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
}

TEST_F(SpectrumScenario, StartCountsDownMeasuresAndPhotographsTheAnalyzerAndEachBand) {
  E2e::SessionOptions options;
  // The GNSS settings are the receiver's: they go into the board's own settings file, which the
  // program reads once the board has answered. The pictures of the walk go to the storage card.
  // The runs are stored as a test of the current map (Spectrum_Data).
  options.prepareRoot = BoardSettings({"Stng/Gnss/Duration/Delay=2"}, {"GPS_L1", "GLN_L1", "Spectrum_Data"});
  options.storageCard = true;
  session_ = std::make_unique<E2e::E2eSession>(options);
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  const E2e::CommandResult opened = session_->Tap("Spectrum");
  ASSERT_TRUE(opened.Ok()) << opened.text;
  ASSERT_EQ(session_->CurrentScreenId(), kAnalyzer) << session_->CurrentScreenObject();
  session_->Shot("97-e2e-idle");
  // The board must be there before the run: a run without it fails at its first step.
  ASSERT_TRUE(WaitFor([&] { return Value("TopStatusBar:GNSS", "ConnectionStatus") == "Connected"; }, 90))
      << Value("TopStatusBar:GNSS", "ConnectionStatus");
  const std::size_t before = SpectrumPictures().size();

  const E2e::CommandResult started = session_->Tap("Start");
  ASSERT_TRUE(started.Ok()) << started.text;
  session_->Shot("97-e2e-countdown");

  // Ten GNSS epochs and one sweep of the simulated spectrum, then the three pictures.
  ASSERT_TRUE(WaitFor([&] { return SpectrumPictures().size() >= before + 3; }, 150))
      << SpectrumPictures().size() << " pictures\n"
      << session_->Trace().substr(session_->Trace().size() > 6000 ? session_->Trace().size() - 6000 : 0);
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kAnalyzer; }, 20))
      << session_->CurrentScreenObject();
  // A picture's name is taken when it is shot and its file written afterwards, one after the
  // other: the order is that of the finished files.
  ASSERT_TRUE(WaitFor([&] { return Settled(); }, 20));
  const std::vector<std::filesystem::path> pictures = SpectrumPictures();
  ASSERT_EQ(pictures.size(), before + 3);
  const char* const expected[] = {"Spectrum_Analysis", "GPSL1", "GLNL1"};
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(pictures[before + i].filename().string().find(expected[i]), std::string::npos)
        << pictures[before + i];
  session_->Shot("97-e2e-results");
  EXPECT_NE(session_->Transcript().find("/par/spectr/n_aver"), std::string::npos) << "the board was asked to sweep";

  // The run was stored as a test of the current map ("<title>_<time>"): the files screen, which
  // no screen opens, lists it when switched to by its name.
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Spectrum Files\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSpectrumFiles) << session_->CurrentScreenObject();
  EXPECT_TRUE(WaitFor([&] { return Value("TablePanel", "Text").find("Spectrum_") != std::string::npos; }, 10))
      << Value("TablePanel", "Text");
  session_->Shot("360-e2e-list");

  // The same test in the map database, read with sqlite3: it names the board that measured and
  // holds the run's measurement, one row per channel, the swept GPS L1 with its AGC.
  std::string tests, channels;
  for (const auto& entry : std::filesystem::directory_iterator(session_->DataFolder() / "Maps")) {
    const std::filesystem::path database = entry.path() / "data.db";
    if (!std::filesystem::exists(database)) continue;
    const auto sql = [&](const std::string& statement) {
      return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' '" + statement + "' 2>&1");
    };
    tests += sql("SELECT Name || \"|\" || RCVName || \"|\" || RCVID FROM SpectrumTests");
    channels += sql(
        "SELECT d.SatSys || \"/\" || d.FrqBand || \"|\" || d.DataFlags || \"|\" || d.AGC_Meas FROM SpectrumTestMeasData d "
        "JOIN SpectrumTestMeas m ON m.ID = d.MeasID JOIN SpectrumTests t ON t.ID = m.TestID ORDER BY d.SatSys, d.FrqBand");
  }
  EXPECT_NE(tests.find("Spectrum_"), std::string::npos) << tests;
  EXPECT_EQ(tests.find("||"), std::string::npos) << "the receiver's identification is stored: " << tests;
  EXPECT_EQ(tests.find("|\n"), std::string::npos) << "the receiver's identification is stored: " << tests;
  EXPECT_NE(channels.find("1/1|"), std::string::npos) << channels;
  std::istringstream rows(channels);
  std::string gpsL1;
  for (std::string row; std::getline(rows, row);)
    if (row.rfind("1/1|", 0) == 0) gpsL1 = row;
  ASSERT_FALSE(gpsL1.empty()) << channels;
  const int flags = std::stoi(gpsL1.substr(4));
  EXPECT_TRUE(flags & 1) << "GPS L1 was swept, its AGC stored: " << channels;
}

TEST_F(SpectrumScenario, APointSurveyStoppedOnceAtEndRunsTheAnalysisAndReturnsToTheActionScreen) {
  std::size_t before = 0;
  SurveyUntilItsStop({"Stng/ActionScreen/SurveyManagingControlsVisibility=on"}, before);
  if (HasFatalFailure()) return;

  // The stop opens the analyzer, which begins its run without a tap on its "Start".
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kAnalyzer; }, 30)) << session_->CurrentScreenObject();
  session_->Shot("97-e2e-after-survey");
  ASSERT_TRUE(WaitFor([&] { return SpectrumPictures().size() >= before + 2; }, 150))
      << SpectrumPictures().size() - before << " pictures; the analyzer shows \"" << Value("Status", "Text") << "\"\n"
      << session_->Trace().substr(session_->Trace().size() > 6000 ? session_->Trace().size() - 6000 : 0);
  // The walk of the run's pictures ends where the survey was, not on the analyzer.
  EXPECT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kActionScreen; }, 30))
      << session_->CurrentScreenObject();
  ASSERT_TRUE(WaitFor([&] { return Settled(); }, 20));
}

// With recording off the run leaves no pictures, and no walk of pictures takes the surveyor back:
// the analyzer itself returns to the survey, once, rather than reloading into another run.
TEST_F(SpectrumScenario, ASurveysAnalysisWithoutRecordingAlsoReturnsToTheActionScreen) {
  std::size_t before = 0;
  SurveyUntilItsStop({"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Share/Spectrum/RecordInSDMemory=off"},
                     before);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kAnalyzer; }, 30)) << session_->CurrentScreenObject();
  // The run's sweep, then the way back.
  ASSERT_TRUE(WaitFor([&] { return session_->Transcript().find("/par/spectr/n_aver") != std::string::npos; }, 120))
      << "the analysis never swept";
  EXPECT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kActionScreen; }, 150))
      << "the analyzer shows \"" << Value("Status", "Text") << "\"\n"
      << session_->Trace().substr(session_->Trace().size() > 6000 ? session_->Trace().size() - 6000 : 0);
  EXPECT_EQ(SpectrumPictures().size(), before) << "recording is off";
}

}  // namespace
