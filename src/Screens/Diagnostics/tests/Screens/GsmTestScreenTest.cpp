// The GSM test: the modem sequence's outcomes against scripted slots (no waits: the sleeper
// only counts), and the screen's runs on their worker threads with the lock texts, the seven
// lines per slot, the buttons and the restart of the connection.

#include <mutex>
#include <stdexcept>
#include <thread>

#include "Controls/Labels/CKP4LabelControl.h"
#include "DiagnosticsScreensFixture.h"
#include "LoggedLines.h"
#include "Screens/Diagnostics/Commands/CKP4GSMTestCommands.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Helpers/CKP4GsmDevices.h"
#include "Diagnostics/Models/CKP4GSMTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Screens/Diagnostics/Screens/CKP4GSMTestScreen.h"
#include "Support/HeldGate.h"
#include "Support/WaitFor.h"

using namespace Diagnostics;

namespace {

struct SlotScript {
  bool switches = true;
  bool responds = true;
  std::wstring sim = L"READY";
  std::wstring network = L"REGISTERED";
  int rssi = -73;
};

// Slots by number; every call is recorded. A gate, when set, holds the run inside "AT".
struct ScriptedGsm : Helpers::IKP4GsmDevices {
  std::mutex lock;
  std::map<int, SlotScript> slots;
  int current = 0;
  std::vector<std::string> calls;
  TestSupport::HeldGate* gate = nullptr;
  bool throwOnVendor = false;
  TestSupport::HeldGate* restartGate = nullptr;
  bool throwOnRestart = false;

  SlotScript& Current() { return slots[current]; }
  void Note(const std::string& call) {
    std::lock_guard<std::mutex> guard(lock);
    calls.push_back(call);
  }
  void StopModem() override { Note("stop"); }
  bool SwitchSim(int slot) override {
    Note("PORT SIM " + std::to_string(slot));
    if (!slots[slot].switches) return false;
    current = slot;
    return true;
  }
  void OpenDataStream() override {}
  bool IsResponding() override {
    Note("AT");
    if (gate) gate->Enter();
    return Current().responds;
  }
  std::wstring GetSimStatus() override {
    Note("AT+CPIN?");
    return Current().sim;
  }
  std::wstring GetNetworkStatus(bool) override {
    Note("AT+CREG?");
    return Current().network;
  }
  int GetRssi() override {
    Note("AT+CSQ");
    return Current().rssi;
  }
  std::wstring GetVendor() override {
    if (throwOnVendor) throw std::runtime_error("port closed");
    return L"Telit";
  }
  std::wstring GetRevision() override { return L"10.00.146"; }
  std::wstring GetSerialNumber() override { return L"356938035643809"; }
  std::wstring GetOperator() override { return L"Vodafone"; }
  void SwitchModule(int module, bool on) override { Note("module " + std::to_string(module) + (on ? " on" : " off")); }
  void StartGsmConnection() override {
    Note("restart on " + std::to_string(current));
    if (restartGate) restartGate->Enter();
    if (throwOnRestart) throw std::runtime_error("no modem");
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> guard(lock);
    return calls;
  }
};

struct CountingSleeper : Util::ISleeper {
  std::atomic<int> waits{0};
  void SleepMs(int ms) override {
    if (ms == 1000) ++waits;
  }
};

TEST(GsmSequenceTest, EveryWayASlotEnds) {
  struct Case {
    const char* name;
    SlotScript script;
    int result;
    std::wstring sim, network;
    int rssi;
    int waits;
  };
  auto with = [](auto change) {
    SlotScript script;
    change(script);
    return script;
  };
  const Case cases[] = {
      {"passes", {}, Passed, L"READY", L"REGISTERED", -73, 3},
      {"switch refused", with([](SlotScript& s) { s.switches = false; }), Failed, L"Can not switch to card.", L"-1", -1, 0},
      {"silent modem", with([](SlotScript& s) { s.responds = false; }), Failed, L"Sim card is not active.", L"-1", -1, 10},
      {"SIM not ready", with([](SlotScript& s) { s.sim = L"PIN CODE REQUIRED"; }), Failed, L"PIN CODE REQUIRED", L"-1", -1, 11},
      {"roaming", with([](SlotScript& s) { s.network = L"REGISTERED, ROAMING"; }), Failed, L"READY", L"REGISTERED, ROAMING", -1, 12},
      {"lowest level", with([](SlotScript& s) { s.rssi = -120; }), Passed, L"READY", L"REGISTERED", -120, 3},
      {"highest level", with([](SlotScript& s) { s.rssi = -50; }), Passed, L"READY", L"REGISTERED", -50, 3},
      {"too weak", with([](SlotScript& s) { s.rssi = -121; }), Failed, L"READY", L"REGISTERED", -121, 3},
      {"too strong", with([](SlotScript& s) { s.rssi = -49; }), Failed, L"READY", L"REGISTERED", -49, 3},
      {"no reading", with([](SlotScript& s) { s.rssi = 999; }), Failed, L"READY", L"REGISTERED", 999, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedGsm gsm;
    gsm.slots[1] = c.script;
    CountingSleeper sleeper;
    const Diagnostics::Commands::GSMTest::SlotOutcome outcome = Diagnostics::Commands::GSMTest::CKP4StartCommand::Do(1, gsm, sleeper);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.fields.simStatus, c.sim);
    EXPECT_EQ(outcome.fields.networkStatus, c.network);
    EXPECT_EQ(outcome.fields.rssi, c.rssi);
    EXPECT_EQ(sleeper.waits.load(), c.waits);
    const bool reachedEnd = c.rssi != -1;
    EXPECT_EQ(outcome.fields.vendor, reachedEnd ? L"Telit" : L"-1");
    EXPECT_EQ(outcome.fields.operatorName, reachedEnd ? L"Vodafone" : L"-1");
    // Only a slot that got through switches the phone module off.
    const std::vector<std::string> calls = gsm.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "module 1 off"), reachedEnd ? 1 : 0);
  }

  // The order of the conversation, and a device failing half-way.
  ScriptedGsm gsm;
  CountingSleeper sleeper;
  Diagnostics::Commands::GSMTest::CKP4StartCommand::Do(1, gsm, sleeper);
  EXPECT_EQ(gsm.Calls(), (std::vector<std::string>{"stop", "PORT SIM 1", "AT", "AT+CPIN?", "AT+CREG?", "AT+CSQ",
                                                   "module 1 off"}));
  gsm.throwOnVendor = true;
  const auto outcome = Diagnostics::Commands::GSMTest::CKP4StartCommand::Do(1, gsm, sleeper);
  EXPECT_EQ(outcome.result, Failed);
  EXPECT_EQ(outcome.fields.rssi, -73);
  EXPECT_EQ(outcome.fields.vendor, L"-1");
}

class GsmTestScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    TestResultsIni().Clear();
    CKP4LocalTestsModel::GetInstance().Load(false);
    gsm_ = std::make_shared<ScriptedGsm>();
    gsm_->slots[2].switches = false;
    Helpers::SetGsmDevices(gsm_);
    Helpers::SetGsmSleeper(std::make_shared<CountingSleeper>());
  }
  void TearDown() override {
    DiagnosticsScreensTest::TearDown();
    Helpers::SetGsmDevices(nullptr);
    Helpers::SetGsmSleeper(nullptr);
    TestResultsIni().Clear();
  }
  Screens::CKP4GSMTestScreen* Screen() { return dynamic_cast<Screens::CKP4GSMTestScreen*>(Current()); }
  Models::CKP4GSMTestPartialModel* Slot(int index) {
    auto* model = CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4GSMTestCombinedModel>(72);
    return dynamic_cast<Models::CKP4GSMTestPartialModel*>(std::next(model->GetPartials().begin(), index)->get());
  }
  std::vector<std::wstring> Lines(int slot) {
    std::vector<std::wstring> lines;
    for (int line = 0; line < 7; ++line) lines.push_back(Screen()->GetSimLabel(slot, line)->GetLabel()->GetText().ToWide());
    return lines;
  }
  // Runs the GUI thread's queue until the run's last change (the lock box gone) has come.
  bool WaitForRunEnd() {
    return TestSupport::WaitFor([this] {
      RunUntilIdle();
      const std::vector<std::string> calls = gsm_->Calls();
      return !calls.empty() && calls.back().rfind("restart", 0) == 0 && !Screen()->GetLockControl() &&
             !Screen()->GetStartButton()->IsGrayedOut();
    });
  }
  std::wstring LockText() {
    Controls::CKP4ApplicationLockControl* box = Screen()->GetLockControl();
    return box && box->IsLocked() ? box->GetMessageLabel()->GetLabel()->GetText().ToWide() : L"";
  }
  std::shared_ptr<ScriptedGsm> gsm_;
};

TEST_F(GsmTestScreenTest, AFreshScreenShowsNoAnswersForEitherSlot) {
  Show(72);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Lines(1), (std::vector<std::wstring>{L"     SIM: N/A", L"     Network: N/A", L"     RSSI: N/A",
                                                 L"     Vendor: N/A", L"     Revision: N/A", L"     S/N: N/A",
                                                 L"     Operator: N/A"}));
  EXPECT_EQ(Lines(2), Lines(1));
}

