// The GPRS modem's steps against the simulated phone module and communication board, the link
// over the recording dial-up double.

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "GsmModemScenario.h"
#include "GsmModemSimulator.h"

#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "DialUp/RecordingDialUp.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Time/Sleeper.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using Host::DialUp::RecordingDialUp;

namespace {

// Each bench takes two numbers, so the first uses COM150 and COM151 and the next COM152 and
// COM153, and terminals are not reused within a run.
std::atomic<int> nextPort{0};

// The board and the module on their terminals, the board model switching the phone, the AT
// model on the module's port.
struct ModuleBench {
  // The order matters: the simulators are opened and started before the models connect to them,
  // the phone is then switched off, and the modem under test is built last on top of it all.
  explicit ModuleBench(const std::string& scenarioText) : modem(Scenario(scenarioText)) {
    const int index = nextPort.fetch_add(2);
    const std::wstring boardName = L"COM" + std::to_wstring(150 + index);
    const std::wstring modemName = L"COM" + std::to_wstring(151 + index);
    ComBoardSim::BoardScenario boardScenario;
    boardScenario.startHigh = true;
    board = std::make_unique<ComBoardSim::ComBoardSimulator>(boardScenario);
    // Ties the two simulators together: the board's phone output powers the module. The listener
    // captures this bench, so it relies on the modem member still being there.
    board->SetPhoneListener([this](bool on) { modem.SetPhonePower(on); });
    board->Open(boardName);
    board->Start();
    modem.Open(modemName);
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(modem.Start());
    boardModel.SetPortAddress(L"Serial:" + boardName + L":115200");
    EXPECT_TRUE(boardModel.Connect());
    // The board starts with the phone on: the modem is to switch it on itself.
    EXPECT_TRUE(boardModel.SwitchModule(1, false));
    Communication::PortAddress address;
    Communication::ParsePortAddress(L"Serial:" + modemName + L":115200", address);
    port.SetConfiguration(address);
    // The AT model gets only a pointer to the port, which therefore has to outlive it as a member
    // of the bench.
    auto model = std::make_unique<GsmModemModel>(&port, nullptr, sleeper);
    // Switching on goes from this callback to the board model, over the terminal to the board
    // simulator, and through its listener to the module's power. The link itself never touches the
    // module: the dialer runs over the recording double.
    gprs = std::make_unique<WQGprsModem>([this](bool on) { return boardModel.SwitchModule(1, on); }, std::move(model),
                                         std::make_unique<Gprs::GprsRasDialer>(dialUp, "/dev/ttyGSM"));
    gprs->GetDialer().SetDialDelay(std::chrono::milliseconds(0));
  }
  ~ModuleBench() {
    // The modem goes first, since it still uses the port, the board model and the sleeper; only
    // then are the simulators stopped.
    gprs.reset();
    modem.Stop();
    board->Stop();
  }
  static GsmSim::GsmModemScenario Scenario(const std::string& text) {
    GsmSim::GsmModemScenario scenario;
    std::string error;
    EXPECT_TRUE(GsmSim::ParseGsmScenario(text, scenario, error)) << error;
    return scenario;
  }

  // Declared ahead of boardModel, which is built with it. Members are created from top to bottom
  // and destroyed in reverse.
  Util::ScaledSleeper sleeper{0.01};
  GsmSim::GsmModemSimulator modem;
  std::unique_ptr<ComBoardSim::ComBoardSimulator> board;
  ComBoardModel boardModel{sleeper};
  BasicPort port;
  std::shared_ptr<RecordingDialUp> dialUp = std::make_shared<RecordingDialUp>();
  std::unique_ptr<WQGprsModem> gprs;
};

WQGprsModem::DialValues Values() {
  WQGprsModem::DialValues values;
  values.user = L"web";
  values.password = L"secret";
  values.apn = L"internet.example";
  return values;
}

}  // namespace

