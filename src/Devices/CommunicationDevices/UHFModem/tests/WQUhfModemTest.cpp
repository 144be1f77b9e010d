// The UHF modem device over a recording model and host: exchanges, power and use, the worker,
// read-back, versions, firmware and the status texts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <type_traits>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQLBandModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "Generic/LogCapture.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "UhfFakes.h"
#include "Utils/tests/Support/WaitFor.h"

namespace UhfDeviceTest {
namespace {

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::Not;

// Gives each test a modem over a fresh fake model. The host starts as type 4 in controlling mode 1
// with both data formats at none, so tests that need another radio type set it first. The host and
// the sleeper are declared before the modem because it keeps references to them, and members are
// destroyed in reverse order.
class UhfModemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<FakeModel>();
    // The raw pointer is taken before ownership moves to the modem. It stays valid only until the
    // modem is reset or is given another model.
    model = owned.get();
    modem = std::make_unique<WQUhfModem>(host, sleeper);
    modem->SetModel(std::move(owned));
  }
  FakeHost host;
  Util::ManualSleeper sleeper;
  FakeModel* model = nullptr;
  std::unique_ptr<WQUhfModem> modem;
};

// Checks the exact command sequence of the setters: enter, the value, then parameter 11, which
// stores and ends the exchange. No separate leave follows.
TEST_F(UhfModemTest, SettersRunOneExchangeEndingInStorage) {
  host.type = 3;
  EXPECT_TRUE(modem->SetChannelSpacing(25.0));
  EXPECT_TRUE(modem->SetChannelSpacing(12.5));
  EXPECT_TRUE(modem->SetFEC(true));
  EXPECT_TRUE(modem->SetEOTCharacter('Q'));
  // An empty call sign puts no call of its own between the entry and the storage, which is why the
  // expected list ends in a bare "enter", "set 11=".
  EXPECT_TRUE(modem->SetCallSign("", 0));
  EXPECT_THAT(model->Calls(), ElementsAre("enter", "set 4=25", "set 11=", "enter", "set 4=12.5", "set 11=", "enter",
                                          "set 5=1", "set 11=", "enter", "set 8=Q", "set 11=", "enter", "set 11="));
  EXPECT_TRUE(modem->IsReady());
  // The external radio is asked twice to enter its command mode.
  host.type = 4;
  model->ClearCalls();
  modem->SetProtocol(12);
  EXPECT_THAT(model->Calls(), ElementsAre("enter", "enter", "set 2=12", "set 11="));
}

// The value 0.1 is the telling case: printed with 17 significant digits it would read
// 0.10000000000000001, so the text has to use fewer digits when those already give the same
// number.
TEST_F(UhfModemTest, SpacingTextsAreShortestExact) {
  EXPECT_EQ("12.5", WQUhfModem::SpacingText(12.5));
  EXPECT_EQ("25", WQUhfModem::SpacingText(25.0));
  EXPECT_EQ("6.25", WQUhfModem::SpacingText(6.25));
  EXPECT_EQ("0.1", WQUhfModem::SpacingText(0.1));
}

// A refused entry leaves the ready flag down, and the poll then answers false without waiting for
// a recovery. The next exchange that is let in raises the flag again, so a setter can bring the
// modem back.
TEST_F(UhfModemTest, RefusedCommandModeFailsAndHoldsTheReadyFlagDown) {
  model->refuseCommandMode = true;
  EXPECT_FALSE(modem->SetOutputPower("20"));
  EXPECT_FALSE(modem->IsReady());
  std::vector<std::string> lines;
  EXPECT_FALSE(modem->PollStatus(lines, 7));
  // The value must not be sent after a refused entry, since a radio still in data mode would not
  // read it as a command.
  EXPECT_THAT(model->Calls(), Not(Contains("set 1=20")));
  model->refuseCommandMode = false;
  EXPECT_TRUE(modem->SetOutputPower("20"));
  EXPECT_TRUE(modem->IsReady());
}

