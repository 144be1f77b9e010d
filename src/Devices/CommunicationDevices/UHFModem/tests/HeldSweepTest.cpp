// The analyzer's sweep against another thread's exchange, over the plain modem model and the
// simulated external radio: the radio sends the sweep once, in answer to the scan command.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "ModemBench.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "DeviceModel/UHF_Model/UhfModemModel.h"
#include "UhfFakes.h"

namespace UhfDeviceTest {
namespace {

const char* const kSweep = "433000000 -120\r\n433050000 -118\r\n";

class HeldSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.type = UHF_MODEL::ExternalModem;
    host.mode = 2;
    modem.SetModel(std::make_unique<UhfModemModel>(&bench.port, bench.sleeper));
  }
  // The radio has written the sweep: it waits on the line, read by nobody yet.
  bool SweepSent() {
    return bench.modem.GetTranscript().WaitFor(
        [](const GnssSim::TranscriptEntry& entry) {
          return entry.kind == GnssSim::TranscriptEntry::Kind::Sent && entry.bytes.find("433050000 -118") != std::string::npos;
        },
        3000);
  }
  std::string ReadSweep() {
    std::string text;
    modem.GetModel()->ReadSpectrumText(text);
    return text;
  }

  UhfSimTest::ModemBench bench{UhfSimTest::Scenario("dialect plain\n")};
  FakeHost host;
  WQUhfModem modem{host, bench.sleeper};
};

// A receiver-setting mapper's exchange between the scan command and the analyzer's next read
// begins by entering command mode, which reads what the radio has sent: the sweep, dropped there,
// was never drawn.
TEST_F(HeldSweepTest, AnExchangeDuringTheHoldLeavesTheSweepForTheAnalyzersRead) {
  ASSERT_TRUE(modem.HoldForService());
  ASSERT_TRUE(modem.RunSpectrumScan(433000000, 433050000, 50000));
  ASSERT_TRUE(SweepSent());
  EXPECT_TRUE(modem.SetOutputPower("2")) << "the exchange itself still works";
  EXPECT_NE(ReadSweep().find(kSweep), std::string::npos);
  EXPECT_EQ(ReadSweep().find("433000000"), std::string::npos) << "taken once";
}

// Without the analyzer, what comes before command mode is the payload of data mode, no answer of
// the radio's, and stays dropped.
TEST_F(HeldSweepTest, OnceIdleTheEntryDropsWhatItReadAgain) {
  ASSERT_TRUE(modem.HoldForService());
  modem.SetIdle();
  ASSERT_TRUE(modem.RunSpectrumScan(433000000, 433050000, 50000));
  ASSERT_TRUE(SweepSent());
  EXPECT_TRUE(modem.SetOutputPower("2"));
  EXPECT_EQ(ReadSweep().find("433000000"), std::string::npos);
}

}  // namespace
}  // namespace UhfDeviceTest
