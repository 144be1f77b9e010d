// The system area end to end, walked from Home: with the hidden service mode on, System shows
// "System Tools" and the walk reaches the managers and the main controller's switches, whose
// tap the settings file keeps; with it off, System offers no such entry. The total station is
// the instrument simulator on a pty that YQ reaches as its Bluetooth virtual serial port: its
// points, received on the total-station screen and saved, are counted in the map database.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kHome = 168;
constexpr int kSystem = 402;
constexpr int kSystemTools = 239;
constexpr int kManagers = 240;
constexpr int kTaskManagerOption = 406;
constexpr int kMainControllerOption = 186;
constexpr int kConnectionSetup = 67;
constexpr int kTotalStation = 411;
constexpr int kDisto = 176;
constexpr int kSetupConnections = 343;
constexpr int kTests = 409;
constexpr int kImageBenchmark = 169;
constexpr int kFontBenchmark = 93;
constexpr int kKeyboard = 174;
constexpr int kTestSounds = 242;
constexpr int kCommBoardPorts = 342;

namespace fs = std::filesystem;

// What the sqlite3 tool prints for the query; empty when it failed.
std::string Sql(const fs::path& database, const std::string& query) {
  return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' \"" + query + "\" 2>/dev/null");
}

// A file's whole content; empty when it cannot be read.
std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Polls what a simulator or the program writes as it comes, every 100 ms for at most the
// seconds; false when it never held.
bool PollFor(const std::function<bool()>& holds, int seconds) {
  for (int poll = 0; poll < seconds * 10; ++poll) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return holds();
}

// A folder of the test's own for the simulator's script, its go-ahead and transcript.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "yq-e2e-ts-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

class SystemToolsScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(bool extendedMode, E2e::SessionOptions options = {}) {
    if (extendedMode) options.settings.push_back("Stng/Temporary/System/ExtendedMode=on");
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    // The calibrations refuse to start before the board works; an optimised build walks there
    // long before the board has answered.
    ASSERT_TRUE(session_->WaitForBoard(60000)) << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  // The first control of the screen without a name of its own ("Control " + number) whose text is
  // the given one; empty when there is none.
  std::string UnnamedWithText(const std::string& text) {
    std::istringstream ids(session_->Run("GetControlsIds()").text);
    for (std::string id; std::getline(ids, id);) {
      if (!id.empty() && id.back() == '\r') id.pop_back();
      if (id.rfind("Control ", 0) == 0 && session_->Value(id, "Text") == text) return id;
    }
    return std::string();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SystemToolsScenario, TheServiceModeOpensTheToolsDownToTheMainControllerSwitches) {
  StartSession(true);
  Tap("System", kSystem);
  session_->Shot("402-e2e-extended");
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Task Manager", kTaskManagerOption);
  Tap("Main Controller Options", kMainControllerOption);
  session_->Shot("186-e2e");
}

TEST_F(SystemToolsScenario, WithoutTheServiceModeSystemHasNoToolsEntry) {
  StartSession(false);
  Tap("System", kSystem);
  EXPECT_FALSE(session_->Tap("System Tools").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kSystem);
  // The details are the board's own: the screen asks the simulated board for its identity.
  Tap("Receiver Details", 231);
  EXPECT_TRUE(session_->WaitForTranscript("/par/rcv/id", 20000)) << session_->Transcript().substr(0, 4000);
}

TEST_F(SystemToolsScenario, TheLogManagerLogsUhfInTheDeviceRootWithoutACard) {
  // The slot without a card: its folder stays, an empty mount point, which is no card.
  E2e::SessionOptions options;
  options.prepareRoot = [](const fs::path& root) { return fs::create_directories(root / "Storage Card"); };
  StartSession(true, std::move(options));
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Log Manager", 183);
  session_->Shot("183-e2e");
  // No card in the slot: checking the box (it starts checked, as every category of the default
  // logger) asks for the card's root, which the trace shows empty, so the log runs in the device's
  // root, not in the empty mount point, and the box stays checked.
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  const std::size_t before = session_->Trace().size();
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  const auto logsIn = [](const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      count += entry.path().filename().string().rfind("UhfOut_", 0) == 0 ? 1 : 0;
    return count;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (logsIn(session_->DeviceRoot()) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(logsIn(session_->DeviceRoot()), 1);
  EXPECT_EQ(logsIn(session_->DeviceRoot() / "Storage Card"), 0);
  EXPECT_TRUE(session_->WaitForValue("UhfOutStream", "Value", [](const std::string& v) { return v == "1"; }, 10));
  const std::string trace = session_->Trace().substr(before);
  EXPECT_NE(trace.find("GetSDCardRootDir:"), std::string::npos) << trace.substr(0, 2000);
  EXPECT_EQ(trace.find("UHF log"), std::string::npos) << "the logger reports nothing of its own";
  session_->Shot("183-e2e-uhf-device-root");
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  EXPECT_TRUE(session_->WaitForValue("UhfOutStream", "Value", [](const std::string& v) { return v == "0"; }, 10));
}

TEST_F(SystemToolsScenario, TheConnectionScreensAreReachedFromSystem) {
  StartSession(true);
  const struct {
    const char* entry;
    int id;
  } screens[] = {{"Receiver Connection", 230},        {"Radio Connection", 229},         {"NetServer Connection", 211},
                 {"Leica Disto D8 Connection", 176}, {"Total Station Connection", 411}};
  for (const auto& screen : screens) {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    Tap("System", kSystem);
    Tap("Connection Setup", 67);
    Tap(screen.entry, screen.id);
    session_->Shot(std::to_string(screen.id) + "-e2e");
  }
}

TEST_F(SystemToolsScenario, AHundredPointsFromTheTotalStationAreSavedIntoTheReceiveLayer) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path go = scratch.Path() / "go";
  const fs::path script = scratch.Path() / "script.txt";
  // The points go out only once the screen receives; the pty then stays until the session ends.
  std::ofstream(script) << "wait-file " << go.string() << " 120000\npoints 100 7\nend\n";
  E2e::SessionOptions options;
  options.peripheral = {E2E_TOTAL_STATION_SIM, "--script", script.string(), "--transcript",
                        (scratch.Path() / "transcript.txt").string(), "--hold", "600000"};
  options.peripheralPort = "COM7";
  for (auto* section : {&options.settings, &options.commonSettings})
    section->push_back("Stng/Connection/GnssBoard/Remote/Virtual_Serial/PortIndex=7");
  // A current map whose first layer takes the points.
  options.prepareRoot = [](const fs::path& root) {
    return E2e::E2eSession::RunTool(root, "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() +
                                              "' add-point Site P0 47.5 15.2 100") == 0;
  };
  StartSession(true, std::move(options));
  const fs::path map = session_->DataFolder() / "Maps" / "Site" / "data.db";
  ASSERT_EQ(Sql(map, "SELECT count(*) FROM GeometryObjects;"), "1\n");
  // The map key loads the current map, as a user's first look at it does.
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());

  const auto openTotalStation = [this] {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    Tap("System", kSystem);
    Tap("Connection Setup", kConnectionSetup);
    Tap("Total Station Connection", kTotalStation);
  };
  openTotalStation();
  // Choosing Bluetooth opens the link's own screen; back on 411 the link is ready.
  ASSERT_TRUE(session_->Tap("Bluetooth").Ok());
  openTotalStation();
  // The receive button has no name of its own: it is found by what it reads.
  const std::string receive = UnnamedWithText("Receive data");
  ASSERT_FALSE(receive.empty()) << session_->Run("GetControlsIds()").text;
  Tap(receive, kTotalStation);
  // The caption follows the run's notice once its worker has begun.
  ASSERT_TRUE(session_->WaitForValue(receive, "Text", [](const std::string& v) { return v == "Stop data receiving"; }, 60))
      << "the screen receives";
  session_->Shot("411-e2e-receiving");
  std::ofstream(go).put('1');

  // The end marker ends the run: the button reads "Receive data" again.
  ASSERT_TRUE(session_->WaitForValue(receive, "Text", [](const std::string& v) { return v == "Receive data"; }, 60))
      << session_->PeripheralOutput();
  session_->Shot("411-e2e-with-points");
  Tap("Save", kTotalStation);
  EXPECT_EQ(Sql(map, "SELECT count(*) FROM GeometryObjects WHERE Name LIKE 'S7-%';"), "100\n");
}

// The communication board is the board simulator on a pty mapped as "COM9"; the settings name
// another port until the page's index is changed: "Reconnect" then opens the board there and
// the board answers at its own rate.
TEST_F(SystemToolsScenario, ReconnectOpensTheCommunicationBoardAtTheNewIndex) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path transcript = scratch.Path() / "transcript.txt";
  E2e::SessionOptions options;
  options.peripheral = {E2E_COMBOARD_SIM, "--transcript", transcript.string()};
  options.peripheralPort = "COM9";
  for (auto* section : {&options.settings, &options.commonSettings})
    for (const char* line : {"Stng/Connection/CommBoard/PortPrefix=COM", "Stng/Connection/CommBoard/PortIndex=8",
                             "Stng/Connection/CommBoard/Baudrate=115200"})
      section->push_back(line);
  StartSession(true, std::move(options));
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Setup Connections", kSetupConnections);
  Tap("Comm Board Connection", kCommBoardPorts);
  const E2e::CommandResult entered = session_->EnterString("Port Index", "9");
  ASSERT_TRUE(entered.Ok()) << entered.text;
  ASSERT_EQ(session_->CurrentScreenId(), kCommBoardPorts);
  const std::size_t before = ReadWhole(transcript).size();
  Tap("Reconnect", kCommBoardPorts);
  session_->Shot("342-e2e-reconnected");
  // Re-opened, the line is set again; the board answers at the rate it runs at.
  std::string after;
  EXPECT_TRUE(PollFor(
      [&] {
        after = ReadWhole(transcript).substr(before);
        return after.find("-- board line 600 baud") != std::string::npos && after.find("TX board") != std::string::npos;
      },
      15))
      << ReadWhole(transcript) << "\n" << session_->Trace().substr(0, 4000);
}