TEST_F(UhfModemTest, FormatsSwitchPowerAndLinkMode) {
  // Receive set: powered through line 0 level 0, the data port for receiving.
  modem->SetReceiveFormat(6);
  modem->ApplyReceiveFormat();
  EXPECT_EQ(1, modem->GetLinkMode());
  EXPECT_EQ(1.0, host.Consumer(WQUhfModem::kUhfConsumer));
  EXPECT_THAT(host.Lines(), ElementsAre(0));
  // Parameter 9 carries the direction of the data port: 0 for receiving here, 1 for transmitting
  // further down.
  EXPECT_THAT(model->Calls(), Contains("set 9=0"));
  // Only the transmit format none: nothing changes.
  modem->ApplyTransmitFormat();
  EXPECT_EQ(1, modem->GetLinkMode());
  // Still a single entry: applying the unused transmit format neither switches the line again nor
  // takes the port away from reception.
  EXPECT_THAT(host.Lines(), ElementsAre(0));
  // Both none: switched off.
  modem->SetReceiveFormat(WQUhfModem::kNoFormat);
  modem->ApplyReceiveFormat();
  EXPECT_EQ(0, modem->GetLinkMode());
  EXPECT_EQ(0, modem->GetPowered());
  // The line list keeps its history, so the switch-off appears as a second entry, 1, after the 0
  // of the switch-on.
  EXPECT_THAT(host.Lines(), ElementsAre(0, 1));
  EXPECT_EQ(0.0, host.Consumer(WQUhfModem::kUhfConsumer));
  // Transmitting.
  modem->SetTransmitFormat(8);
  modem->ApplyTransmitFormat();
  EXPECT_EQ(2, modem->GetLinkMode());
  EXPECT_THAT(model->Calls(), Contains("set 9=1"));
}

// When the power board cannot prepare its outputs, the power line must not be touched and the
// consumer is reported as 0.0. That differs from the -1.0 which the fake gives for a consumer
// never reported.
TEST_F(UhfModemTest, PowerOutputsThatCannotBePreparedLeaveTheLine) {
  host.canPrepare = false;
  modem->SetReceiveFormat(6);
  modem->ApplyReceiveFormat();
  EXPECT_TRUE(host.Lines().empty());
  EXPECT_EQ(0.0, host.Consumer(WQUhfModem::kUhfConsumer));
  std::string text;
  modem->SetReceiveFormat(WQUhfModem::kNoFormat);
  // PowerOn still answers true and marks the modem powered, so the powered value tells what was
  // requested and does not prove that the line was switched.
  EXPECT_TRUE(modem->PowerOn());
  EXPECT_EQ(1, modem->GetPowered());
}

// Covers the whole time between InstallFirmware and FinishFirmwareInstall, during which commands
// must not reach the radio. A failed upload does not end that time: the modem stays busy and the
// board suspended, so the caller has to finish in that case too.
TEST_F(UhfModemTest, InstallationRefusesEveryExchangeUntilFinished) {
  modem->SetTransmitFormat(8);
  modem->SetReceiveFormat(6);
  model->installResult = 0;  // the upload fails
  EXPECT_EQ(-1, modem->InstallFirmware(L"/tmp/firmware.xmd"));
  EXPECT_TRUE(modem->IsBusy());
  EXPECT_TRUE(host.suspended);
  // Drops what the installation itself recorded, so that the empty list checked below speaks only
  // for the refused operations.
  model->ClearCalls();
  EXPECT_FALSE(modem->SetOutputPower("20"));
  EXPECT_FALSE(modem->SetProtocol(1));
  EXPECT_FALSE(modem->SetModulation(2));
  EXPECT_FALSE(modem->SetChannelSpacing(25));
  EXPECT_FALSE(modem->SetFEC(true));
  EXPECT_FALSE(modem->SetScrambling(true));
  EXPECT_FALSE(modem->SetEOTCharacter('x'));
  EXPECT_FALSE(modem->SetCallSign("AB1", 3));
  EXPECT_FALSE(modem->SetFQ915HopRules(2));
  EXPECT_FALSE(modem->SetFQ915FrequencyRx(868500000));
  EXPECT_FALSE(modem->SetFQ915FrequencyTx(869000000));
  EXPECT_FALSE(modem->SetFQ915Region(1));
  EXPECT_FALSE(modem->RunSpectrumScan(1, 2, 3));
  EXPECT_FALSE(modem->SetDataPortMode(true));
  // These four return nothing, so their refusal shows only in the model's empty call list.
  modem->ApplyFrequency("440000000");
  modem->ApplyFQ915HoppingSettings("10", 1, true, true);
  modem->RestoreDataPortMode();
  modem->ReadAllParameters();
  std::string text;
  EXPECT_FALSE(modem->QueryInfo(3, text));
  std::vector<std::string> lines;
  EXPECT_FALSE(modem->PollStatus(lines, 7));
  // A format chosen meanwhile is kept for the end of the installation, without a word in the log.
  {
    TestSupport::LogCapture log;
    // The installation began with transmit 8 and receive 6. Choosing 5 now must win over the saved
    // 6 at the end, while the transmit format comes back as 8.
    modem->SetReceiveFormat(5);
    modem->ApplyReceiveFormat();
    EXPECT_EQ(L"", log.TextNow());
  }
  // An empty list means that not even an entry into command mode was tried, which a false result
  // alone would not prove.
  EXPECT_TRUE(model->Calls().empty());
  EXPECT_EQ(0, modem->FinishFirmwareInstall());
  EXPECT_FALSE(modem->IsBusy());
  EXPECT_FALSE(host.suspended);
  EXPECT_EQ(8, modem->GetTransmitFormat());
  EXPECT_EQ(5, modem->GetReceiveFormat());
  EXPECT_TRUE(modem->SetOutputPower("20"));
}

