// The frequency-hopping module's model over a real pseudo-terminal against the simulated modem.
#include "ModemBench.h"

#include "DeviceModel/UHF_Model/Fq915UhfModemModel.h"

#include <gmock/gmock.h>

namespace UhfSimTest {
namespace {

using ::testing::ElementsAre;

// Covers the refused values as well as the accepted ones: region 3 and hop rules 20 and -1 return
// false and leave no line in the list the modem heard. Changing the region saves and reboots,
// which drops the modem to data mode, so command mode has to be entered a second time.
TEST(Fq915Model, SetsRegionHopRulesAndTheHoppingSetup) {
  ModemBench bench(Scenario("dialect fq915\nreboot 0\n"));
  Fq915UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  EXPECT_FALSE(model.SetRegion(3));
  EXPECT_TRUE(model.SetRegion(2));
  // The modem ignores bytes while rebooting, so an escape sent before this note could be lost.
  ASSERT_TRUE(bench.modem.WaitForNote("rebooted", 3000));
  ASSERT_TRUE(model.EnterCommandMode(false));
  model.ApplyHoppingSetup("5", 19, "1", "0");
  EXPECT_FALSE(model.SetHopRules(20));
  EXPECT_FALSE(model.SetHopRules(-1));
  // Starts outside the accepted values, so a getter that reports success without writing would be
  // caught.
  int region = -1, rules = -1;
  EXPECT_TRUE(model.GetRegion(region));
  EXPECT_TRUE(model.GetHopRules(rules));
  EXPECT_EQ(2, region);
  EXPECT_EQ(19, rules);
  EXPECT_THAT(bench.LinesUpTo("LINK FHOP"),
              ElementsAre("R2SV 2", "SAVE", "BOOT", "LINK PWRB 5", "LINK FHOP 19", "LINK FEC 1", "LINK SCRAM 0", "R2SV",
                          "LINK FHOP"));
  const std::vector<int> waits = bench.sleeper.Waits();
  ASSERT_GE(waits.size(), 3u);
  EXPECT_THAT(std::vector<int>(waits.begin() + 1, waits.begin() + 4), ElementsAre(50, 1000, 2000));
  // Looks at what the modem stored, not only at the line it heard.
  EXPECT_EQ("5", bench.modem.Value("LINK PWRB"));
}

TEST(Fq915Model, SwitchesModesInItsDialect) {
  ModemBench bench(Scenario("dialect fq915\n"));
  Fq915UhfModemModel model(&bench.port, bench.sleeper);
  // The first number must turn up below as the wait that follows the escape.
  model.SetFq915Timing(250, 80);
  EXPECT_TRUE(model.EnterCommandMode(false));
  EXPECT_TRUE(model.SetTransmitEnabled(true));
  EXPECT_TRUE(model.StartSpectrumScan());
  EXPECT_TRUE(model.LeaveCommandMode(false));
  // The escape is handled apart from command lines, so it does not appear in the list.
  EXPECT_THAT(bench.LinesUpTo("DATAMODE"), ElementsAre("GTX 1", "SCAN 850000000 990000000 50000", "DATAMODE"));
  EXPECT_EQ(250, bench.sleeper.Waits().front()) << "the command-switching time after \"+++\"";
  EXPECT_FALSE(bench.modem.InCommandMode());
}

// The module's probe is the plain one: asked in command mode, the modem answers it.
TEST(Fq915Model, ProbeAsksTheModuleInCommandMode) {
  ModemBench bench(Scenario("dialect fq915\n"));
  Fq915UhfModemModel model(&bench.port, bench.sleeper);
  // Needed first: in data mode the modem would take INFO as payload and not answer.
  ASSERT_TRUE(model.EnterCommandMode(false));
  EXPECT_TRUE(model.ProbeCommandPort());
  EXPECT_THAT(bench.LinesUpTo("INFO"), ElementsAre("INFO"));
}

// No answer to the escape arrives, yet entering command mode reports success; the failure only
// shows at the first query. The modem stays in data mode, so the escape and the query both end up
// on the air side.
TEST(Fq915Model, RefusedEscapeStillCountsAsCommandMode) {
  ModemBench bench(Scenario("dialect fq915\nfault refuse-escape\n"));
  Fq915UhfModemModel model(&bench.port, bench.sleeper);
  EXPECT_TRUE(model.EnterCommandMode(false));
  int rules = 0;
  EXPECT_FALSE(model.GetHopRules(rules)) << "the query went out as payload";
  // The modem takes in the bytes on its own thread, so the check is repeated until they have
  // arrived.
  EXPECT_TRUE(Eventually([&] { return bench.modem.AirReceived() == "+++LINK FHOP\r\n"; }));
}

TEST(Fq915Model, StatusReadLeavesPayloadInFlightToTheConsumer) {
  // The explicit lengths keep the zero bytes. The literal is split because \x05 followed by "ab"
  // would be read as one longer hex escape.
  const std::string payload = std::string("\xD3\x00\x05", 3) + std::string("ab\0cd", 5);
  UhfSim::ModemScenario scenario = Scenario("dialect fq915\n");
  // Set directly, since the scenario text has no escape for a zero byte.
  scenario.statusPayload = payload;
  ModemBench bench(scenario);
  Fq915UhfModemModel model(&bench.port, bench.sleeper);
  Util::IExtDataStream* stream = model.GetDataStream();
  std::vector<std::string> lines;
  EXPECT_TRUE(model.GetStatusLines(lines, 1));
  EXPECT_THAT(lines, ElementsAre("-95"));
  // The stream has its port ends back and hands out the payload first, byte for byte.
  std::vector<unsigned char> got;
  ASSERT_TRUE(stream->Read(got, 100));
  EXPECT_EQ(payload, std::string(got.begin(), got.end()));
  // The status read leaves the modem in command mode: the list of lines at the end holds a single
  // DATAMODE, the one sent here.
  ASSERT_TRUE(model.LeaveCommandMode(false));
  ASSERT_TRUE(stream->Write({'x', 'y'}));
  EXPECT_TRUE(Eventually([&] { return bench.modem.AirReceived() == "xy"; }));
  EXPECT_THAT(bench.modem.Lines(), ElementsAre("RSSI", "DATAMODE"));
}

TEST(Fq915Model, PayloadWrittenDuringAStatusReadNeverComesBackAsReceived) {
  // The router writes while the exchange runs: the first fixed wait comes right after the
  // stream was diverted.
  struct WritingSleeper : Util::ISleeper {
    Util::IExtDataStream* stream = nullptr;
    void SleepMs(int) override {
      // Empty until the test hands over the stream, and emptied again after one write, so the
      // payload is written exactly once.
      if (stream == nullptr) return;
      stream->Write({'o', 'u', 't'});
      stream = nullptr;
    }
  } writing;
  ModemBench bench(Scenario("dialect fq915\n"));
  Fq915UhfModemModel model(&bench.port, writing);
  // Set after the model is built, so the write falls into the status read and not into an earlier
  // wait.
  writing.stream = model.GetDataStream();
  std::vector<std::string> lines;
  EXPECT_TRUE(model.GetStatusLines(lines, 7));
  EXPECT_EQ("-95", lines.front());
  std::vector<unsigned char> got;
  // The result is not checked because there may be nothing to read; an empty buffer passes the
  // next check as well.
  model.GetDataStream()->Read(got, 100);
  EXPECT_EQ(std::string::npos, std::string(got.begin(), got.end()).find("out"));
  EXPECT_EQ("", bench.modem.AirReceived()) << "never sent as payload into command mode";
}

}  // namespace
}  // namespace UhfSimTest