// "Dump Threads Statistics" adds the thread report of the running program to the report file
// in the program's folder: the reason heads it and every thread that ran has its last activity.
// The data folder gets no report of its own.
TEST_F(SystemToolsScenario, TheThreadDumpIsWrittenToTheProgramFolder) {
  StartSession(true);
  const fs::path report = session_->ProgramFolder() / "kp4_dump.txt";
  const fs::path dataFolderReport = session_->DataFolder() / "kp4_dump.txt";
  const std::size_t dataFolderBefore = ReadWhole(dataFolderReport).size();
  // Other runs of the program add to the same file: only what follows this start counts.
  const std::size_t before = ReadWhole(report).size();
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Tests", kTests);
  Tap("Dump Threads Statistics", kTests);
  std::string dump;
  PollFor(
      [&] {
        const std::string whole = ReadWhole(report);
        dump = whole.size() > before ? whole.substr(before) : std::string();
        return dump.find("Manual Dump") != std::string::npos;
      },
      10);
  EXPECT_NE(dump.find("Manual Dump"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Thread Last Activity"), std::string::npos) << dump;
  // The GUI thread, which asked for the dump, is the program's main thread.
  EXPECT_NE(dump.find("|Main("), std::string::npos) << dump;
  EXPECT_NE(dump.find("Starting Main("), std::string::npos) << dump;
  EXPECT_EQ(ReadWhole(dataFolderReport).size(), dataFolderBefore) << "the data folder was written";
}

// "Bluetooth Test" of the tests' menu and "System Alerts" of the managers switch to 266 and 401,
// for which no screen is registered: the switch is refused and the menu stays.
TEST_F(SystemToolsScenario, BluetoothTestAndSystemAlertsLeaveTheirMenusStanding) {
  StartSession(true);
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Tests", kTests);
  ASSERT_NO_FATAL_FAILURE(Tap("Bluetooth Test", kTests));
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("System Alerts", kManagers);
}

// The image benchmark's page range is edited on the keyboard from its "First" and "Last" buttons
// (found by their captions, "First : 0" on a fresh model).
TEST_F(SystemToolsScenario, TheImageBenchmarksFirstPageOpensTheKeyboard) {
  StartSession(true);
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Tests", kTests);
  Tap("Image Rendering Benchmark", kImageBenchmark);
  Tap("First : 0", kKeyboard);
  session_->Shot("169-e2e-first-page-keyboard");
}

// The font benchmark's buttons carry the builder's ids (the values' captions, none of its own for
// the start/stop button), and the peer names the screen by its class alone.
TEST_F(SystemToolsScenario, TheFontBenchmarkIsNamedByItsClassAndItsButtonsByTheirCaptions) {
  StartSession(true);
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Tests", kTests);
  Tap("Font Rendering Benchmark", kFontBenchmark);
  const std::string screen = session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value(screen, "Type"), "class FontRenderingBenchmarkScreen");
  for (const char* id : {"StartStop", "First", "Last", "Length"}) EXPECT_TRUE(session_->Value(id, "Text").empty()) << id;
  const std::string start = UnnamedWithText("Start");
  ASSERT_FALSE(start.empty()) << session_->Run("GetControlsIds()").text;
  Tap(start, kFontBenchmark);
  EXPECT_TRUE(session_->WaitForValue(start, "Text", [](const std::string& v) { return v == "Stop"; }, 30));
  Tap(start, kFontBenchmark);
  Tap("Length : 50", kKeyboard);
}

// "Test Sounds" plays the first of its files, chosen as the list comes up, through the device's
// audio: the press is logged and the audio device is handed the file of the program's folder.
TEST_F(SystemToolsScenario, TestSoundsPlaysTheChosenFileOfTheProgramsSounds) {
  StartSession(true);
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Test Sounds", kTestSounds);
  // The rows are read once the screen has been drawn, behind their wait message, which takes
  // the taps meanwhile: a tap before that plays nothing.
  const std::string played = "WQAudio::PlaySnd( tstring soundFileName )=";
  bool pressed = false;
  for (int attempt = 0; attempt < 10 && !pressed; ++attempt) {
    Tap("Play", kTestSounds);
    pressed = session_->WaitForTrace("Sounds/test_music_1.wav", 2000);
  }
  ASSERT_TRUE(pressed) << session_->TraceTail();
  session_->Shot("242-e2e-playing");
  const std::string trace = session_->Trace();
  EXPECT_NE(trace.find("if (pressed == m_pButtomPlaySound->GetButton())"), std::string::npos);
  // The trace line of that play (the board's connection sound came before it).
  const std::size_t file = trace.find("Sounds/test_music_1.wav");
  const std::size_t begin = trace.rfind('\n', file) + 1;
  const std::string line = trace.substr(begin, trace.find('\n', file) - begin);
  const std::size_t at = line.find(played);
  ASSERT_NE(at, std::string::npos) << line;
  EXPECT_EQ(fs::path(line.substr(at + played.size())),
            session_->ProgramFolder() / "Sounds" / "test_music_1.wav")
      << line;
  Tap("Stop", kTestSounds);
}

// The UHF-to-GNSS data logger gets the radio modem simulator's air bytes as they are: the
// simulator is the internal modem's line ("SER7", its port settings' default); once the log runs
// the test lets it send.
TEST_F(SystemToolsScenario, TheUhfLogHoldsTheModemsBytesExactly) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path go = scratch.Path() / "go";
  const fs::path air = scratch.Path() / "air.bin";
  const fs::path goAgain = scratch.Path() / "go-again";
  const fs::path airAgain = scratch.Path() / "air-again.bin";
  std::string sent;
  for (int round = 0; round < 16; ++round)
    for (int byte = 0; byte < 256; ++byte) sent += static_cast<char>(byte);
  std::ofstream(air, std::ios::binary) << sent;
  // The second batch goes out once the log is stopped: none of it may reach the file.
  std::ofstream(airAgain, std::ios::binary) << std::string(1024, 'Z');
  E2e::SessionOptions options;
  options.peripheral = {E2E_UHF_MODEM_SIM, "--dialect",   "plain",          "--air", air.string(), "--air-after",
                        go.string(),       "--air",       airAgain.string(), "--air-after", goAgain.string()};
  options.peripheralPort = "SER7";
  // A card in the slot: the log goes to its root.
  options.storageCard = true;
  StartSession(true, std::move(options));
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Log Manager", 183);
  // Checked as every category of the default logger: off, then on again starts the log.
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  const std::regex name("^UhfOut_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.log$");
  fs::path log;
  // The card is a link to its medium.
  for (const auto& entry :
       fs::recursive_directory_iterator(session_->DeviceRoot(), fs::directory_options::follow_directory_symlink))
    if (entry.path().filename().string().rfind("UhfOut_", 0) == 0) log = entry.path();
  ASSERT_FALSE(log.empty()) << session_->Trace().substr(0, 4000);
  EXPECT_TRUE(std::regex_match(log.filename().string(), name)) << log;
  std::ofstream(go).put('1');

  // The program writes each chunk as it comes; the test waits for the whole.
  std::string logged;
  PollFor(
      [&] {
        logged = ReadWhole(log);
        return logged.size() >= sent.size();
      },
      30);
  ASSERT_TRUE(session_->Tap("UhfOutStream").Ok());
  session_->Shot("183-e2e-uhf-logged");
  EXPECT_EQ(logged.size(), sent.size());
  EXPECT_TRUE(logged == sent) << "the log differs from the modem's bytes";

  // Unchecked: the box is read after the click's handling, which stopped the log and removed its
  // route, so the modem's next bytes cannot reach the file.
  ASSERT_TRUE(session_->WaitForValue("UhfOutStream", "Value", [](const std::string& value) { return value == "0"; }, 30));
  std::ofstream(goAgain).put('1');
  ASSERT_TRUE(PollFor([this] { return session_->PeripheralOutput().find("air: 1024 bytes") != std::string::npos; }, 10))
      << session_->PeripheralOutput();
  EXPECT_EQ(fs::file_size(log), sent.size()) << "the stopped log grew";
}