// The update finishes on the modem object current then: after a type change during the upload
// that is a new object, and its finish resumes the board the first one suspended.
TEST_F(UhfModemTest, AFinishOnTheNextModemObjectResumesTheBoard) {
  EXPECT_EQ(0, modem->InstallFirmware(L"/tmp/firmware.xmd"));
  EXPECT_TRUE(host.suspended);
  // Destroys the fake model as well, so the fixture's model pointer must not be used from here on.
  modem.reset();
  EXPECT_TRUE(host.suspended) << "destruction leaves the board to the finish";
  WQUhfModem next(host, sleeper);
  next.SetModel(std::make_unique<FakeModel>());
  next.SetTransmitFormat(8);
  EXPECT_EQ(0, next.FinishFirmwareInstall());
  EXPECT_FALSE(host.suspended);
  EXPECT_FALSE(next.IsBusy());
  // Only the object that ran the installation has formats to bring back. Restoring here would
  // overwrite the 8 with the default of none.
  EXPECT_EQ(8, next.GetTransmitFormat()) << "no saved formats of its own to restore";
}

// Finishing without a preceding installation must succeed and leave the formats alone: 8 would
// turn into 1, the code for none, if the never-filled saved values were restored.
TEST_F(UhfModemTest, FinishWithoutInstallationKeepsTheFormats) {
  modem->SetTransmitFormat(8);
  EXPECT_EQ(0, modem->FinishFirmwareInstall());
  EXPECT_EQ(8, modem->GetTransmitFormat());
}

// Uses a second modem without a model on the same host. The finish reports -1 because there is no
// model to complete the work, yet the parts that concern the host, resuming the board and
// switching the power on, are still carried out.
TEST_F(UhfModemTest, AFinishWithoutAModelStillSwitchesTheRadioOn) {
  WQUhfModem bare(host, sleeper);
  host.suspended = true;
  EXPECT_EQ(-1, bare.FinishFirmwareInstall());
  EXPECT_FALSE(host.suspended);
  EXPECT_FALSE(bare.IsBusy());
  EXPECT_EQ(1, bare.GetPowered());
  EXPECT_THAT(host.Lines(), Contains(0)) << "the power line switched on";
}

