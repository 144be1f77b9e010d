// yq-tool receiver firmware and xmodem against the simulated board in real time: the firmware
// through the program's receiver application with the simulator's power line, XMODEM to the
// board's own receiver and to lrzsz rx.

#include "ToolGroup.h"

#include "FirmwareZip.h"
#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReceiverFirmwareToolTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& text, bool powerControl) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(text, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    if (powerControl) {
      ASSERT_TRUE(sim_->AddPowerControl(L"POWER1"));
    }
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  bool Noted(const std::string& text) const {
    const auto notes = sim_->GetTranscript().Notes();
    return std::find(notes.begin(), notes.end(), text) != notes.end();
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

}  // namespace

TEST_F(ReceiverFirmwareToolTest, FirmwareRunsEveryPhaseAgainstTheSimulatedBoard) {
  const std::string zip = root_ + "/firmware.zip";
  std::string error;
  GnssSim::FixtureOptions fixture;
  fixture.ramLoaderVersion = 3;  // 2048-byte flash blocks announced by the loader
  ASSERT_TRUE(GnssSim::WriteFirmwareFixture(zip, fixture, error)) << error;
  StartBoard("firmware zip " + zip + "\nfirmware boot-window 300\n", true);
  ASSERT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes == "boot loader: firmware started"; }, 5000));

  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "firmware", zip, "--power", "sharedmem:POWER1"}, out_, err_), 0)
      << out_.str() << err_.str();
  for (const char* phase : {"prepare\t0\n", "upgrade\t0\n", "post-upgrade\t0\n"})
    EXPECT_NE(out_.str().find(phase), std::string::npos) << phase;
  EXPECT_TRUE(Noted("power off"));
  EXPECT_TRUE(Noted("boot loader: flash image fw/01f_main.ldp, 40000 bytes, equal to the zip in 20 frames of 2048"));
  EXPECT_TRUE(Noted("boot loader: flash image fw/13f_mcus.ldp, 9000 bytes, equal to the zip in 5 frames of 2048"));
  EXPECT_TRUE(Noted("non-volatile memory cleared"));

  // A file that is no zip fails the prepare and leaves the board alone.
  out_.str("");
  const std::string bogus = root_ + "/bogus.zip";
  std::ofstream(bogus) << "not a zip";
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "firmware", bogus}, out_, err_), 1);
  EXPECT_NE(out_.str().find("prepare\t-1\n"), std::string::npos) << out_.str();
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "firmware"}, out_, err_), 2);
}

// The own receiver in both check modes and lrzsz rx in both: the file arrives whole, padded to
// the packet size; a cancel from the board fails the upload.
TEST_F(ReceiverFirmwareToolTest, XmodemDeliversTheFileOrFailsOnCancel) {
  const std::string source = root_ + "/image.bin";
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<char>(i * 37 + 11));
  std::ofstream(source, std::ios::binary) << bytes;
  std::string padded = bytes;
  padded.resize((bytes.size() + 127) / 128 * 128, '\0');
  const bool haveRx = std::system("command -v rx >/dev/null 2>&1") == 0;
  for (const char* kind : {"crc", "sum", "rx", "rx-sum"}) {
    SCOPED_TRACE(kind);
    const bool rx = std::string(kind).compare(0, 2, "rx") == 0;
    if (rx && !haveRx) continue;
    const std::string target = root_ + "/received-" + kind + ".bin";
    StartBoard(std::string("firmware xmodem ") + kind + " " + target + "\n", false);
    EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "xmodem", source}, out_, err_), 0) << out_.str() << err_.str();
    ASSERT_TRUE(sim_->GetTranscript().WaitFor(
        [](const GnssSim::TranscriptEntry& e) {
          return e.bytes.compare(0, 17, "xmodem: received ") == 0 || e.bytes.compare(0, 20, "xmodem: rx received ") == 0;
        },
        5000));
    const std::string got = ReadFile(target);
    // rx keeps the padding or cuts trailing zero bytes of the last packet: compare over the length.
    ASSERT_GE(got.size(), bytes.size());
    EXPECT_EQ(got.substr(0, bytes.size()), bytes);
    if (!rx) {
      EXPECT_EQ(got, padded);
    }
    sim_.reset();
  }
  StartBoard("firmware xmodem crc " + root_ + "/cancelled.bin\nfirmware fault cancel 3\n", false);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "xmodem", source}, out_, err_), 1);
  EXPECT_TRUE(Noted("xmodem: cancelled after 3 packets"));
}