// A category's box on the Log Manager lets that category's lines into the trace file or keeps them
// out. The remote-control host logs every command it processes under "Automation", so the walk's
// own commands are the lines looked for. A command that reads the box switched ran after the
// switch, so its line and every later one follow the new state.
TEST_F(SystemToolsScenario, TheAutomationBoxSwitchesTheHostsLinesInTheTraceFile) {
  StartSession(true);
  Tap("System", kSystem);
  Tap("System Tools", kSystemTools);
  Tap("Managers", kManagers);
  Tap("Log Manager", 183);
  const auto reads = [](const char* wanted) { return [wanted](const std::string& v) { return v == wanted; }; };
  // Checked, as every category of a session (its settings ask for the debug logging).
  ASSERT_EQ(session_->Value("Automation", "Value"), "1");
  ASSERT_TRUE(session_->Tap("Automation").Ok());
  ASSERT_TRUE(session_->WaitForValue("Automation", "Value", reads("0"), 10));
  const std::size_t unchecked = session_->Trace().size();
  EXPECT_EQ(session_->Value("Output To Port", "IsVisible"), "True");
  ASSERT_TRUE(session_->Tap("Automation").Ok());
  ASSERT_TRUE(session_->WaitForValue("Automation", "Value", reads("1"), 10));
  EXPECT_EQ(session_->Value("Output To File", "IsVisible"), "True");
  EXPECT_TRUE(session_->WaitForTrace("Processing command: GetControlPropertyValue(\"Output To File\"", 5000));
  const std::string after = session_->Trace().substr(unchecked);
  EXPECT_EQ(after.find("GetControlPropertyValue(\"Output To Port\""), std::string::npos) << after.substr(0, 4000);
  EXPECT_EQ(after.find("ExecuteControlMethod(\"Automation\""), std::string::npos) << after.substr(0, 4000);
  EXPECT_NE(after.find("GetControlPropertyValue(\"Output To File\""), std::string::npos) << after.substr(0, 4000);
}

