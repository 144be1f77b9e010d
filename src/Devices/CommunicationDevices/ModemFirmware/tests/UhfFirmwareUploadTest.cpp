// A firmware upload from the UHF modem model through the updater to the simulated modem over a
// real pseudo-terminal, received by the simulator's own XMODEM code and by lrzsz's rx.
#include "Devices/CommunicationDevices/ModemFirmware/UhfFirmwareInstaller.h"
#include "ModemBench.h"
#include "DeviceModel/UHF_Model/UhfModemModel.h"

#include "Generic/LogCapture.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

namespace ModemFirmware {
namespace {

// The updater's fixed waits pass at once; its line reads still run in real time.
class InstantClock : public Firmware::IFirmwareClock {
 public:
  std::int64_t NowMs() override { return 0; }
  void SleepMs(int) override {}
};

class UploadTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A name with a non-ASCII character goes through as UTF-8.
    path_ = "/tmp/uhf-firmware-\xC3\xA9-" + std::to_string(getpid()) + ".bin";
    std::mt19937 random(42);
    for (int i = 0; i < 128 * 4 + 37; ++i) file_ += static_cast<char>(random() & 0xFF);
    std::ofstream(path_, std::ios::binary) << file_;
  }
  void TearDown() override { std::remove(path_.c_str()); }

  std::string path_;
  std::string file_;
};

TEST_P(UploadTest, ImageArrivesPaddedAndTheSplitWelcomeIsSeen) {
  const bool lrzsz = GetParam();
  if (lrzsz && access("/usr/bin/rx", X_OK) != 0) GTEST_SKIP() << "lrzsz is not installed";
  UhfSim::ModemScenario scenario = UhfSimTest::Scenario("welcome split 1500\nreboot 600\n");
  scenario.useLrzsz = lrzsz;
  UhfSimTest::ModemBench bench(scenario);
  UhfModemModel model(&bench.port, bench.sleeper);
  InstantClock clock;
  model.SetFirmwareInstaller(std::make_shared<UhfFirmwareInstaller>(clock));
  TestSupport::LogCapture log;
  EXPECT_TRUE(model.InstallFirmware(path_)) << Util::WideToUtf8(log.Text()).substr(0, 6000) << [&] {
    std::string all;
    for (const auto& e : bench.modem.GetTranscript().Entries()) all += GnssSim::FormatEntry(e).substr(0, 120) + "\n";
    return all;
  }();

  std::string padded = file_;
  padded.append((128 - file_.size() % 128) % 128, '\0');
  EXPECT_EQ(padded, bench.modem.ReceivedImage());
  EXPECT_EQ(1000, bench.sleeper.Waits().front()) << "one try was enough";
  EXPECT_NE(std::wstring::npos, log.Text().find(Util::Utf8ToWide(path_)));
  EXPECT_NE(std::wstring::npos, log.Text().find(L"sucessfully received \"AWRocs Real Time Software\" wecome string."));
  EXPECT_NE(std::wstring::npos, log.Text().find(L"FirmwareUpdater::InstallFirmware - The firmware successfully uploaded."));
  // The welcome came in two reads, its halves of 16 and 17 bytes: the modem's pause between them
  // is longer than one read's window (1000 ms, which is also its inter-byte time-out).
  EXPECT_NE(std::wstring::npos, log.Text().find(L"Read from port[size=16]"));
  EXPECT_NE(std::wstring::npos, log.Text().find(L"Read from port[size=17]"));
  const std::vector<std::string> lines = bench.modem.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ("XMOD IMAGE", lines.back());
}

INSTANTIATE_TEST_SUITE_P(Receivers, UploadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "lrzsz" : "own"; });

TEST(UhfFirmwareUpload, MissingFileFailsAfterTheModemConfirmedCommandMode) {
  UhfSimTest::ModemBench bench(UhfSimTest::Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  InstantClock clock;
  model.SetFirmwareInstaller(std::make_shared<UhfFirmwareInstaller>(clock));
  TestSupport::LogCapture log;
  EXPECT_FALSE(model.InstallFirmware("/tmp/no-such-uhf-firmware.bin"));
  EXPECT_NE(std::wstring::npos, log.Text().find(L"FirmwareUpdater::InstallFirmware - firmware file doesn't exist."));
}

}  // namespace
}  // namespace ModemFirmware
