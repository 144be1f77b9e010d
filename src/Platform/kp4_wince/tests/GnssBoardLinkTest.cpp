// The GNSS board controller's link over the program's device manager and the simulated board:
// what the board hears when the controller's port check restarts the streams, and the connects
// refused once the program's close began.

#include "ProgramTestSupport.h"

#include <algorithm>

#include "Core/Controllers/GnssReceiverLink.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Scenario.h"
#include "Simulator.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

// A received line without its tag and check value.
std::string Bare(const GnssSim::TranscriptEntry& entry) {
  std::string text = entry.bytes;
  if (entry.hasTag && !text.empty() && text[0] == '%') text = text.substr(text.find('%', 1) + 1);
  if (entry.hasChecksum) text = text.substr(0, text.rfind('@'));
  return text;
}

class GnssBoardLinkTest : public ProgramTest::InProcessRootTest {};

// A board that still answers but sends no epochs is restarted by stopping its whole output first
// (with the polled values dropped) and then ordering the message set again, not by ordering it
// on top of what it still has.
TEST_F(GnssBoardLinkTest, TheRestartOfTheStreamsStopsTheBoardsOutputBeforeOrderingItAgain) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("position 47.5 19.0 130\n", scenario, error)) << error;
  GnssSim::Simulator board(scenario);
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(board.AddLocalChannel(L"GTA" + std::to_wstring(i)));
  ASSERT_TRUE(board.Start());

  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  ASSERT_NE(link, nullptr);
  for (int attempt = 0; attempt < 3 && link->GetPortConnectionState(0) != 2; ++attempt) {
    link->Connect(0, L"sharedmem:GTA1");
    TestSupport::WaitFor([&] { return link->GetPortConnectionState(0) != 1; }, 20000);
  }
  ASSERT_EQ(link->GetPortConnectionState(0), 2);
  link->CompleteConnection(0);
  ASSERT_TRUE(link->StartWork());
  ASSERT_TRUE(link->IsPortConnected(0));

  const std::size_t before = board.GetTranscript().Received("dev/ser/a").size();
  link->RestartDataStreams();
  EXPECT_TRUE(link->IsPortConnected(0));
  std::vector<std::string> after;
  ASSERT_TRUE(TestSupport::WaitFor([&] {
    const auto received = board.GetTranscript().Received("dev/ser/a");
    after.clear();
    for (std::size_t i = before; i < received.size(); ++i) after.push_back(Bare(received[i]));
    return std::any_of(after.begin(), after.end(), [](const std::string& line) { return line.rfind("em,,{", 0) == 0; });
  }, 20000));
  const auto stop = std::find(after.begin(), after.end(), "dm");
  const auto order = std::find_if(after.begin(), after.end(), [](const std::string& line) { return line.rfind("em,,{", 0) == 0; });
  EXPECT_TRUE(stop < order) << "the output is stopped first";

  devices->Close();
  board.Stop();
}

// The program's RTK-flags monitor orders the screen models' recorder set: the five lock-counter
// messages, each without a period of its own, and stops them again.
TEST_F(GnssBoardLinkTest, TheFlagCountingOrdersTheRecorderMessageSetWithoutPeriods) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("position 47.5 19.0 130\n", scenario, error)) << error;
  GnssSim::Simulator board(scenario);
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(board.AddLocalChannel(L"GTA" + std::to_wstring(i)));
  ASSERT_TRUE(board.Start());

  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  ASSERT_NE(link, nullptr);
  for (int attempt = 0; attempt < 3 && link->GetPortConnectionState(0) != 2; ++attempt) {
    link->Connect(0, L"sharedmem:GTA1");
    TestSupport::WaitFor([&] { return link->GetPortConnectionState(0) != 1; }, 20000);
  }
  ASSERT_EQ(link->GetPortConnectionState(0), 2);
  link->CompleteConnection(0);
  ASSERT_TRUE(link->StartWork());

  WQRM::RtkMultiEngine& engines = WQKP4DeviceManager::GetInstance()->GetReceiver()->GetRtkMultiEngine();
  const auto linesWith = [&board](const std::string& start) {
    std::vector<std::string> lines;
    for (const auto& entry : board.GetTranscript().Received("dev/ser/a")) {
      const std::string line = Bare(entry);
      if (line.find(start) != std::string::npos && line.find("/msg/bwx/sc") != std::string::npos) lines.push_back(line);
    }
    return lines;
  };
  ASSERT_TRUE(engines.EnableFlagCounting(true));
  std::vector<std::string> on;
  ASSERT_TRUE(TestSupport::WaitFor([&] { return !(on = linesWith("em,,{")).empty(); }, 20000));
  const std::string& order = on.back();
  for (const char* id : {"/msg/bwx/sc,", "/msg/bwx/s2,", "/msg/bwx/s3,", "/msg/bwx/SC,", "/msg/bwx/S2,"})
    EXPECT_NE(order.find(id), std::string::npos) << id << " in " << order;
  ASSERT_TRUE(engines.EnableFlagCounting(false));
  EXPECT_TRUE(TestSupport::WaitFor([&] { return !linesWith("dm,,{").empty(); }, 20000));

  devices->Close();
  board.Stop();
}

// The close of the program begins the receiver's closing before it stops the timers: a board
// controller tick still running then starts no new connection and no work.
TEST_F(GnssBoardLinkTest, OnceTheCloseBeganTheControllerConnectsNothing) {
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  ASSERT_NE(link, nullptr);
  devices->BlockReceiverStartWork();
  WQRM::WQReceiver* receiver = WQKP4DeviceManager::GetInstance()->GetReceiver();
  ASSERT_NE(receiver, nullptr);
  EXPECT_TRUE(receiver->IsClosing());
  link->Connect(0, L"sharedmem:GTA1");
  EXPECT_EQ(link->GetPortConnectionState(0), 0) << "no connection worker started";
  EXPECT_FALSE(link->StartWork());
  devices->Close();
}

}  // namespace
