// The plain-language model over a real pseudo-terminal against the simulated modem.
#include "ModemBench.h"

#include "DeviceModel/UHF_Model/LBandUhfModemModel.h"
#include "DeviceModel/UHF_Model/UhfModemModel.h"
#include "Generic/LogCapture.h"

#include "Utils/Text/TextConversion.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace UhfSimTest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The raw replies are converted on the way: "446.512500 MHz" becomes 446512500 Hz, spacing code 2
// becomes "6.25" and the hexadecimal 0x1F becomes "31".
TEST(PlainModel, ReadsTheSevenLinkParametersAndTheIdentification) {
  ModemBench bench(Scenario("dialect plain\n"
                            "value LINK PWRB = 3\nvalue LINK PROT = 7\nvalue LINK MOD = 4\nvalue LINK SPACE = 2\n"
                            "value LINK FEC = 0\nvalue LINK SCRAM = 0x1F\nvalue STATE RXFREQ = 446.512500 MHz\n"));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  // The position in this array is the parameter's id, 0 to 6.
  const char* expected[] = {"446512500", "3", "7", "4", "6.25", "0", "31"};
  for (int id = 0; id <= 6; ++id) {
    std::string value;
    EXPECT_TRUE(model.GetParameter(id, value)) << id;
    EXPECT_EQ(expected[id], value) << id;
  }
  std::string text;
  EXPECT_EQ("AWR-RADIO-1", model.GetInfo(text, 0));
  EXPECT_EQ("2.1.0.7", model.GetInfo(text, 3));
  // ElementsAre wants exactly these lines in this order, so it also proves that no query was
  // repeated. Seven parameters and two INFO items make the nine queries counted in the total of
  // waits, 130 + 900 = 1030 ms.
  EXPECT_THAT(bench.LinesUpTo("INFO SW"),
              ElementsAre("STATE RXFREQ", "LINK PWRB", "LINK PROT", "LINK MOD", "LINK SPACE", "LINK FEC", "LINK SCRAM",
                          "INFO ID", "INFO SW"));
  // Each query waits its fixed 100 ms before it reads; the mode switch 100 ms and 30 ms.
  EXPECT_EQ(130 + 9 * 100, bench.sleeper.TotalMs());
}

// GetParameter gives its success and its text separately, and the two need not agree: a modulation
// that is not a number succeeds with "-1", while a zero power fails with "0". Callers have to look
// at both.
TEST(PlainModel, ReplyFormsDecideTheResult) {
  struct Case {
    const char* scenario;
    int id;
    bool result;
    const char* value;
  } cases[] = {
      {"value LINK PWRB = 0", 1, false, "0"},       // zero power reads as a failure
      {"value LINK FEC = 0", 5, true, "0"},         // zero FEC does not
      {"value LINK SPACE = 9", 4, false, "0"},      // no spacing code
      {"value LINK SPACE = 3", 4, true, "20"},
      {"value STATE RSSI = -95", 7, false, "0"},    // no unit, no level
      {"value STATE RSSI = -95 dBm", 7, true, "-95"},
      {"value LINK MOD = x", 3, true, "-1"},        // not a number
      {"value STATE RXFREQ = MHz", 0, false, "0"},  // unit too early
      {"value @BT BTADD = 00AB12CD34EF", 19, true, "00AB12CD34EF"},
  };
  for (const auto& c : cases) {
    // The scenario is fixed when the bench is built, so each case needs a modem of its own.
    ModemBench bench(Scenario(c.scenario));
    UhfModemModel model(&bench.port, bench.sleeper);
    ASSERT_TRUE(model.EnterCommandMode(false));
    std::string value;
    EXPECT_EQ(c.result, model.GetParameter(c.id, value) != 0) << c.scenario;
    EXPECT_EQ(c.value, value) << c.scenario;
  }
}

TEST(PlainModel, SilentModemGivesTheDefaults) {
  ModemBench bench(Scenario("fault silence\n"));
  UhfModemModel model(&bench.port, bench.sleeper);
  EXPECT_TRUE(model.EnterCommandMode(false)) << "the switch does not look at the answer";
  // Starts at 7 so that the 0 below can only come from the failed call, which overwrites its
  // output.
  int value = 7;
  EXPECT_FALSE(model.GetPowerLevel(value));
  EXPECT_EQ(0, value);
  std::string text;
  EXPECT_FALSE(model.GetParameter(0, text));
  EXPECT_EQ("0", model.GetSignalType());
  EXPECT_EQ("", model.GetChannelMap(text));
}

