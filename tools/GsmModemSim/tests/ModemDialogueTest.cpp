// The AT dialogue of the phone module model over a real pseudo-terminal against the simulated
// module.
#include "GsmModemScenario.h"
#include "GsmModemSimulator.h"

#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Generic/LogCapture.h"
#include "Utils/Ports/PortAddress.h"

#include <gmock/gmock.h>

namespace GsmSimTest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A text that does not parse fails the test with the parser's message but does not stop it,
// because EXPECT_TRUE is non-fatal; the modem is then built from whatever the scenario holds at
// that point.
GsmSim::GsmModemScenario Scenario(const std::string& text) {
  GsmSim::GsmModemScenario scenario;
  std::string error;
  EXPECT_TRUE(GsmSim::ParseGsmScenario(text, scenario, error)) << error;
  return scenario;
}

// Joins a simulated modem and the program's modem model through one mapped port name. Open comes
// before the port is configured, because the name leads to the pseudo-terminal only once the
// simulator has mapped it. Tests use different names, so one bench's mapping does not meet
// another's.
struct ModemBench {
  explicit ModemBench(const std::string& scenario, const std::wstring& name) : modem(Scenario(scenario)) {
    modem.Open(name);
    modem.Start();
    Communication::PortAddress address;
    Communication::ParsePortAddress(L"Serial:" + name + L":115200", address);
    port.SetConfiguration(address);
    model = std::make_unique<GsmModemModel>(&port, nullptr, sleeper);
  }
  ~ModemBench() {
    // The model goes first, while the port it points to and the modem's thread are both still
    // there.
    model.reset();
    modem.Stop();
  }
  GsmSim::GsmModemSimulator modem;
  BasicPort port;
  Util::ManualSleeper sleeper;
  std::unique_ptr<GsmModemModel> model;
};

TEST(ModemDialogue, StatusQueries) {
  ModemBench bench("operator Test Net\nimei 490154203237518\ncsq 31\n", L"COM71");
  EXPECT_TRUE(bench.model->IsResponding());
  EXPECT_TRUE(bench.modem.IsEchoOn());
  bench.model->EchoOff();
  EXPECT_FALSE(bench.modem.IsEchoOn());
  EXPECT_EQ(0, bench.model->GetPinState());
  EXPECT_EQ(1, bench.model->GetRegistrationState(false));
  EXPECT_EQ(1, bench.model->GetRegistrationState(true));
  // A signal report of n stands for -113 + 2n dBm, so csq 31 gives -113 + 62 = -51.
  EXPECT_EQ(-51, bench.model->GetSignalLevel());
  EXPECT_EQ(L"Test Net", bench.model->GetOperatorName());
  EXPECT_EQ(L"490154203237518", bench.model->GetImei());
  EXPECT_EQ(L"SIMCOM", bench.model->GetManufacturer());
  EXPECT_EQ(L"R1.04", bench.model->GetRevision());
  EXPECT_EQ(L"GPRS", bench.model->GetPacketService());
  EXPECT_NE(std::wstring::npos, bench.model->GetModelName().find(L"SIM-GSM-1"));
  EXPECT_TRUE(bench.model->SetBearerService(true));
  EXPECT_TRUE(bench.model->GetBearerFlag());
  EXPECT_TRUE(bench.model->SelectGsmNetwork());
  // ElementsAre wants exactly these lines in this order, so a query sent twice or an extra probe
  // fails the test. The second "AT" comes just before AT+CBST, and GetBearerFlag adds no line of
  // its own.
  EXPECT_THAT(bench.modem.Lines(),
              ElementsAre("AT", "ATE0", "AT+CPIN?", "AT+CREG?", "AT+CGREG?", "AT+CSQ", "AT+COPS?", "AT+GSN?", "AT+CGMI?",
                          "AT+CGMR?", "AT+CGPRS?", "AT+CGMM?", "AT", "AT+CBST=7,0,1", "AT+COPS=0,0,\"\",0"));
}

TEST(ModemDialogue, RegistrationFormsSimStatesAndSignal) {
  // The pin column reads 0 ready, 1 PIN wanted, 2 PUK wanted, 3 no card. Rows without a csq line
  // expect -73, which is a report of 20 (-113 + 40); csq 99, the code for an unknown level, comes
  // back as 999.
  const struct {
    const char* scenario;
    int registration;
    int pin;
    int dbm;
  } cases[] = {
      {"registration plain 5\n", 0, 0, -73},       // the plain roaming form is not understood
      {"registration padded 5\n", 5, 0, -73},
      {"registration plain 1\nsim pin\n", 1, 1, -73},
      {"registration padded 3\nsim puk\ncsq 99\n", 3, 2, 999},
      {"sim missing\ncsq 0\n", 1, 3, -113},
  };
  // The index makes the names COM72 to COM76 for the five rows. A sixth row would take COM77, and
  // a seventh COM78, which the next test uses.
  int index = 0;
  for (const auto& c : cases) {
    ModemBench bench(c.scenario, L"COM7" + std::to_wstring(2 + index++));
    ASSERT_TRUE(bench.model->IsPortReady());
    EXPECT_EQ(c.registration, bench.model->GetRegistrationState(false)) << c.scenario;
    EXPECT_EQ(c.pin, bench.model->GetPinState()) << c.scenario;
    EXPECT_EQ(c.dbm, bench.model->GetSignalLevel()) << c.scenario;
  }
}

