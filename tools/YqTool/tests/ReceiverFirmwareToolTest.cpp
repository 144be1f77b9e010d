// yq-tool receiver firmware and xmodem against the simulated board in real time: the firmware
// through the program's receiver application with the simulator's power line, XMODEM to the
// board's own receiver and to lrzsz rx.

#include "ToolGroup.h"

#include "FirmwareZip.h"
#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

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
  // The tool's last command (the memory clearing) goes without waiting for the reply: the board
  // may take it after the tool has returned.
  bool NotedSoon(const std::string& text) const {
    return sim_->GetTranscript().WaitFor(
        [&](const GnssSim::TranscriptEntry& e) { return e.kind == GnssSim::TranscriptEntry::Kind::Note && e.bytes == text; },
        20000);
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
      [](const GnssSim::TranscriptEntry& e) { return e.bytes == "boot loader: firmware started"; }, 20000));
  // The board is late with the closing memory clearing (held on its own thread as it takes the
  // line), so it clears the memory only after the tool has returned.
  sim_->GetTranscript().SetMirror([](const GnssSim::TranscriptEntry& e) {
    if (e.kind == GnssSim::TranscriptEntry::Kind::Received && e.bytes.find("init,/dev/nvm/a") != std::string::npos)
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  });

  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "firmware", zip, "--power", "sharedmem:POWER1"}, out_, err_), 0)
      << out_.str() << err_.str();
  for (const char* phase : {"prepare\t0\n", "upgrade\t0\n", "post-upgrade\t0\n"})
    EXPECT_NE(out_.str().find(phase), std::string::npos) << phase;
  EXPECT_TRUE(Noted("power off"));
  EXPECT_TRUE(Noted("boot loader: flash image fw/01f_main.ldp, 40000 bytes, equal to the zip in 20 frames of 2048"));
  EXPECT_TRUE(Noted("boot loader: flash image fw/13f_mcus.ldp, 9000 bytes, equal to the zip in 5 frames of 2048"));
  EXPECT_TRUE(NotedSoon("non-volatile memory cleared"));
  sim_->GetTranscript().SetMirror(nullptr);

  // A file that is no zip has no images: the prepare has switched the board off and goes on, and
  // the run finds nothing to load, fails and switches the board on again.
  out_.str("");
  const std::string bogus = root_ + "/bogus.zip";
  std::ofstream(bogus) << "not a zip";
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "firmware", bogus}, out_, err_), 1);
  for (const char* line : {"prepare\t0\n", "Nothing to load\n", "powering on GnssBoard\n", "upgrade\t-1\n"})
    EXPECT_NE(out_.str().find(line), std::string::npos) << line << out_.str();
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "firmware"}, out_, err_), 2);
}

// The own receiver in both check modes and lrzsz rx in both: the file arrives whole, padded to
// the packet size. One board per case, so that the cases run side by side.
class XmodemToolTest : public ReceiverFirmwareToolTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ReceiverFirmwareToolTest::SetUp();
    source_ = root_ + "/image.bin";
    for (int i = 0; i < 1000; ++i) bytes_.push_back(static_cast<char>(i * 37 + 11));
    std::ofstream(source_, std::ios::binary) << bytes_;
  }
  std::string source_;
  std::string bytes_;
};

TEST_P(XmodemToolTest, DeliversTheFile) {
  const std::string kind = GetParam();
  const bool rx = kind.compare(0, 2, "rx") == 0;
  if (rx && std::system("command -v rx >/dev/null 2>&1") != 0) GTEST_SKIP() << "lrzsz rx is not installed";
  const std::string target = root_ + "/received-" + kind + ".bin";
  StartBoard("firmware xmodem " + kind + " " + target + "\n", false);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "xmodem", source_}, out_, err_), 0) << out_.str() << err_.str();
  // The board writes the file once the transfer is over, which may be after the tool has its answer.
  ASSERT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) {
        return e.bytes.compare(0, 17, "xmodem: received ") == 0 || e.bytes.compare(0, 20, "xmodem: rx received ") == 0;
      },
      20000));
  const std::string got = ReadFile(target);
  // rx keeps the padding or cuts trailing zero bytes of the last packet: compare over the length.
  ASSERT_GE(got.size(), bytes_.size());
  EXPECT_EQ(got.substr(0, bytes_.size()), bytes_);
  if (!rx) {
    std::string padded = bytes_;
    padded.resize((bytes_.size() + 127) / 128 * 128, '\0');
    EXPECT_EQ(got, padded);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, XmodemToolTest, ::testing::Values("crc", "sum", "rx", "rx-sum"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

// A cancel from the board fails the upload.
TEST_F(XmodemToolTest, ACancelFromTheBoardFailsTheUpload) {
  StartBoard("firmware xmodem crc " + root_ + "/cancelled.bin\nfirmware fault cancel 3\n", false);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "xmodem", source_}, out_, err_), 1);
  // The board notes the end of its session just after its cancel went out.
  EXPECT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes == "xmodem: cancelled after 3 packets"; }, 20000));
}