TEST(PlainModel, LateAndGarbledReplies) {
  {
    // The reply comes after the read window: the query fails, and the late bytes are what the
    // next read gets.
    ModemBench bench(Scenario("fault late 400\n"));
    // The late reply is set to 400 ms while the sleeper only counts the model's waits, so the
    // answer cannot be there when the model reads. The output goes from 1 to 0, as with a silent
    // modem.
    UhfModemModel model(&bench.port, bench.sleeper);
    model.EnterCommandMode(false);
    int value = 1;
    EXPECT_FALSE(model.GetPowerLevel(value));
    EXPECT_EQ(0, value);
  }
  {
    ModemBench bench(Scenario("fault garbage\n"));
    UhfModemModel model(&bench.port, bench.sleeper);
    ASSERT_TRUE(model.EnterCommandMode(false));
    int value = 0;
    EXPECT_TRUE(model.GetPowerLevel(value)) << "noise reads as -1, which is not 0";
    EXPECT_EQ(-1, value);
    std::string text;
    // The same noise fails here, because -1 is no known spacing code; for the power level it
    // counted as a success.
    EXPECT_FALSE(model.GetParameter(4, text));
    EXPECT_EQ("0", text);
  }
}

// Accepted and refused calls are mixed, and the transcript at the end holds lines for the accepted
// ones only. A refused value therefore fails before anything is written, so the modem never sees
// part of a command.
TEST(PlainModel, LinkCommandsWriteTheirLinesAndRefuseOutOfRangeValues) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  // One frequency takes four lines: the receive map, the transmit map and the two channel
  // selections.
  EXPECT_TRUE(model.SetParameter(0, "433125000"));
  // 20 kHz is sent as code 3, the reverse of the reading case where "LINK SPACE = 3" gives "20";
  // 15 has no code.
  EXPECT_TRUE(model.SetParameter(4, "20"));
  EXPECT_FALSE(model.SetParameter(4, "15"));
  EXPECT_FALSE(model.SetModulation(0));
  EXPECT_FALSE(model.SetModulation(7));
  // A single character goes out as its code, 35 for "#"; the two characters "ab" give 127 instead.
  EXPECT_TRUE(model.SetParameter(8, "#"));
  EXPECT_TRUE(model.SetParameter(8, "ab"));
  EXPECT_FALSE(model.SetCallSign("DL1ABC", 0));
  // 52 characters are the longest call sign that is accepted, as the pair of 53 here and 52 below
  // shows.
  EXPECT_FALSE(model.SetCallSign(std::string(53, 'A').c_str(), 1)) << "does not fit the line";
  EXPECT_FALSE(model.SetCallSign("DL1\r\nMAP DEL", 1)) << "a line end would start a command";
  EXPECT_TRUE(model.SetCallSign(std::string(52, 'B').c_str(), 1));
  EXPECT_TRUE(model.MapChannel(3, 434000000));
  EXPECT_THAT(bench.LinesUpTo("MAP C3 F434000000"),
              ElementsAre("MAP F433125000", "MAP FTX 433125000", "LINK CHANTX -4", "LINK CHAN -4", "LINK SPACE 3",
                          "LINK CHAR 35", "LINK CHAR 127", "@TX SIGN " + std::string(52, 'B'), "MAP C3 F434000000"));
  EXPECT_EQ("433125000", bench.modem.Value("MAP"));
}

TEST(PlainModel, FrequencyStopsAtTheFirstLineThatCannotBeWritten) {
  // Declared before the model, which keeps a pointer to it.
  BasicPort closed;  // no configuration: never opens
  UhfModemModel model(&closed, Util::DefaultSleeper());
  EXPECT_FALSE(model.SetFrequency(433125000));
  EXPECT_FALSE(model.SetProtocol(1));
}

TEST(PlainModel, UnknownInfoItemFallsBackToTheFirmwareItem) {
  ModemBench bench(Scenario("fault info-sw-unknown\nvalue INFO FW = Ver.3.0.1.2\n"));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  std::string text;
  // The "Ver." in front of the number is cut off, so both INFO items give the version in the same
  // form.
  EXPECT_EQ("3.0.1.2", model.GetInfo(text, 3));
  EXPECT_THAT(bench.LinesUpTo("INFO FW"), ElementsAre("INFO SW", "INFO FW"));
}

