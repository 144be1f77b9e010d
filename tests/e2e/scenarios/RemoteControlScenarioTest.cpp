// The program driven through its remote-control host as the automation service drives it: the
// command list, keys and screens, a control's properties, a screenshot, the factory reset, the
// receiver parameters against the board's transcript, the map list, and a frame too long to be
// one, which ends the session while YQ runs on and dials again.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "E2eSession/E2eSession.h"
#include "kelvo/protobuf/common_types.pb.h"
#include "kelvo/protobuf/gis_types.pb.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return lines;
    at = end + 2;
  }
}

class RemoteControlScenario : public ::testing::Test {
 protected:
  void StartSession(E2e::SessionOptions options = {}) {
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_EQ(session_->Link()->DeviceName(), "E2E-RX");
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(RemoteControlScenario, CommandListKeysScreensControlsAndAScreenshot) {
  StartSession();
  const E2e::CommandResult list = Run("?");
  ASSERT_TRUE(list.Ok()) << list.text;
  const std::vector<std::string> lines = Lines(list.text);
  ASSERT_EQ(lines.size(), 14u) << list.text;
  EXPECT_EQ(lines.front(), "? - displays this commands list");
  EXPECT_EQ(lines.back(), "TakeScreenshot - receive screen image");
  EXPECT_EQ(list.text.find("GetGisMaps"), std::string::npos) << "not listed";

  const E2e::CommandResult unknown = Run("Help");
  EXPECT_TRUE(unknown.answered);
  EXPECT_EQ(unknown.text, "Unknown command");
  EXPECT_EQ(unknown.errorCode, 1);

  EXPECT_TRUE(Run("PressHardwareKey(home)").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), 168);

  EXPECT_TRUE(Run("SwitchToScreen(Home)").Ok());
  const E2e::CommandResult lowerCase = Run("sts(home)");
  EXPECT_EQ(lowerCase.text, "Can't find screen");
  EXPECT_EQ(lowerCase.errorCode, 1);

  // Every object of Home reports the automation base's properties; the screen adds its own.
  const E2e::CommandResult ids = Run("GetControlsIds");
  ASSERT_TRUE(ids.Ok()) << ids.text;
  const std::string screen = session_->CurrentScreenObject();
  ASSERT_FALSE(screen.empty()) << ids.text;
  std::string control;
  for (const std::string& id : Lines(ids.text))
    if (id != screen && control.empty()) control = id;
  ASSERT_FALSE(control.empty()) << "Home shows no control: " << ids.text;
  const E2e::CommandResult properties = Run("GetControlProperties(\"" + control + "\")");
  ASSERT_TRUE(properties.Ok()) << properties.text;
  for (const char* name : {"BoundingRectAbs", "IsActive", "IsVisible", "Type"})
    EXPECT_NE(properties.text.find(name), std::string::npos) << name << " in " << properties.text;
  const E2e::CommandResult screenProperties = Run("GetControlProperties(\"" + screen + "\")");
  EXPECT_EQ(screenProperties.text, "BoundingRectAbs\r\nId\r\nIsActive\r\nIsVisible\r\nTitle\r\nType");
  EXPECT_EQ(Run("GetControlProperties(\"No such control\")").text, "Can't find control");

  const std::string png = session_->Shot("e2e-home");
  unsigned width = 0, height = 0;
  ASSERT_TRUE(E2e::PngSize(png, width, height)) << "TakeScreenshot gave no PNG";
  EXPECT_EQ(width, 800u);
  EXPECT_EQ(height, 480u);
  EXPECT_TRUE(session_->ProgramRunning());
}

// With the screens sliding in, the answer to a switch comes once the new screen is the active one:
// the action key sent right after it presses the CoGo menu's first tile, "Direct".
TEST_F(RemoteControlScenario, AKeySentRightAfterASlidingSwitchReachesTheNewScreen) {
  E2e::SessionOptions options;
  options.commonSettings = {"Stng/Common/DisplayAudio/ScreenAnimation=on"};
  StartSession(options);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 168);
    ASSERT_TRUE(Run("SwitchToScreen(\"CoGo\")").Ok());
    ASSERT_TRUE(Run("PressHardwareKey(ACTION)").Ok());
    EXPECT_EQ(session_->CurrentScreenId(), 40) << "round " << round << ": " << session_->CurrentScreenObject();
  }
}