// The laser meter is the instrument simulator on the pty YQ reaches as its Bluetooth virtual
// serial port, as the total station above; its reading shows in the distance label, which the
// remote-control host reaches by its automation name.
// The screen is opened twice: the second time the first screen's run may still be getting its
// port, and the reading must reach the new screen all the same.
TEST_F(SystemToolsScenario, TheLaserMetersReadingShowsInTheDistanceLabel) {
  // Built beside the total-station simulator.
  const fs::path meter = E2E_LASER_METER_SIM;
  ASSERT_TRUE(fs::exists(meter)) << meter << " (build laser-meter-sim)";
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path go = scratch.Path() / "go";
  const fs::path script = scratch.Path() / "script.txt";
  std::ofstream(script) << "wait-file " << go.string() << " 120000\nreading 12345\n";
  E2e::SessionOptions options;
  options.peripheral = {meter.string(), "--script", script.string(), "--transcript",
                        (scratch.Path() / "transcript.txt").string(), "--hold", "600000"};
  options.peripheralPort = "COM7";
  for (auto* section : {&options.settings, &options.commonSettings})
    section->push_back("Stng/Connection/GnssBoard/Remote/Virtual_Serial/PortIndex=7");
  StartSession(true, std::move(options));

  const auto openDisto = [this] {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    Tap("System", kSystem);
    Tap("Connection Setup", kConnectionSetup);
    Tap("Leica Disto D8 Connection", kDisto);
  };
  openDisto();
  ASSERT_TRUE(session_->Tap("Bluetooth").Ok());
  openDisto();
  ASSERT_EQ(session_->Value("DistanceLabel", "IsVisible"), "True") << "the named label is listed";
  // The worker's start asks for a refresh too: no reading yet is no distance, not 0 mm.
  EXPECT_EQ(session_->Value("DistanceLabel", "Text"), "") << "no reading yet";
  Tap("Get Distance", kDisto);
  std::ofstream(go).put('1');
  EXPECT_TRUE(session_->WaitForValue("DistanceLabel", "Text",
                                     [](const std::string& v) { return v == "Distance: 12345 mm"; }, 30))
      << session_->Value("DistanceLabel", "Text") << "\n" << session_->PeripheralOutput();
  session_->Shot("176-e2e-distance");
}

}  // namespace

