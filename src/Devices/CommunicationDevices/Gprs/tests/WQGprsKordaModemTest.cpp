/*
 * Checks the modem class against a receiver reduced to a map of answers and a list of writes. The
 * modem reaches it through its model, which is handed the receiver at the start of a test and a
 * null one at the end. One test feeds in state words and compares the texts they give; the other
 * compares the exact sequence of parameters written by a connect.
 */
#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class AnsweringParameters : public IReceiverParameters {
 public:
  // No count is kept: the object lives on the test's stack, so a smart pointer's AddRef and
  // Release must not decide its lifetime.
  int AddRef() override { return 1; }
  int Release() override { return 1; }
  bool GetParameter(const std::string& path, std::string& out, int) override {
    // An unknown path yields an empty string, and an empty answer is reported as a failed read;
    // the "" states in the connect cases therefore reach the modem as reads that fail.
    out = answers[path];
    return !out.empty();
  }
  bool SetParameter(const std::string& path, const std::string& value, int) override {
    // Kept in call order, so a test can check the sequence as well as the values.
    writes.push_back(path + "=" + value);
    return true;
  }
  std::map<std::string, std::string> answers;
  std::vector<std::string> writes;
};

}  // namespace

TEST(WQGprsKordaModemTest, StatusTextsFollowTheReceiversState) {
  AnsweringParameters receiver;
  receiver.answers = {{"modem/c/state", "connect"},
                      {"net/ppp/state", "connected"},
                      {"/par/modem/c/inf/cell/oper", "Example Net"},
                      {"/par/modem/c/inf/cell/cover", "gprs"}};
  Gprs::WQGprsKordaModem modem;
  modem.Model().SetReceiverModel(ReceiverParametersPtr(&receiver));
  EXPECT_EQ(modem.GetStateTexts(), std::make_pair(std::string("connect"), std::string("connected")));

  // The rows share one modem and build on each other: WAITING still shows what ERROR left, and the
  // empty state resets the texts so that REGISTRATION has to fill them again.
  struct Step {
    const char* state;
    const char *sim, *network, *operatorName;
  } steps[] = {
      {"CONNECT", "READY", "REGISTERED", "Example Net"},
      {"ERROR", "NOT INSTALLED", "--", "--"},
      {"WAITING", "NOT INSTALLED", "--", "--"},  // nothing matches: unchanged
      {"HOTSTART", "READY", "REGISTERED", "Example Net"},
      {"", "--", "--", "--"},
      {"REGISTRATION", "READY", "REGISTERED", "Example Net"},
      {"OFF", "--", "--", "--"},
  };
  for (const auto& step : steps) {
    modem.UpdateStatusTexts(step.state);
    EXPECT_EQ(modem.GetSimText(), step.sim) << step.state;
    EXPECT_EQ(modem.GetNetworkText(), step.network) << step.state;
    EXPECT_EQ(modem.GetOperatorText(), step.operatorName) << step.state;
  }
  modem.UpdateStatusTexts("DISCONNECTED");
  EXPECT_EQ(modem.GetOperatorDetailText(), "gprs");
  modem.Model().SetReceiverModel(nullptr);
}

// A connection that is up (either state) is left alone; otherwise the profile's PPP parameters go
// out and the modem is switched off and then to "gprs".
TEST(WQGprsKordaModemTest, ConnectStartsTheReceiversConnectionOnlyWhenItIsDown) {
  Gprs::GprsProfile profile;
  profile.apn = "example.apn";
  profile.pdpId = "2";
  profile.user = "u";
  profile.password = "p";
  profile.dial = "\"*99#\"";
  // The first two cases have just one side up, which is enough to prevent a connect; in the third
  // both are down.
  const struct {
    const char* modem;
    const char* ppp;
    bool connects;
  } cases[] = {{"connect", "", false}, {"", "connected", false}, {"discon", "disconnected", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.modem) + "/" + c.ppp);
    AnsweringParameters receiver;
    receiver.answers = {{"modem/c/state", c.modem}, {"net/ppp/state", c.ppp}};
    Gprs::WQGprsKordaModem modem;
    modem.Model().SetReceiverModel(ReceiverParametersPtr(&receiver));
    EXPECT_EQ(modem.Connect(profile), c.connects);
    // The whole list is compared, so order counts: the mode writes come last, when the profile is
    // already in place. The profile sets no authentication flags here, yet both pap and chap go
    // out as on.
    const std::vector<std::string> expected =
        c.connects ? std::vector<std::string>{"/par/net/ppp/auth/pap=on", "/par/net/ppp/auth/chap=on",
                                              "/par/net/ppp/gprs/pdp/apn=example.apn", "/par/net/ppp/gprs/pdp/id=2",
                                              "/par/net/ppp/gprs/passwd=p", "/par/net/ppp/gprs/user=u",
                                              "/par/net/ppp/gprs/dial=\"*99#\"", "modem/c/mode=off", "modem/c/mode=gprs"}
                   : std::vector<std::string>{};
    EXPECT_EQ(receiver.writes, expected);
    modem.Model().SetReceiverModel(nullptr);
  }
}