TEST_F(GsmTestScreenTest, TheCombinedRunTestsBothSlotsAndTheResultsReachTheFile) {
  Show(72);
  const TestSupportLog::LoggedLines log;
  TestSupport::HeldGate gate;
  gsm_->gate = &gate;
  Run(Screen()->GetStartButton()->GetCommand());
  gate.WaitEntered();
  ASSERT_TRUE(TestSupport::WaitFor([this] {
    RunUntilIdle();
    return !LockText().empty();
  }));
  EXPECT_EQ(LockText(), L"Please wait, the testing SIM: 1 is in process.");
  EXPECT_TRUE(Screen()->GetSim1Button()->IsGrayedOut());
  EXPECT_TRUE(Screen()->GetStartButton()->IsGrayedOut());
  gsm_->gate = nullptr;
  gate.Release();
  ASSERT_TRUE(WaitForRunEnd());

  EXPECT_EQ(Slot(0)->GetResult(), Passed);
  EXPECT_EQ(Slot(1)->GetResult(), Failed);
  EXPECT_EQ(Lines(1)[0], L"     SIM: READY");
  EXPECT_EQ(Lines(1)[2], L"     RSSI: -73");
  EXPECT_EQ(Lines(1)[6], L"     Operator: Vodafone");
  EXPECT_EQ(Lines(2)[0], L"     SIM: Can not switch to card.");
  EXPECT_EQ(Lines(2)[1], L"     Network: -1");
  EXPECT_EQ(Lines(2)[2], L"     RSSI: -1");
  EXPECT_FALSE(Screen()->GetSim2Button()->IsGrayedOut());
  EXPECT_EQ(gsm_->Calls().back(), "restart on 1");
  // The run's only line: slot 2's refused switch.
  EXPECT_EQ(log.Count("Commands::GSMTest"), 1u) << log.Text();
  EXPECT_EQ(log.Count("Commands::GSMTest::CKP4StartCommand::Do() - Error switching to sim card.\r\n"), 1u)
      << log.Text();

  Show(380);
  const std::string file = ReadWhole(ResultsFile());
  EXPECT_NE(file.find("SIM Card #1 Result=1"), std::string::npos) << file;
  EXPECT_NE(file.find("SIM Card #2 Result=-1"), std::string::npos);
  EXPECT_NE(file.find("SIM Card #1 RSSI=-73"), std::string::npos);
}

TEST_F(GsmTestScreenTest, ASingleRunLocksWithItsOwnTextAndRestartsOnTheTestedSlot) {
  gsm_->slots[2] = SlotScript();
  gsm_->slots[2].rssi = -90;
  Show(72);
  TestSupport::HeldGate gate;
  gsm_->gate = &gate;
  Run(Screen()->GetSim2Button()->GetCommand());
  gate.WaitEntered();
  ASSERT_TRUE(TestSupport::WaitFor([this] {
    RunUntilIdle();
    return !LockText().empty();
  }));
  EXPECT_EQ(LockText(), L"Please whait, the testing SIM: 2 is in process.");
  // A second press while the run is on starts nothing.
  Run(Screen()->GetSim2Button()->GetCommand());
  gsm_->gate = nullptr;
  gate.Release();
  ASSERT_TRUE(WaitForRunEnd());
  const std::vector<std::string> calls = gsm_->Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "PORT SIM 2"), 1);
  EXPECT_EQ(calls.back(), "restart on 2");
  EXPECT_EQ(Slot(1)->GetResult(), Passed);
  EXPECT_EQ(Slot(0)->GetResult(), NotTested);
  EXPECT_EQ(Lines(2)[2], L"     RSSI: -90");
}

TEST_F(GsmTestScreenTest, ARunsAnswersReachTheModelAlsoWhenTheScreenWentMeanwhile) {
  Show(72);
  const std::weak_ptr<Screens::CKP4GSMTestScreen*> handle = Screen()->GetHandle();
  TestSupport::HeldGate gate;
  gsm_->restartGate = &gate;
  gsm_->throwOnRestart = true;
  const TestSupportLog::LoggedLines log;
  Run(Screen()->GetSim1Button()->GetCommand());
  // The slot's answers are posted; the run waits in the restart of the connection.
  gate.WaitEntered();
  // Let the run end only once the screen is going: its lines are gone, the answers are not.
  std::thread release([&] {
    TestSupport::WaitFor([&] { return handle.expired(); });
    gate.Release();
  });
  Show(380);
  release.join();
  ASSERT_TRUE(TestSupport::WaitFor([this] {
    RunUntilIdle();
    return Slot(0)->GetResult() == Passed;
  }));
  EXPECT_EQ(Slot(0)->GetRssi(), -73);
  EXPECT_EQ(log.Count("Commands::GSMTest"), 0u) << "a failed restart is not logged: " << log.Text();
}

TEST_F(GsmTestScreenTest, TheLinesStandCloseAndTheNavigationRowKeepsClearOfTheLast) {
  Show(72);
  CKP4LabelControl* last = Screen()->GetSimLabel(1, 6);
  CKP4LabelControl* above = Screen()->GetSimLabel(1, 5);
  ASSERT_NE(ButtonNamed(L"Back"), nullptr);
  EXPECT_EQ(last->GetAbsYPos() - (above->GetAbsYPos() + above->GetHeight()), -4);
  EXPECT_EQ(ButtonNamed(L"Back")->GetAbsYPos() - (last->GetAbsYPos() + last->GetHeight()), 6);
}

}  // namespace