// Follows three requests through one worker. The first is parked at its entry, the second and
// third arrive meanwhile, and the third replaces the second. After the release the worker applies
// 406000000 and then 470000000, while 440000000 is never sent.
TEST_F(UhfModemTest, TwoQuickFrequencyRequestsStartOneWorker) {
  model->holdNextEnter = true;
  modem->SetFrequencyAsync("406000000");
  // Without this wait the later requests could arrive before the worker picked up the first one,
  // and 406000000 might never be sent.
  model->WaitHeld();
  modem->SetFrequencyAsync("440000000");
  modem->SetFrequencyAsync("470000000");
  EXPECT_EQ("470000000", modem->GetPendingFrequency());
  model->Release();
  ASSERT_TRUE(TestSupport::WaitFor([&] {
    auto calls = model->Calls();
    // Parameter 12 is the save that follows an accepted frequency, so two of them mean that both
    // runs went through to their end.
    return std::count(calls.begin(), calls.end(), "set 12=") == 2;
  }));
  const auto calls = model->Calls();
  EXPECT_THAT(calls, Contains("set 0=406000000"));
  EXPECT_THAT(calls, Not(Contains("set 0=440000000")));
  // The request that came while the worker ran is applied by that same run, not lost.
  EXPECT_THAT(calls, Contains("set 0=470000000"));
}

// A refused frequency is neither saved nor followed by a leave of its own: the exchange only
// raises the ready flag again.
TEST_F(UhfModemTest, RefusedFrequencyOnlyRaisesTheReadyFlag) {
  // The expression inside decltype is never evaluated. The check happens at compile time and sends
  // nothing to the model.
  static_assert(std::is_void_v<decltype(modem->ApplyFrequency(std::string()))>,
                "the frequency worker's body answers nothing");
  model->refuseValues = true;
  modem->ApplyFrequency("1");
  // The two entries come from the default type 4, the external radio. After the refused value
  // there is neither "set 12=" nor "leave".
  EXPECT_THAT(model->Calls(), ElementsAre("enter", "enter", "set 0=1"));
  EXPECT_TRUE(modem->IsReady());
}

// Runs a setter, a poller, a protocol exchange and the frequency worker against one model. The
// fake counts a call that lands inside an exchange opened by another thread, so the exchange lock
// must keep the count at 0.
TEST_F(UhfModemTest, ExchangesOfFourThreadsNeverInterleave) {
  model->values[0] = "0";
  std::atomic<bool> stop{false};
  std::thread setter([&] {
    for (int i = 0; i < 200; ++i) modem->SetOutputPower(std::to_string(i));
  });
  std::thread poller([&] {
    std::vector<std::string> lines;
    while (!stop) modem->PollStatus(lines, 7);
  });
  std::thread protocol([&] {
    for (int i = 0; i < 200; ++i) {
      // Keeps the exchange lock for the loop body, so that the direct model calls below belong to
      // the same exchange as the entry. Without it they could fall between another thread's
      // commands.
      WQUhfModem::ScopedExchange exchange(*modem);
      modem->GetModel()->SetParameter(2, "1");
      modem->GetModel()->SetParameter(11, "");
    }
  });
  for (int i = 0; i < 50; ++i) modem->SetFrequencyAsync(std::to_string(406000000 + i));
  int interleavings = 0;
  setter.join();
  protocol.join();
  // The poller loops until told to stop, so the flag is raised only after the two counted loops
  // are done, which keeps it competing with them until then.
  stop = true;
  poller.join();
  // Has to be read before the reset below, which destroys the model together with the modem.
  interleavings = model->Interleavings();
  // The worker ends before the model goes.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return modem->GetPendingFrequency() == "406000049"; }));
  modem.reset();
  EXPECT_EQ(0, interleavings);
}

// Separates three outcomes of a read: a number is stored, an answer that is no number gives -1
// (the "x" for the power), and a parameter without an answer keeps its old value (id 3, the
// modulation).
TEST_F(UhfModemTest, ReadBackStoresNumbersAndKeepsWhatIsNotAnswered) {
  host.type = 4;
  model->values = {{0, "446512500"}, {1, "x"}, {2, "7"}, {4, "12.5"}, {5, "1"}, {6, "0"}};
  model->info[0] = "17-ABC";
  modem->ReadAllParameters();
  EXPECT_EQ(446512500, modem->GetFrequency());
  EXPECT_EQ(-1, modem->GetOutputPower());
  EXPECT_EQ(7, modem->GetProtocolNumber());
  EXPECT_EQ(0, modem->GetModulationNumber()) << "no answer keeps the value";
  EXPECT_EQ(12.5, modem->GetChannelSpacing());
  EXPECT_EQ(1, modem->GetFec());
  // The identity text "17-ABC" gives its leading number, 17.
  EXPECT_EQ(17, modem->GetModemId());
  // The external radio's identity comes in an exchange of its own, which leaves command mode.
  const auto calls = model->Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(calls.end() - 4, calls.end()), ElementsAre("enter", "enter", "info 0", "leave"));
  EXPECT_TRUE(modem->IsReady());
}