TEST_F(SystemToolsScenario, ACompassCalibrationLeftMidRunSwitchesTheBoardBackOff) {
  StartSession(false);
  Tap("System", kSystem);
  Tap("Calibrate Compass", 286);
  session_->Shot("286-e2e-idle");
  // The Start/Cancel button and the guide's display are built without captions of their own.
  const std::string startCancel = UnnamedWithText("Start");
  const std::string display = UnnamedWithText("0");
  ASSERT_FALSE(startCancel.empty()) << session_->Run("GetControlsIds()").text;
  ASSERT_FALSE(display.empty()) << session_->Run("GetControlsIds()").text;
  Tap(startCancel, 286);
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/dev/compass/calibr,on", 10000))
      << session_->Transcript().substr(0, 4000);
  // The guide counts 30 degrees a second; a busy machine may read the count past its first step.
  EXPECT_TRUE(session_->WaitForValue(display, "Text",
                                     [](const std::string& v) {
                                       return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos &&
                                              std::stoi(v) >= 30 && std::stoi(v) % 30 == 0;
                                     },
                                     30))
      << session_->Value(display, "Text");
  EXPECT_EQ(session_->Value(startCancel, "Text"), "Cancel");
  session_->Shot("286-e2e-running");
  EXPECT_EQ(session_->Transcript().find("set,/par/dev/compass/calibr,off"), std::string::npos);
  // Back long before the 24 s run ends: the board is not left calibrating.
  Tap("BottomStatusBar:Minus", kSystem);
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/dev/compass/calibr,off", 10000)) << [this] {
    std::string lines;
    std::istringstream transcript(session_->Transcript());
    for (std::string line; std::getline(transcript, line);)
      if (line.find("calibr") != std::string::npos) lines += line + "\n";
    return lines + session_->Trace().substr(session_->Trace().size() > 6000 ? session_->Trace().size() - 6000 : 0);
  }();
}

TEST_F(SystemToolsScenario, TheCycleSlipTileStepsToTheGpsL2Statistics) {
  StartSession(false);
  Tap("Cycle-Slip", 66);
  const std::string screen = session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value(screen, "Caption"), "CS_GPSGLN_L1");
  for (int step = 0; step < 3; ++step) Tap("BottomStatusBar:Plus", 66);
  EXPECT_EQ(session_->Value(screen, "Caption"), "CS_GPS_L2");
  EXPECT_EQ(session_->Value(screen, "Mode"), "GPS L2");
  session_->Shot("66-e2e-gps-l2");
}