TEST(WQGprsModemTest, SwitchesOnInitialisesReadsTheTextsAndDials) {
  // The two registration numbers are for the network and for GPRS: 5 is read below as "REGISTERED,
  // ROAMING" and 1 as "REGISTERED".
  ModuleBench bench("sim pin\npin 4321\nregistration padded 5 1\ncsq 20\noperator Net One\nimei 490154203237518\n"
                    "model H24 GPRS\n");
  WQGprsModem& gprs = *bench.gprs;
  EXPECT_EQ(gprs.GetState(), WQGprsModem::SwitchedOff);
  EXPECT_EQ(gprs.GetSimStatusText(), L"--");
  // With the module off there is nothing to ask, and -1 stands for no text read.
  EXPECT_EQ(gprs.ReadNextText(), -1);

  ASSERT_TRUE(gprs.SwitchOn());
  EXPECT_EQ(gprs.GetState(), WQGprsModem::SwitchedOn);
  // The board's transcript shows that the power really went through the board, and that it was not
  // just the state that changed.
  const auto notes = bench.board->GetTranscript().Notes();
  EXPECT_NE(std::find(notes.begin(), notes.end(), "phone power on"), notes.end());
  ASSERT_TRUE(gprs.Initialise(L"4321"));
  EXPECT_EQ(gprs.GetState(), WQGprsModem::Initialised);
  EXPECT_EQ(gprs.GetModuleType(), WQGprsModem::H24Module);
  EXPECT_TRUE(bench.modem.WaitForLine("AT+CPIN=\"4321\"", 2000));
  EXPECT_EQ(gprs.GetSimStatusText(), L"READY");
  EXPECT_EQ(gprs.GetNetworkText(), L"REGISTERED, ROAMING");

  // One text per turn, all of them in order, then the turn starts again.
  for (int text = 0; text < WQGprsModem::kTextCount; ++text) EXPECT_EQ(gprs.ReadNextText(), text);
  // The loop has gone through 0 to kTextCount - 1, so the next read wraps round to the first text.
  EXPECT_EQ(gprs.ReadNextText(), WQGprsModem::SimText);
  EXPECT_EQ(gprs.GetGprsNetworkText(), L"REGISTERED");
  EXPECT_NE(gprs.GetRssiText(), L"--");
  EXPECT_EQ(gprs.GetOperatorText(), L"Net One");
  EXPECT_EQ(gprs.GetImeiText(), L"490154203237518");

  EXPECT_FALSE(gprs.IsConnected());
  ASSERT_TRUE(gprs.Connect(Values()));
  // The state stays Connecting even when the link is up; IsConnected is what tells the two apart.
  EXPECT_EQ(gprs.GetState(), WQGprsModem::Connecting);
  EXPECT_TRUE(gprs.IsConnected());
  ASSERT_EQ(bench.dialUp->entries().size(), 1u);
  EXPECT_EQ(bench.dialUp->entries()[0].device, "/dev/ttyGSM");
  EXPECT_EQ(bench.dialUp->entries()[0].apn, "internet.example");
  EXPECT_EQ(gprs.ReadNextText(), -1) << "the tty belongs to the link";

  EXPECT_TRUE(gprs.Disconnect());
  EXPECT_EQ(gprs.GetState(), WQGprsModem::Disconnected);
  EXPECT_FALSE(gprs.IsConnected());
  EXPECT_EQ(bench.dialUp->hangUps(), 1);

  gprs.SwitchOff();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::SwitchedOff);
}

