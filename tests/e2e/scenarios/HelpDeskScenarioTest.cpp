// A help-desk message end to end: YQ on the simulated board talks to the help-desk service
// simulator, started by the test on loopback (YQ_HELPDESK_ENDPOINT). From Home through Support to
// "Communicate Technical Issues", New, "hello" on the keyboard, OK and "No" to the attachment
// question: the service receives one CreateMessage with that text and no attachments, and the
// conversation lists the message. The calendar marks a map made today and opens it on the map
// screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <sstream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "SpawnedPeer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kHome = 168;
constexpr int kSupport = 379;
constexpr int kConversation = 384;
constexpr int kKeyboard = 174;
constexpr int kCalendar = 19;
constexpr int kMapScreen = 203;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (line.rfind(start, 0) == 0) found.push_back(line);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return found;
}

class HelpDeskScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("yq-e2e-helpdesk-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
    const int port = HelpDeskTest::SpawnAndReadPort({E2E_HELPDESK_SERVICE_SIM, "--log", Log().string()}, service_);
    ASSERT_NE(port, 0);
    ::setenv("YQ_HELPDESK_ENDPOINT", ("http://127.0.0.1:" + std::to_string(port) + "/cgi-bin/wqgnss/cgi").c_str(), 1);
    port_ = port;
  }
  // YQ on the board with the help-desk service at the simulator; the Internet probe dials the
  // simulator too, so the device counts the Internet as reachable once it has checked.
  void StartSession(E2e::SessionOptions options = {}) {
    options.settings.push_back("Stng/Support/UpdateFirmware/ProbeAddress=127.0.0.1:" + std::to_string(port_));
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    // The host may dial while the program is still starting; keys wait for its loop.
    ASSERT_TRUE(session_->WaitForTrace("Starting application...", 90000)) << TrailOfTrace();
  }
  void TearDown() override {
    if (session_) session_->Stop();
    session_.reset();
    ::unsetenv("YQ_HELPDESK_ENDPOINT");
    HelpDeskTest::KillSpawned(service_);
    std::error_code ignored;
    fs::remove_all(work_, ignored);
  }
  fs::path Log() const { return work_ / "requests.log"; }
  // Waits (bounded) until the service's log holds a line starting with the operation.
  bool WaitForRequest(const std::string& operation, std::size_t count, int waitMs) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (LinesStartingWith(ReadFile(Log()), operation + "\t").size() < count) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }
  // The conversation's buttons carry no automation name: found by their text on the current screen.
  // The first control of the current screen whose "Text" is the text (empty: none).
  std::string FindText(const std::string& text) {
    const E2e::CommandResult ids = session_->Run("GetControlsIds()");
    if (!ids.Ok()) return {};
    std::istringstream lines(ids.text);
    for (std::string id; std::getline(lines, id);) {
      if (!id.empty() && id.back() == '\r') id.pop_back();
      const E2e::CommandResult value = session_->Run("GetControlPropertyValue(\"" + id + "\", \"Text\")");
      if (value.Ok() && value.text == text) return id;
    }
    return {};
  }
  E2e::CommandResult TapText(const std::string& text) {
    const std::string id = FindText(text);
    return id.empty() ? E2e::CommandResult{} : session_->Tap(id);
  }
  // The listed buttons that show a day of the month, in reading order (by their place on the
  // screen: top, then left).
  std::vector<std::string> DayCells() {
    std::map<std::pair<double, double>, std::string> cells;
    std::istringstream ids(session_->Run("GetControlsIds()").text);
    for (std::string id; std::getline(ids, id);) {
      if (!id.empty() && id.back() == '\r') id.pop_back();
      const std::string text = session_->Value(id, "Text");
      const bool number = !text.empty() && text.size() <= 2 &&
                          std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
      if (!number || std::stoi(text) < 1 || std::stoi(text) > 31) continue;
      if (session_->Value(id, "Type").find("ButtonControl") == std::string::npos) continue;
      std::istringstream rect(session_->Value(id, "BoundingRectAbs"));
      double left = 0, top = 0;
      char comma = 0;
      if (rect >> left >> comma >> top) cells[{top, left}] = id;
    }
    std::vector<std::string> ordered;
    for (const auto& cell : cells) ordered.push_back(cell.second);
    return ordered;
  }
  // The list panel's rows as remote control reads them.
  std::string Rows() { return session_->Run("GetControlPropertyValue(\"TablePanel\", \"Text\")").text; }
  std::string TrailOfTrace() const {
    const std::string trace = session_->Trace();
    return trace.substr(trace.size() > 6000 ? trace.size() - 6000 : 0);
  }

  fs::path work_;
  int port_ = 0;
  pid_t service_ = -1;
  std::unique_ptr<E2e::E2eSession> session_;
};