// The analyzer's markers ask for the FQ915 region last applied: 0 until one is, then the one given.
TEST_F(UhfModemTest, TheRegionCodeIsTheRegionLastApplied) {
  host.type = 2;
  EXPECT_EQ(modem->GetRegionCode(), 0);
  modem->SetFQ915Region(1);
  EXPECT_EQ(modem->GetRegionCode(), 1);
  modem->SetFQ915Region(2);
  EXPECT_EQ(modem->GetRegionCode(), 2);
}

// The internal radios end their read-back with the ready flag alone: no leave, no identity.
TEST_F(UhfModemTest, ReadBackOfTheInternalRadiosSendsNoLeave) {
  // Type 4 is left out because it does end with an identity query and a leave, as the read-back
  // test above expects.
  for (int type : {1, 2, 3}) {
    host.type = type;
    model->ClearCalls();
    modem->ReadAllParameters();
    const auto calls = model->Calls();
    EXPECT_THAT(calls, Not(Contains("leave"))) << type;
    EXPECT_THAT(calls, Not(Contains("info 0"))) << type;
    EXPECT_TRUE(modem->IsReady()) << type;
  }
}

// In controlling mode 2 the external radio is still asked for its frequency before the
// read-back; a refused exchange asks nothing.
TEST_F(UhfModemTest, PollAsksTheExternalRadiosFrequencyFirst) {
  host.type = 4;
  host.mode = 2;
  model->values[0] = "0";
  std::vector<std::string> lines;
  EXPECT_TRUE(modem->PollStatus(lines, 7));
  auto calls = model->Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 4), ElementsAre("enter", "enter", "get 0", "leave"));
  model->ClearCalls();
  model->refuseCommandMode = true;
  // The poll as a whole still answers true although each entry is refused, so its result does not
  // tell whether the radio answered.
  EXPECT_TRUE(modem->PollStatus(lines, 7));
  calls = model->Calls();
  ASSERT_GE(calls.size(), 3u);
  // Type 4 makes two entry attempts per exchange, at positions 0 and 1. Position 2 must therefore
  // be the entry of the next exchange and not "get 0".
  EXPECT_EQ("enter", calls[2]) << "the refused entry is not followed by the question";
}

// The caller asks for seven lines each time, but type 2 is asked for one only. Type 3 has no
// status exchange: the poll succeeds without a call to the model.
TEST_F(UhfModemTest, PollReadsStatusLinesByType) {
  struct Case {
    int type;
    const char* expected;
  } cases[] = {{2, "status 1"}, {1, "status 7"}, {4, "status 7"}};
  for (const Case& c : cases) {
    host.type = c.type;
    model->values[0] = "0";
    model->ClearCalls();
    std::vector<std::string> lines;
    EXPECT_TRUE(modem->PollStatus(lines, 7));
    EXPECT_THAT(model->Calls(), Contains(c.expected)) << c.type;
  }
  host.type = 3;
  model->ClearCalls();
  std::vector<std::string> lines;
  EXPECT_TRUE(modem->PollStatus(lines, 7));
  EXPECT_TRUE(model->Calls().empty());
}