TEST(PlainModel, StatusLinesFillMissingEntries) {
  // Three of the seven wanted entries are answered. Their names and equal signs are dropped, and
  // the remaining four places are filled with "--", so the list has the wanted length.
  ModemBench bench(Scenario("value STATE = RSSI=-88\\r\\nBER=0.01\\r\\nSNR=19\n"));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  std::vector<std::string> lines;
  EXPECT_TRUE(model.GetStatusLines(lines, 7));
  EXPECT_THAT(lines, ElementsAre("-88", "0.01", "19", "--", "--", "--", "--"));
}

TEST(PlainModel, ProbeAsksAtTheCommandRateAndLeavesTheLineThere) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  EXPECT_TRUE(model.ProbeCommandPort());
  // The rate is not put back after the probe, so whoever uses the port next finds it at 38400.
  EXPECT_EQ(38400, bench.port.GetPort()->GetBaudRate());
  // That a note is absent can only be shown by waiting, so this line takes its full 200 ms when
  // the test passes.
  EXPECT_FALSE(bench.modem.WaitForNote("INFO at", 200)) << "the probe went out at 38400";
}

// The model keeps no record of the mode: a probe in data mode goes out, and the modem sends it
// over the air as payload.
TEST(PlainModel, ProbeInDataModeGoesOutAsPayload) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  ASSERT_TRUE(model.LeaveCommandMode(false));
  // The rate change purges the line: the modem has to have taken the switch first.
  ASSERT_TRUE(bench.modem.WaitForNote("data mode", 3000));
  // Capturing starts after the mode switches, so that only what the probe logs is looked at.
  TestSupport::LogCapture log;
  // The modem treats the query as payload and gives no answer, so the probe fails although its
  // bytes went out.
  EXPECT_FALSE(model.ProbeCommandPort());
  EXPECT_TRUE(bench.modem.WaitForNote("line 38400 baud", 3000));
  EXPECT_TRUE(Eventually([&] { return bench.modem.AirReceived().find("INFO\r\n") != std::string::npos; }));
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"ProbeCommandPort")) << log.Text();
}

TEST(PlainModel, SpectrumScanSendsAndStoresTheCorrectedRange) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  // No range was set, so this runs with the model's own start, stop and step.
  EXPECT_TRUE(model.StartSpectrumScan());
  EXPECT_TRUE(bench.modem.WaitForLine("SPECTRUM 850000000 470000000 50000", 3000));
  // Only what was corrected changes: the start above the band stays.
  EXPECT_EQ(850000000, model.GetScanStart());
  EXPECT_EQ(470000000, model.GetScanStop());
  std::string text;
  EXPECT_EQ("433000000 -120\r\n433050000 -118\r\n", model.ReadSpectrumText(text));

  // The start of 100000000 is raised to 406000000 and the step of 0 to 100, while the stop of
  // 200000000 goes out unchanged, even though it now lies below the start. The getters then give
  // the corrected numbers, because the model keeps what it sent.
  model.SetScanRange(100000000, 200000000, 0);
  EXPECT_TRUE(model.StartSpectrumScan());
  EXPECT_TRUE(bench.modem.WaitForLine("SPECTRUM 406000000 200000000 100", 3000));
  EXPECT_EQ(406000000, model.GetScanStart());
  EXPECT_EQ(200000000, model.GetScanStop());
  EXPECT_EQ(100, model.GetScanStep());
}

TEST(PlainModel, StorageAndFlowControl) {
  ModemBench bench(Scenario("value DPORT FLOW = HARDWARE\n"));
  UhfModemModel model(&bench.port, bench.sleeper);
  // The modem already reports HARDWARE, so this call only asks. The next one asks, finds a
  // difference, writes code 0 for NONE and stores it.
  EXPECT_TRUE(model.SetFlowControl("HARDWARE"));
  EXPECT_TRUE(model.SetFlowControl("NONE"));
  EXPECT_THAT(bench.LinesUpTo("DATAMODE"), ElementsAre("DPORT FLOW", "DPORT FLOW", "DPORT FLOW 0", "SAVE", "DATAMODE"));
  EXPECT_EQ("NONE", bench.modem.Value("DPORT FLOW"));
  // Storing the flow control ended with DATAMODE, so command mode has to be entered again.
  EXPECT_TRUE(model.EnterCommandMode(false));
  EXPECT_TRUE(model.SetParameter(9, "1"));
  EXPECT_TRUE(model.SetParameter(12, ""));
  // The transcript still holds the earlier lines, so only the presence of the new ones is asked
  // for.
  EXPECT_THAT(bench.LinesUpTo("MAP SAVE"), ::testing::IsSupersetOf({"STAT START", "STAT MSGON", "MAP SAVE"}));
}