TEST_F(RemoteControlScenario, ReceiverParametersReachTheBoardAndMapsAreListed) {
  E2e::SessionOptions options;
  // A map made by the map tool over the device root before the program starts.
  options.prepareRoot = [](const std::filesystem::path& root) {
    const std::string data = (root / "Mounted Volume" / "YQ Data").string();
    return E2e::E2eSession::RunTool(root, "maps --data '" + data + "' add-point E2E-Map P1 52.1 15.2 100") == 0;
  };
  StartSession(options);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  const E2e::CommandResult before = Run("KordaPrintParameter(\"/par/spectr/n_aver\")");
  EXPECT_TRUE(before.Ok()) << before.text;
  EXPECT_EQ(before.text, "16");
  EXPECT_TRUE(Run("KordaSetParameter(\"/par/spectr/n_aver\", \"8\")").Ok());
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/spectr/n_aver,8", 10000)) << session_->Transcript().substr(0, 3000);
  EXPECT_EQ(Run("KordaPrintParameter(\"/par/spectr/n_aver\")").text, "8");
  // A value is passed on as written, "%" included ...
  Run("KordaSetParameter(\"/par/spectr/n_aver\", \"8%1\")");
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/spectr/n_aver,8%1", 10000)) << session_->Transcript().substr(0, 3000);
  // ... and so is a ";" inside braces, where the board does not end a command ...
  Run("KordaSetParameter(\"/par/spectr/n_aver\", \"{8;1}\")");
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/spectr/n_aver,{8;1}", 10000)) << session_->Transcript().substr(0, 3000);
  // ... but one holding a line end or a ";" that ends a command, either of which would reach the
  // board as a command of its own, is refused and nothing is sent.
  const E2e::CommandResult refused = Run("KordaSetParameter(\"/par/spectr/n_aver\", \"8\nprint,/par/e2e/never\")");
  EXPECT_EQ(refused.text, "Invalid parameters");
  EXPECT_EQ(Run("KordaPrintParameter(\"/par/spectr/n_aver\r\")").text, "Invalid parameters");
  EXPECT_EQ(Run("KordaSetParameter(\"/par/spectr/n_aver\", \"8;print,/par/e2e/never\")").text, "Invalid parameters");
  EXPECT_EQ(Run("KordaPrintParameter(\"/par/spectr/n_aver;print,/par/e2e/never\")").text, "Invalid parameters");
  // Only what the board heard counts: its own binary output may hold the same bytes by chance.
  std::istringstream transcript(session_->Transcript());
  for (std::string line; std::getline(transcript, line);)
    EXPECT_FALSE(line.find(" RX ") != std::string::npos && line.find("/par/e2e/never") != std::string::npos) << line;

  // The map is in the program's list, through the test service's call and the command.
  kelvo::protobuf::yq::YqMaps maps;
  ASSERT_TRUE(session_->Link()->Call("GetMaps", kelvo::protobuf::VoidType(), maps));
  const kelvo::protobuf::gis::Map* listed = nullptr;
  for (const auto& map : maps.maps())
    if (map.name() == "E2E-Map") listed = &map;
  ASSERT_NE(listed, nullptr) << maps.DebugString();
  // The identifier arrives in a GUID's layout: printed back, it is the map's own, byte for byte
  // as the database keeps it.
  std::string stored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           session_->DeviceRoot() / "Mounted Volume" / "YQ Data" / "Maps")) {
    if (entry.path().filename() != "data.db") continue;
    stored += E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + entry.path().string() +
                                             "' \"SELECT hex(ID) FROM Maps WHERE Name = 'E2E-Map'\" 2>&1");
  }
  ASSERT_GE(stored.size(), 32u) << stored;
  const kelvo::protobuf::Guid& guid = listed->uuid();
  ASSERT_EQ(guid.d().size(), 8u);
  char printed[33];
  std::snprintf(printed, sizeof printed, "%08X%04X%04X", static_cast<unsigned>(guid.a()),
                static_cast<unsigned>(guid.b()), static_cast<unsigned>(guid.c()));
  std::string sent(printed);
  for (unsigned char byte : guid.d()) {
    std::snprintf(printed, sizeof printed, "%02X", byte);
    sent += printed;
  }
  EXPECT_EQ(sent, stored.substr(0, 32)) << listed->DebugString();
  EXPECT_EQ(guid.a() < 0, std::stoul(stored.substr(0, 1), nullptr, 16) >= 8) << "Data1 is signed";

}