TEST_F(UhfModemTest, FirmwareVersionTexts) {
  struct Case {
    const char* text;
    bool valid;
    const wchar_t* shown;
  } cases[] = {
      {"Ver. 1.2 Rev 03", true, L"1.2.3.0"},
      {"Ver. 0.0 Rev 00 B0", true, L"0.0.0.0"},
      {"N/A", false, L"N/A"},
      {"1.2 B", false, L"N/A"},
  };
  modem->SetReceiveFormat(6);
  for (const Case& c : cases) {
    model->info[3] = c.text;
    const Util::CVersion version = modem->GetFWVersion();
    EXPECT_EQ(c.valid, version.IsValid()) << c.text;
    EXPECT_EQ(c.shown, modem->GetVersionText()) << c.text;
  }
  model->info[3] = "Ver. 1.2 Rev 03";
  EXPECT_EQ(1, modem->GetFWVersion().GetMajor());
  EXPECT_EQ(3, modem->GetFWVersion().GetBuild());
  // The raw text for the hopping module.
  host.type = 2;
  // Same reply as before, now returned word for word instead of as 1.2.3.0.
  EXPECT_EQ(L"Ver. 1.2 Rev 03", modem->GetVersionText());
}

// With both formats at none the modem is powered just for the question and switched off
// afterwards, which also leaves the ready flag down.
TEST_F(UhfModemTest, QueryInfoOfAnUnusedModemSwitchesItOff) {
  model->info[2] = "HW-7";
  std::string text;
  EXPECT_TRUE(modem->QueryInfo(0, text));
  // Item 0 was asked for, yet the text of item 2 is kept as the hardware version, so a query picks
  // it up along the way.
  EXPECT_EQ("HW-7", modem->GetHardwareVersion());
  EXPECT_EQ("HW-7", modem->GetHardwareVersion());
  EXPECT_EQ(0, modem->GetPowered());
  EXPECT_FALSE(modem->IsReady());
  host.canPrepare = false;
  // Without prepared outputs the modem cannot be switched on for the question, so the query fails.
  EXPECT_FALSE(modem->QueryInfo(0, text));
}

// An unpowered modem is switched on once: the power board is asked to prepare its outputs once
// per switch, also when it cannot.
TEST_F(UhfModemTest, QueryInfoPreparesThePowerOutputsOncePerSwitchOn) {
  std::string text;
  for (const bool prepared : {true, false}) {
    host.canPrepare = prepared;
    host.prepares = 0;
    modem->SetReceiveFormat(1);
    modem->SetTransmitFormat(1);
    // The count below is meaningful only if the previous round ended with the modem switched off;
    // a powered modem would need no switch-on.
    ASSERT_EQ(0, modem->GetPowered());
    EXPECT_EQ(prepared, modem->QueryInfo(3, text));
    // A successful query prepares the outputs for the switch-on and again for the switch-off. A
    // failed preparation ends the query after the first, so there is nothing to switch off.
    EXPECT_EQ(prepared ? 2 : 1, host.prepares.load()) << "one for the switch-on, one for the switch-off";
  }
}

// The radio connection screen's question: an external radio counts as linked when it reports a
// frequency; asking neither switches the radio's power nor leaves the poll shut out.
TEST_F(UhfModemTest, ARemoteRadioIsLinkedWhenItReportsAFrequency) {
  model->info[0] = "1234";
  const struct {
    int type;
    const char* frequency;
    bool linked;
  } cases[] = {{4, "433125000", true}, {4, "0", false}, {4, "", false}, {1, "433125000", false}};
  // The last case reports a real frequency on type 1 and must still answer false, because only
  // type 4 can be linked or not.
  for (const auto& c : cases) {
    host.type = c.type;
    model->values[0] = c.frequency;
    model->ClearCalls();
    EXPECT_EQ(modem->HasFrequency(), c.linked) << c.type << " " << c.frequency;
    if (c.type == 4) {
      EXPECT_THAT(model->Calls(), ElementsAre("enter", "enter", "get 0", "leave")) << c.frequency;
    }
    EXPECT_TRUE(modem->IsReady());
  }
  EXPECT_TRUE(host.Lines().empty()) << "the power line is left alone";
}