// The storage commands wait their fixed times for the modem to write its storage, then read
// its answer once; the channel map's storage says nothing in the log.
TEST(PlainModel, StorageWaitsItsFixedTimesThenReadsTheAnswerOnce) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  // Forgets the waits of the mode switch, so that the counts below belong to the storage command
  // alone.
  bench.sleeper.Clear();
  EXPECT_TRUE(model.Save());  // the simulated modem answers "@00"
  const auto count = [](const std::vector<int>& waits, int ms) { return std::count(waits.begin(), waits.end(), ms); };
  EXPECT_EQ(1, count(bench.sleeper.Waits(), 3000)) << "one storage wait";
  EXPECT_THAT(bench.LinesUpTo("DATAMODE"), ::testing::IsSupersetOf({"SAVE", "DATAMODE"}));

  ASSERT_TRUE(model.EnterCommandMode(false));
  bench.sleeper.Clear();
  TestSupport::LogCapture log;
  EXPECT_TRUE(model.SaveChannelMap());
  // Copied before counting: 7000 ms belong to the map's storage and 3000 ms to the settings'
  // storage that follows it.
  const std::vector<int> waits = bench.sleeper.Waits();
  EXPECT_EQ(1, count(waits, 7000));
  EXPECT_EQ(1, count(waits, 3000));
  EXPECT_EQ(L"", log.TextNow());
  // A DATAMODE line from the first Save is in the transcript already, so waiting for that line
  // would prove nothing. The last three lines are compared instead, again and again until they
  // match.
  EXPECT_TRUE(Eventually([&] {
    const std::vector<std::string> lines = bench.modem.Lines();
    return lines.size() >= 3 && std::vector<std::string>(lines.end() - 3, lines.end()) ==
                                    std::vector<std::string>{"MAP SAVE", "SAVE", "DATAMODE"};
  })) << "the map, then the settings' storage, which leaves command mode";
}

TEST(PlainModel, ClosedPortReopensWithTwoStopBits) {
  ModemBench bench(Scenario(""));
  const auto twoStopBitNotes = [&] {
    int count = 0;
    for (const std::string& note : bench.modem.GetTranscript().Notes())
      if (note.find("2 stop bits") != std::string::npos) ++count;
    return count;
  };
  UhfModemModel model(&bench.port, bench.sleeper);
  // The first opening has to be on record before the line is reset, or its note could be counted
  // as the reopening.
  ASSERT_TRUE(bench.modem.WaitForNote("2 stop bits", 3000));
  EXPECT_TRUE(model.ClosePort());
  EXPECT_FALSE(model.ClosePort()) << "closed already";
  // Puts the line back to one stop bit, so that setting two again is a change the modem can note.
  bench.modem.ResetLine();
  ASSERT_TRUE(bench.modem.WaitForNote("1 stop bits", 3000));
  // Notes stay in the transcript, so the earlier opening already counts; only a higher number
  // proves that the port was opened again.
  const int before = twoStopBitNotes();
  ASSERT_NE(nullptr, model.GetDataStream());
  EXPECT_TRUE(bench.port.IsOpen());
  EXPECT_TRUE(Eventually([&] { return twoStopBitNotes() > before; }));
}

TEST(PlainModel, ClearToSendComesFromTheLineStatus) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  bool cts = true;
  // The lambda holds a reference to the local flag, so changing cts later changes what the model
  // sees without setting the source again.
  model.SetClearToSendSource([&] { return cts; });
  std::string out;
  // The line's state is in the result, not in the text: with the flag set the call succeeds and
  // still gives "0".
  EXPECT_TRUE(model.GetParameter(10, out));
  EXPECT_EQ("0", out);
  cts = false;
  EXPECT_FALSE(model.GetParameter(10, out));
}

TEST(PlainModel, DataModeCarriesPayloadBothWays) {
  ModemBench bench(Scenario(""));
  UhfModemModel model(&bench.port, bench.sleeper);
  Util::IExtDataStream* stream = model.GetDataStream();
  EXPECT_EQ("uhfPrivDS", stream->GetName());
  const std::string rtcm = "\xD3\x00\x13payload";
  ASSERT_TRUE(stream->Write(std::vector<unsigned char>(rtcm.begin(), rtcm.end())));
  bench.modem.SendFromAir("corrections");
  std::vector<unsigned char> got;
  std::string received;
  // One read may bring only part of the text, so pieces are collected until all 11 characters of
  // "corrections" are there, with at most 20 reads of 100 ms.
  for (int i = 0; i < 20 && received.size() < 11; ++i) {
    stream->Read(got, 100);
    received.append(got.begin(), got.end());
  }
  EXPECT_EQ("corrections", received);
  EXPECT_TRUE(Eventually([&] { return bench.modem.AirReceived() == rtcm; }));
}