TEST_F(RemoteControlScenario, FactoryResetKeepsTheAutomationLinkAndResetsTheRest) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Common/DisplayAudio/AudioVolume=40"};
  StartSession(options);
  ASSERT_EQ(session_->Ini("Stng/Common/DisplayAudio/AudioVolume"), "40");
  const E2e::CommandResult reset = Run("ResetToFactorySettings");
  ASSERT_TRUE(reset.Ok()) << reset.text;
  EXPECT_EQ(reset.text, "Ok");
  EXPECT_EQ(session_->Ini("Stng/RemoteControl/Server/NetServerConnectionType"), "Internet");
  EXPECT_EQ(session_->Ini("Stng/RemoteControl/Server/TCP/Port"), std::to_string(session_->ServicePort()));
  EXPECT_EQ(session_->Ini("Stng/Gnss/ReceiverName"), "E2E-RX");
  const std::optional<std::string> volume = session_->Ini("Stng/Common/DisplayAudio/AudioVolume");
  EXPECT_TRUE(!volume || *volume == "100") << *volume;
  // The link goes on.
  EXPECT_TRUE(Run("?").Ok());
}

TEST_F(RemoteControlScenario, AnOversizedFrameEndsTheSessionYqRunsOnAndDialsAgain) {
  StartSession();
  ASSERT_TRUE(Run("?").Ok());
  // A length of 2 MiB is more than any frame may be: the device ends the connection before it
  // reads the body.
  ASSERT_TRUE(session_->Link()->SendRaw(E2e::LengthPrefix(2u << 20) + std::string(64, 'x')));
  EXPECT_TRUE(session_->Link()->WaitClosed());
  EXPECT_TRUE(session_->ProgramRunning());
  std::string error;
  ASSERT_TRUE(session_->AwaitReconnect(error)) << error;
  EXPECT_EQ(session_->Link()->DeviceName(), "E2E-RX");
  EXPECT_TRUE(Run("?").Ok());
  EXPECT_TRUE(E2e::ListeningTcpPorts(session_->ProgramPid()).empty()) << "the device never listens";
}

// The same link from an independent client: Python's protobuf runtime over the generated
// modules plays the service.
TEST_F(RemoteControlScenario, APythonClientListsTheCommandsAndTakesAScreenshot) {
  const std::string command = std::string("PYTHONPATH='") + E2E_PYTHON_PATH + "' /usr/bin/python3 '" +
                              E2E_PYTHON_CLIENT + "' E2E-RX 2>&1";
  FILE* client = ::popen(command.c_str(), "r");
  ASSERT_NE(client, nullptr);
  char line[512] = {};
  int port = 0;
  if (std::fgets(line, sizeof line, client)) std::sscanf(line, "PORT %d", &port);
  if (port <= 0) ::pclose(client);
  ASSERT_GT(port, 0) << "the Python client did not start: " << line;
  E2e::SessionOptions options;
  options.servicePort = port;
  session_ = std::make_unique<E2e::E2eSession>(options);
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error;
  std::string rest;
  while (std::fgets(line, sizeof line, client)) rest += line;
  const int status = ::pclose(client);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rest;
  EXPECT_NE(rest.find("OK"), std::string::npos) << rest;
}

}  // namespace