// The values sit on both sides of each limit: -49 is "Excellent" but -50 is "Very good", and the
// same step lies between -69 and -70, -89 and -90, and -104 and -105.
TEST(UhfModemTexts, RssiWordsAndParsing) {
  const std::pair<int, const char*> words[] = {{-49, "Excellent"}, {-50, "Very good"}, {-69, "Very good"},
                                               {-70, "Good"},      {-89, "Good"},      {-90, "Low"},
                                               {-104, "Low"},      {-105, "Very low"}};
  for (const auto& word : words) EXPECT_EQ(word.second, WQUhfModem::GetRssiQualityText(word.first)) << word.first;
  std::string text = "-85 dBm";
  EXPECT_EQ(-85.0, WQUhfModem::ParseRssi(text));
  // ParseRssi also changes its argument, cutting the unit off, so a caller that still needs the
  // full text must keep a copy.
  EXPECT_EQ("-85", text);
  text = "0 dBm";
  // A reading of 0 is replaced by -147, so it does not pass for the strongest signal in a
  // comparison.
  EXPECT_EQ(-147.0, WQUhfModem::ParseRssi(text));
  text = "-72";
  EXPECT_EQ(-72.0, WQUhfModem::ParseRssi(text));
  text = "none";
  // NaN compares unequal even to itself, so an equality check could not detect the text without a
  // number.
  EXPECT_TRUE(std::isnan(WQUhfModem::ParseRssi(text)));
}

// The only test of this binary that asks for the connection kind: the first call in the process
// sets it, later calls (of this modem or of a modem made afterwards) do not.
TEST_F(UhfModemTest, ConnectionKindIsSetOnceInTheProcess) {
  modem->UpdateConnectionTypeOnce();
  EXPECT_EQ(5, host.kind);
  modem->SetTransmitFormat(8);
  modem->UpdateConnectionTypeOnce();
  EXPECT_EQ(5, host.kind);
  EXPECT_EQ(1, host.kindWrites);
  WQUhfModem remade(host, sleeper);
  remade.SetTransmitFormat(8);
  remade.UpdateConnectionTypeOnce();
  EXPECT_EQ(5, host.kind) << "a modem made again set the kind anew";
  // Both modems share the host, so a single write covers the two of them together.
  EXPECT_EQ(1, host.kindWrites);
}

// Checks first that missing statistics leave the caller's list as it was, then how several records
// are combined, and last the replacement of unusable values.
TEST_F(UhfModemTest, LinkQualityTexts) {
  std::vector<std::string> texts{"kept"};
  modem->GetLinkQualityTexts(texts);
  EXPECT_THAT(texts, ElementsAre("kept")) << "no statistics";
  host.hasStatistics = true;
  modem->GetLinkQualityTexts(texts);
  // The host now answers true but with an empty list, which must be treated like no statistics at
  // all.
  EXPECT_THAT(texts, ElementsAre("kept")) << "no records";
  host.statistics = {{97.25, 1, 100, 3}, {50.0, 2, 20, 1}};
  host.station = 42;
  host.hasDistance = true;
  host.distance = 1234.5678;
  modem->GetLinkQualityTexts(texts);
  // The percentages are listed one per record, while the other fields are added up: 1 + 2 gives "3
  // sec", 100 + 20 gives 120 and 3 + 1 gives 4. The value 97.25 is exact in binary and halfway
  // between two texts, so it is printed as 97.2 with round-half-to-even. The distance has three
  // decimals.
  EXPECT_THAT(texts, ElementsAre("97.2, 50.0%", "3 sec", "120", "4", "42", "1234.568 m"));
  host.station = -1;
  // The host still claims to have a distance, so the NaN itself must be recognised and shown as
  // "N/A".
  host.distance = std::nan("");
  modem->GetLinkQualityTexts(texts);
  EXPECT_EQ("N/A", texts[4]);
  EXPECT_EQ("N/A", texts[5]);
}

// A receiver model that answers the transmitted-byte counter with a given reply.
class CounterReceiver final : public WQRM::ReceiverModel {
 public:
  int GetParameter(const char*, std::string* reply, int) override {
    // The parameter hides the member of the same name, so this-> is needed to reach the scripted
    // text. The caller may pass no buffer.
    if (reply) *reply = this->reply;
    return answers ? WQRM::ReplyCode::Done : WQRM::ReplyCode::Timeout;
  }
  int SetParameter(const char*, const char*, int, std::string*) override { return WQRM::ReplyCode::Done; }
  std::string reply;
  bool answers = true;
};