// While the status lines hold the modem in command mode, what the stream's writers send can go
// nowhere: it is dropped, without a log line, and never comes back to the stream's readers as if
// the air had brought it.
TEST(PlainModel, WhatIsWrittenDuringAStatusReadIsNeverReadBackAsReceived) {
  ModemBench bench(Scenario("value STATE = RSSI=-88\\r\\n\n"));
  // The sleeper is the test's way into the middle of a status read. The model calls SleepMs
  // between sending a query and reading its answer, and at that moment this class writes to the
  // stream and reads from it on the same thread, with no race to arrange.
  struct StreamUser : Util::ISleeper {
    Util::IExtDataStream* stream = nullptr;
    std::string readBack;
    bool used = false;
    void SleepMs(int) override {
      if (!stream || used) return;
      // Set before the stream is used, so that a wait inside Write or Read would not start this a
      // second time.
      used = true;
      const std::string sent = "outgoing";
      stream->Write(std::vector<unsigned char>(sent.begin(), sent.end()));
      std::vector<unsigned char> got;
      stream->Read(got, 0);
      readBack.assign(got.begin(), got.end());
    }
  } user;
  UhfModemModel model(&bench.port, user);
  ASSERT_TRUE(model.EnterCommandMode(false));
  // Handed over only after the mode switch, whose own waits would otherwise use up the single try.
  user.stream = model.GetDataStream();
  TestSupport::LogCapture log;
  std::vector<std::string> lines;
  EXPECT_TRUE(model.GetStatusLines(lines, 1));
  ASSERT_TRUE(user.used);
  EXPECT_EQ("", user.readBack);
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"dropped")) << log.Text();
  EXPECT_EQ("", bench.modem.AirReceived());
}

TEST(PlainModel, SilentModemGetsFiveTriesAndNoUpload) {
  ModemBench bench(Scenario("fault silence\n"));
  UhfModemModel model(&bench.port, bench.sleeper);
  TestSupport::LogCapture log;
  // The file need not exist, because the call gives up before any upload starts.
  EXPECT_FALSE(model.InstallFirmware("/tmp/none.bin"));
  EXPECT_NE(std::wstring::npos, log.Text().find(L"UhfModemModel::InstallFirmware - can not swicth to command mode."));
  int seconds = 0;
  // Adds one for each wait of exactly 1000 ms, which makes one per try to reach command mode.
  for (int wait : bench.sleeper.Waits()) seconds += wait == 1000;
  EXPECT_EQ(5, seconds);
  EXPECT_THAT(bench.modem.Lines(), ::testing::Not(::testing::Contains("XMOD IMAGE")));
}

TEST(LBandModel, ReadsAndSetsTheLBandLines) {
  ModemBench bench(Scenario("dialect lband\n"));
  LBandUhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  EXPECT_EQ("1545123456", model.GetLBandFrequency());
  // The setters' lines go out first and the getters then ask the modem again, so the values below
  // come from the modem's answers, as the second group of lines in the transcript shows.
  model.SetSignalType("HP");
  model.SetAntennaPower("OFF");
  model.SetLBandMessage("RTCM");
  model.SetLBandScrambling("5");
  EXPECT_EQ("HP", model.GetSignalType());
  EXPECT_EQ("OFF", model.GetAntennaPower());
  EXPECT_EQ("RTCM", model.GetLBandMessage());
  std::string id;
  EXPECT_EQ('$', model.GetInfo(id, 0).at(0));
  EXPECT_THAT(bench.LinesUpTo("INFO ID"),
              ElementsAreArray({"STATE FREQ", "LINK SIGTYPE HP", "ANTENNA POWER OFF", "LINK MSG RTCM", "LINK SCRAM 5",
                                "LINK SIGTYPE", "ANTENNA POWER", "LINK MSG", "INFO ID"}));
}

TEST(LBandModel, FrequencyWithTheUnitTooEarlyIsEmpty) {
  ModemBench bench(Scenario("dialect lband\nvalue STATE FREQ = 15 MHz\n"));
  LBandUhfModemModel model(&bench.port, bench.sleeper);
  ASSERT_TRUE(model.EnterCommandMode(false));
  // This model answers with an empty text where the plain model's frequency query gives "0" and a
  // failure.
  EXPECT_EQ("", model.GetLBandFrequency());
}

}  // namespace
}  // namespace UhfSimTest