// The main controller's Internet check runs once the simulated board reports itself working; its
// probe reaches the simulator, so the support screens count the Internet as there.
TEST_F(HelpDeskScenario, ANewMessageReachesTheServiceOnceAndIsListed) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  ASSERT_TRUE(session_->Tap("Support").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSupport);
  // The conversation asks the service only once the device has found the Internet: the support
  // screen's model hears it from the main controller's next check (every 10 s), whose probe
  // reaches the simulator.
  ASSERT_TRUE(session_->WaitForTrace("CKP4SupportScreenModel::doOnModuleEvent[0]", 40000)) << TrailOfTrace();
  session_->Shot("379-e2e-support");
  // The support screen's captions carry counts and name no control for remote control: "Update
  // Software" has the focus, "Communicate Technical Issues" is below it.
  ASSERT_TRUE(session_->Run("PressHardwareKey(DOWN)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kConversation);
  // Arrival asks for the open conversation.
  ASSERT_TRUE(WaitForRequest("GetConversation", 1, 20000)) << ReadFile(Log());
  session_->Shot("384-e2e-arrived");

  // "New" turns usable once the fetch has ended (the screen polls every second).
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (session_->CurrentScreenId() != kKeyboard && Clock::now() < deadline) {
    (void)TapText("New");
    if (session_->CurrentScreenId() != kKeyboard) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  ASSERT_EQ(session_->CurrentScreenId(), kKeyboard) << TrailOfTrace();
  const std::string keyboard = session_->CurrentScreenObject();
  ASSERT_FALSE(keyboard.empty());
  ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"" + keyboard + "\", \"EnterString\", \"hello\")").Ok());
  // "Attach files to this message?": "No" sends the message without files.
  session_->Shot("384-e2e-attach-question");
  // The box lies over the screen, out of the automation's reach; "No" has the focus, the action
  // key presses it.
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok()) << TrailOfTrace();

  ASSERT_TRUE(WaitForRequest("CreateMessage", 1, 20000)) << ReadFile(Log());
  const std::vector<std::string> sent = LinesStartingWith(ReadFile(Log()), "CreateMessage\t");
  ASSERT_EQ(sent.size(), 1u) << ReadFile(Log());
  EXPECT_NE(sent[0].find("text=hello"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("attachments=0"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("conversationid="), std::string::npos) << sent[0];
  // The service knows the device by its receiver's system id (the board's /par/rcv/id), the id the
  // receiver details show, not by its serial number.
  EXPECT_NE(sent[0].find("\tmachineid=YQSIM0001\t"), std::string::npos) << sent[0];
  for (const std::string& fetch : LinesStartingWith(ReadFile(Log()), "GetConversation\t"))
    EXPECT_NE(fetch.find("\tmachineid=YQSIM0001"), std::string::npos) << fetch;
  // The message names the receiver as the user named it (the receiver name setting).
  EXPECT_NE(sent[0].find("\treceivername=E2E-RX"), std::string::npos) << sent[0];

  // The created message's end fetches the conversation again and the list shows the message.
  EXPECT_EQ(session_->CurrentScreenId(), kConversation);
  const auto listed = Clock::now() + std::chrono::seconds(20);
  while (Rows().find("hello") == std::string::npos && Clock::now() < listed)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_NE(Rows().find("hello"), std::string::npos) << Rows() << "\n" << TrailOfTrace();
  session_->Shot("384-e2e-sent");
}

// A map made today marks today's cell, which has the focus; pressing it opens the map screen.
TEST_F(HelpDeskScenario, TheCalendarMarksTodaysMapAndOpensItOnTheMapScreen) {
  // The calendar's today is the local date of the program's clock, which it sets from the board;
  // the simulator's scenarios carry a day of their own, so this board starts without a time and
  // is told the host's, the day the tool below dates the map with.
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  ::gmtime_r(&now, &today);
  std::tm local{};
  ::localtime_r(&now, &local);
  const fs::path scenario = work_ / "no-clock-scenario.txt";
  {
    std::ifstream in(fs::path(E2E_BOARD_SCENARIOS) / "stakeout-walk.txt");
    std::ofstream(scenario) << in.rdbuf() << "\nclock-unset\n";
  }
  E2e::SessionOptions options;
  options.boardScenario = scenario.string();
  options.boardArguments = {"--power-control", "CLOCK"};
  options.settings.push_back("Stng/Time/SystemTime/Type=UTC");
  options.prepareRoot = [](const fs::path& root) {
    const std::string data = (root / "Mounted Volume" / "YQ Data").string();
    return E2e::E2eSession::RunTool(root, "maps --data '" + data + "' add-point E2E-Map P1 52.1 15.2 100") == 0;
  };
  ASSERT_NO_FATAL_FAILURE(StartSession(std::move(options)));
  ASSERT_TRUE(session_->WaitForTrace("Error with NmeaParser::ParseZda", 60000)) << "the program reads no ZDA";
  char told[32];
  std::strftime(told, sizeof told, "%Y-%m-%dT%H:%M:%SZ", &today);
  ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), "CLOCK", std::string("clock ") + told), "ok");
  const std::string taken = "::SetSystemTime : " + std::to_string(today.tm_year + 1900) + "_" +
                            std::to_string(today.tm_mon + 1) + "_" + std::to_string(today.tm_mday) + " ";
  ASSERT_TRUE(session_->WaitForTrace(taken, 30000)) << "the program did not take the board's time";
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  ASSERT_TRUE(session_->Tap("Calendar").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCalendar);
  EXPECT_TRUE(session_->WaitForTrace("\"Calendar\" screen called", 30000)) << "the screen's own title in the trace";
  EXPECT_FALSE(session_->Shot("19-e2e-today").empty());
  // The day cells carry no name of their own: they are the buttons that show a day of the month,
  // 42 of them, read row by row from Monday; today's is found from today's place in its month.
  const std::vector<std::string> cells = DayCells();
  ASSERT_EQ(cells.size(), 42u) << session_->Run("GetControlsIds()").text;
  const int firstWeekDay = ((local.tm_wday - (local.tm_mday - 1) % 7) + 7 + 6) % 7;  // of the 1st, Monday 0
  const std::string todays = cells[std::size_t(firstWeekDay + local.tm_mday - 1)];
  ASSERT_EQ(session_->Value(todays, "Text"), std::to_string(local.tm_mday)) << todays;
  ASSERT_TRUE(session_->Tap(todays).Ok());
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (session_->CurrentScreenId() != kMapScreen && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << TrailOfTrace();
  session_->Shot("203-e2e-from-calendar");
}

}  // namespace