TEST(ModemDialogue, PinIsCheckedBeforeItIsSent) {
  ModemBench bench("sim pin\npin 4711\n", L"COM78");
  TestSupport::LogCapture log;
  // Inside AT+CPIN="..." a carriage return would end the command early, and the rest of the first
  // PIN would reach the module as the dial command ATD1.
  for (const wchar_t* bad : {L"12\"\r\nATD1", L"12\r"}) {
    bench.model->SetPin(bad);
    EXPECT_FALSE(bench.model->EnterPin());
  }
  EXPECT_THAT(bench.modem.Lines(), Not(Contains(::testing::StartsWith("AT+CPIN=")))) << "nothing that could end the line";
  EXPECT_THAT(bench.modem.Lines(), Not(Contains(::testing::StartsWith("ATD"))));
  // Any other PIN goes to the SIM as it stands, which refuses a wrong one.
  for (const wchar_t* wrong : {L"", L"12"}) {
    bench.model->SetPin(wrong);
    EXPECT_FALSE(bench.model->EnterPin()) << "a wrong PIN is refused by the SIM";
  }
  EXPECT_THAT(bench.modem.Lines(), Contains("AT+CPIN=\"\""));
  EXPECT_THAT(bench.modem.Lines(), Contains("AT+CPIN=\"12\""));
  bench.model->SetPin(L"4712");
  EXPECT_FALSE(bench.model->EnterPin()) << "a wrong PIN is refused by the SIM";
  // Three wrong PINs have reached the card by now, and the fourth try must still succeed: the test
  // relies on the simulated card not locking itself after three failures as a real one does.
  bench.model->SetPin(L"4711");
  EXPECT_TRUE(bench.model->EnterPin());
  EXPECT_EQ(0, bench.model->GetPinState());
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"4711")) << "the PIN never reaches the log";
  // The quote is part of the searched text, so an unrelated "12" in the log does not fail the
  // check.
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"12\"")) << "nor a refused one";
}

TEST(ModemDialogue, SilentModemAndThreeG) {
  {
    ModemBench bench("fault silence\n", L"COM79");
    // The port is ready although the module is mute: readiness concerns the terminal, not an
    // answer. The expectations below are therefore the model's fallback values after unanswered
    // queries.
    ASSERT_TRUE(bench.model->IsPortReady());
    EXPECT_FALSE(bench.model->SetBearerService(true));
    EXPECT_FALSE(bench.model->GetBearerFlag());
    EXPECT_EQ(L"--", bench.model->GetImei());
    EXPECT_EQ(L"--", bench.model->GetOperatorName());
    EXPECT_EQ(999, bench.model->GetSignalLevel());
    EXPECT_EQ(3, bench.model->GetPinState());
    // One GetImei call puts the query on the line three times before it settles for "--".
    EXPECT_EQ(3, bench.modem.CountLines("AT+GSN?"));
    EXPECT_THAT(bench.modem.Lines(), Not(Contains(::testing::StartsWith("AT+CBST"))));
  }
  {
    ModemBench bench("technology 3\n", L"COM80");
    ASSERT_TRUE(bench.model->IsPortReady());
    EXPECT_EQ(L"3G", bench.model->GetPacketTechnology());
    EXPECT_FALSE(bench.model->SelectUmtsNetwork());
    // The equals sign keeps the pattern to the setting form; a plain AT+COPS? query would not
    // match it.
    EXPECT_THAT(bench.modem.Lines(), Not(Contains(::testing::StartsWith("AT+COPS="))));
  }
}

TEST(GsmScenario, Lines) {
  GsmSim::GsmModemScenario scenario;
  std::string error;
  EXPECT_TRUE(GsmSim::ParseGsmScenario("dial busy no-carrier connect\nring 50\n# x\n", scenario, error));
  EXPECT_EQ(3u, scenario.dialScript.size());
  EXPECT_EQ(50, scenario.ringIntervalMs);
  // A failed parse names the line number and quotes the line, here the first and only one.
  EXPECT_FALSE(GsmSim::ParseGsmScenario("dial maybe\n", scenario, error));
  EXPECT_EQ("line 1: dial maybe", error);
  EXPECT_FALSE(GsmSim::ParseGsmScenario("registration padded 9\n", scenario, error));
}

}  // namespace
}  // namespace GsmSimTest