// The count is carried from one case to the next, which is how the failures are proved harmless:
// after 4096 has been read, four unusable replies must leave 4096 in place until 8192 arrives.
TEST_F(UhfModemTest, AFailedCounterReadLeavesTheCountAndSaysSo) {
  int count = 17;
  EXPECT_FALSE(modem->GetTransmittedByteCount(count)) << "no receiver behind the model";
  EXPECT_EQ(17, count);
  const boost::intrusive_ptr<CounterReceiver> receiver(new CounterReceiver);
  model->SetReceiverModel(receiver);
  struct Case {
    const char* reply;
    bool answers, read;
    int count;
  } cases[] = {
      {"4096", true, true, 4096}, {"n/a", true, false, 4096}, {"", true, false, 4096},
      {"12x", true, false, 4096}, {"99999999999", true, false, 4096}, {"8192", true, true, 8192},
  };
  for (const Case& c : cases) {
    receiver->reply = c.reply;
    receiver->answers = c.answers;
    EXPECT_EQ(c.read, modem->GetTransmittedByteCount(count)) << c.reply;
    EXPECT_EQ(c.count, count) << c.reply;
  }
  model->SetReceiverModel(nullptr);
}

TEST_F(UhfModemTest, TransmittedByteCountAndAlarm) {
  // With no format in use the answer is true without the line state being needed. Once a format is
  // set, it depends on parameter 10, and a read that fails gives false.
  EXPECT_TRUE(modem->CheckPortAlarm()) << "both formats none";
  modem->SetReceiveFormat(6);
  EXPECT_FALSE(modem->CheckPortAlarm()) << "the model cannot answer the line state";
  model->values[10] = "1";
  EXPECT_TRUE(modem->CheckPortAlarm());
}

// Holds the external radio in controlling mode 1, where the hold also powers it, and checks that
// the poll is refused until SetIdle and works again afterwards.
TEST_F(UhfModemTest, AHeldRadioIsPoweredAndLeftAloneByThePollUntilIdle) {
  host.type = 4;
  host.mode = 1;
  model->values[0] = "0";
  EXPECT_TRUE(modem->HoldForService());
  EXPECT_TRUE(modem->IsHeld());
  EXPECT_EQ(host.Lines().back(), 0) << "line 0, level 0: powered";
  EXPECT_EQ(host.Consumer(WQUhfModem::kUhfConsumer), 1.0);
  model->ClearCalls();
  std::vector<std::string> lines;
  EXPECT_FALSE(modem->PollStatus(lines, 7));
  EXPECT_TRUE(model->Calls().empty()) << "nothing sent into the sweep";
  modem->SetIdle();
  EXPECT_FALSE(modem->IsHeld());
  EXPECT_TRUE(modem->PollStatus(lines, 7));

  // Another controlling mode holds without touching the power line.
  host.mode = 2;
  // Compares the number of switches before and after, because the last recorded value alone would
  // not reveal a repeated switch to the same level.
  const std::size_t switched = host.Lines().size();
  EXPECT_TRUE(modem->HoldForService());
  EXPECT_EQ(host.Lines().size(), switched);
  modem->SetIdle();
}

// Without a radio the L-band commands and the test toggles reach nothing and say nothing.
TEST(UhfModemAbsent, LBandCommandsAndTestTogglesAreSilent) {
  // Capturing starts before the objects are made, so a message from their construction would be
  // caught as well.
  TestSupport::LogCapture log;
  WQLBandModem lband([] { return std::shared_ptr<WQUhfModem>(); });
  lband.SetFrequency(1545000000);
  lband.SetLinkId(26);
  lband.SetSignalType("3");
  lband.SetAntennaPower("1");
  lband.SetMessage("7");
  Util::ManualSleeper sleeper;
  WQUhfTestModel test([] { return std::shared_ptr<WQUhfModem>(); }, sleeper);
  test.ToggleU1();
  // The toggle returns before it records a test as active, so no test is shown as running when
  // there is no radio to send it.
  EXPECT_EQ("None", test.GetTestName());
  EXPECT_EQ(L"", log.TextNow());
}

}  // namespace
}  // namespace UhfDeviceTest