TEST(WQGprsModemTest, InitialisationStopsAtTheSimOrTheNetwork) {
  struct Case {
    const char* scenario;
    const wchar_t* pin;
    const wchar_t* simText;
    const wchar_t* networkText;
  };
  // The PIN 9999 does not match the scenario's 1234, the second SIM asks for its PUK, and the
  // third is ready but denied by the network. In the first two the network text stays "--", as the
  // initialisation ends at the SIM.
  const Case cases[] = {
      {"sim pin\npin 1234\n", L"9999", L"INVALID PIN", L"--"},
      {"sim puk\n", L"1234", L"PUK CODE REQUIRED", L"--"},
      {"sim ready\nregistration padded 3 0\n", L"", L"READY", L"REGISTRATION DENIED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    ModuleBench bench(c.scenario);
    ASSERT_TRUE(bench.gprs->SwitchOn());
    EXPECT_FALSE(bench.gprs->Initialise(c.pin));
    // A failed initialisation leaves the module powered, so the state stays SwitchedOn and does
    // not drop back to off.
    EXPECT_EQ(bench.gprs->GetState(), WQGprsModem::SwitchedOn);
    EXPECT_EQ(bench.gprs->GetSimStatusText(), c.simText);
    EXPECT_EQ(bench.gprs->GetNetworkText(), c.networkText);
    EXPECT_FALSE(bench.gprs->Connect(Values())) << "no dial before the initialisation";
    EXPECT_EQ(bench.dialUp->dials(), 0);
  }
}

TEST(WQGprsModemTest, CdmaModuleReadsOnlyNetworkAndSignal) {
  ModuleBench bench("model C24 CDMA\nregistration plain 1 1\n");
  ASSERT_TRUE(bench.gprs->SwitchOn());
  ASSERT_TRUE(bench.gprs->Initialise(L""));
  EXPECT_EQ(bench.gprs->GetModuleType(), WQGprsModem::CdmaModule);
  // The turn has just two texts for this module, so the third read is the network again and the
  // SIM and operator texts keep their "--".
  EXPECT_EQ(bench.gprs->ReadNextText(), WQGprsModem::NetworkText);
  EXPECT_EQ(bench.gprs->ReadNextText(), WQGprsModem::RssiText);
  EXPECT_EQ(bench.gprs->ReadNextText(), WQGprsModem::NetworkText);
  EXPECT_EQ(bench.gprs->GetSimStatusText(), L"--");
  EXPECT_EQ(bench.gprs->GetOperatorText(), L"--");
}

TEST(WQGprsModemTest, FailedDialAndRefusedValuesLeaveNoLink) {
  ModuleBench bench("registration plain 1 1\n");
  ASSERT_TRUE(bench.gprs->SwitchOn());
  ASSERT_TRUE(bench.gprs->Initialise(L""));
  WQGprsModem::DialValues unsafe = Values();
  // The quote and the line break make the dialer refuse the entry before any dial, so the modem
  // stays Initialised. A dial that was tried and failed moves it to Disconnected instead.
  unsafe.apn = L"internet\"\r\nATH";
  EXPECT_FALSE(bench.gprs->Connect(unsafe));
  EXPECT_TRUE(bench.dialUp->entries().empty());
  EXPECT_EQ(bench.gprs->GetState(), WQGprsModem::Initialised);

  // The script covers one dial only; once it is used up, the Connect at the end of the test
  // succeeds.
  bench.dialUp->ScriptDials({false});
  EXPECT_FALSE(bench.gprs->Connect(Values()));
  EXPECT_EQ(bench.gprs->GetState(), WQGprsModem::Disconnected);
  EXPECT_FALSE(bench.gprs->IsConnected());
  EXPECT_EQ(bench.gprs->GetDialer().GetFailedDials(), 1);
  // From disconnected the next dial may go.
  EXPECT_TRUE(bench.gprs->Connect(Values()));
}

TEST(WQGprsModemTest, StatusStepsFollowTheWantedLinkAndRedialAfterAFailure) {
  ModuleBench bench("sim pin\npin 4321\nregistration plain 1 1\nmodel H24 GPRS\n");
  WQGprsModem& gprs = *bench.gprs;
  // UpdateStatus takes no arguments, so the PIN for the initialisation and the values for the dial
  // come from this source.
  gprs.SetProfileSource([] { return WQGprsModem::Profile{L"4321", Values()}; });
  gprs.UpdateStatus();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::SwitchedOff) << "not wanted: the phone stays off";

  // The first dial is to fail and the second to succeed, which takes the steps through one full
  // restart.
  bench.dialUp->ScriptDials({false, true});
  gprs.SetLinkWanted(true);
  // On, initialised, one turn of the texts one a step, then the dial on the worker.
  const auto initialiseAndDial = [&] {
    // One pass takes kTextCount + 2 steps: the initialisation, one step for each text, and the
    // dial. An ASSERT in here leaves only the lambda, not the test.
    gprs.UpdateStatus();
    ASSERT_EQ(gprs.GetState(), WQGprsModem::Initialised);
    for (int text = 0; text < WQGprsModem::kTextCount; ++text) {
      gprs.UpdateStatus();
      ASSERT_EQ(gprs.GetState(), WQGprsModem::Initialised) << text;
    }
    // This step only starts the dial and returns; the result comes later from the worker and is
    // picked up by a further step.
    gprs.UpdateStatus();
    ASSERT_EQ(gprs.GetState(), WQGprsModem::Connecting);
  };
  gprs.UpdateStatus();
  ASSERT_EQ(gprs.GetState(), WQGprsModem::SwitchedOn);
  initialiseAndDial();
  EXPECT_TRUE(bench.modem.WaitForLine("AT+CPIN=\"4321\"", 2000));
  EXPECT_EQ(gprs.GetSimStatusText(), L"READY");
  EXPECT_EQ(gprs.GetGprsNetworkText(), L"REGISTERED") << "the texts were read before the dial";
  // The failure has to be counted before the next step, which could otherwise still find the dial
  // under way.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return gprs.GetDialer().GetFailedDials() == 1; }));
  gprs.UpdateStatus();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::Disconnected) << "the failed dial is seen by the next step";

  // From Disconnected the modem does not simply dial again: it returns to SwitchedOn and goes
  // through the initialisation and the texts once more.
  gprs.UpdateStatus();
  ASSERT_EQ(gprs.GetState(), WQGprsModem::SwitchedOn);
  initialiseAndDial();
  ASSERT_TRUE(TestSupport::WaitFor([&] { return gprs.IsConnected(); }));
  // A step while the link is up changes nothing, and the count of two dials shows that it did not
  // start a third.
  gprs.UpdateStatus();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::Connecting) << "the link is up";
  EXPECT_EQ(bench.dialUp->dials(), 2);
  EXPECT_EQ(bench.dialUp->passwords().back(), "secret");

  // The link drops: it is let go and the modem starts over.
  bench.dialUp->SetState(gprs.GetDialer().GetHandle(), Host::DialUp::kDisconnected);
  // The step notices the lost link by itself, without a call to Disconnect; the step after it
  // begins the restart.
  gprs.UpdateStatus();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::Disconnected);
  EXPECT_EQ(gprs.GetDialer().GetStatusText(), L"Disconnected");
  gprs.UpdateStatus();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::SwitchedOn);

  // Counted before and after, because the bench's own switch-off and the restarts may already have
  // left such notes.
  const auto offNotes = [&] {
    const auto notes = bench.board->GetTranscript().Notes();
    return std::count(notes.begin(), notes.end(), "phone power off");
  };
  const auto offBefore = offNotes();
  // Once the link is no longer wanted, a single step switches the phone off, and it does so
  // exactly once.
  gprs.SetLinkWanted(false);
  gprs.UpdateStatus();
  EXPECT_EQ(gprs.GetState(), WQGprsModem::SwitchedOff);
  EXPECT_EQ(offNotes(), offBefore + 1);
}

TEST(WQGprsModemTest, ModuleTypeOfIdentification) {
  // The module number alone is enough, it may stand inside a longer text as in the next line, and
  // anything unrecognised counts as OtherModule.
  EXPECT_EQ(WQGprsModem::ModuleTypeOf(L"C24"), WQGprsModem::CdmaModule);
  EXPECT_EQ(WQGprsModem::ModuleTypeOf(L"MOTOROLA H24"), WQGprsModem::H24Module);
  EXPECT_EQ(WQGprsModem::ModuleTypeOf(L"SIM-GSM-1"), WQGprsModem::OtherModule);
}
