#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class AnsweringParameters : public IReceiverParameters {
 public:
  int AddRef() override { return 1; }
  int Release() override { return 1; }
  bool GetParameter(const std::string& path, std::string& out, int) override {
    out = answers[path];
    return !out.empty();
  }
  bool SetParameter(const std::string&, const std::string&, int) override { return true; }
  std::map<std::string, std::string> answers;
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
