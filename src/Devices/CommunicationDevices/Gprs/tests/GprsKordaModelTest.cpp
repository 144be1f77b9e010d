#include "Devices/CommunicationDevices/Gprs/GprsKordaModel.h"
#include "ParameterTree.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

class RecordingParameters : public IReceiverParameters {
 public:
  int AddRef() override { return ++references_; }
  int Release() override {
    const int left = --references_;
    if (left == 0) released_ = true;
    return left;
  }
  bool GetParameter(const std::string& path, std::string& out, int timeoutMs) override {
    EXPECT_EQ(timeoutMs, 3000);
    reads.push_back(path);
    const auto found = answers.find(path);
    if (found == answers.end()) return false;
    out = found->second;
    return true;
  }
  bool SetParameter(const std::string& path, const std::string& value, int timeoutMs) override {
    EXPECT_EQ(timeoutMs, 3000);
    writes.emplace_back(path, value);
    return false;  // the reply code is not examined
  }

  std::map<std::string, std::string> answers;
  std::vector<std::string> reads;
  std::vector<std::pair<std::string, std::string>> writes;
  bool released_ = false;

 private:
  int references_ = 0;
};

using Writes = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(GprsKordaModelTest, ConnectWritesTheProfileInOrderThenStartsTheModem) {
  RecordingParameters receiver;
  {
    Gprs::GprsKordaModel model;
    model.SetReceiverModel(ReceiverParametersPtr(&receiver));
    Gprs::GprsProfile profile;
    profile.apn = "web.example";
    profile.pdpId = "3";
    profile.user = "me";
    profile.password = "pw";
    profile.dial = "\"*99#\"";
    model.SetProfile(profile);
    EXPECT_TRUE(model.ConnectGprs());
    const Writes expected = {{"/par/net/ppp/auth/pap", "on"},        {"/par/net/ppp/auth/chap", "on"},
                             {"/par/net/ppp/gprs/pdp/apn", "web.example"}, {"/par/net/ppp/gprs/pdp/id", "3"},
                             {"/par/net/ppp/gprs/passwd", "pw"},     {"/par/net/ppp/gprs/user", "me"},
                             {"/par/net/ppp/gprs/dial", "\"*99#\""}, {"modem/c/mode", "off"},
                             {"modem/c/mode", "gprs"}};
    EXPECT_EQ(receiver.writes, expected);
    receiver.writes.clear();
    model.SelectModemPort(1);
    EXPECT_TRUE(model.SetModemMode("off"));
    EXPECT_EQ(receiver.writes, (Writes{{"modem/b/mode", "off"}}));
    receiver.writes.clear();
  }
  EXPECT_EQ(receiver.writes, (Writes{{"modem/b/mode", "off"}}));  // on destruction
  EXPECT_TRUE(receiver.released_);
}

// The receiver judges the values: an empty access point name or dial, a letter for a context
// id, separators in a password all reach it as they stand. Only a line end, which would end the
// receiver's command line and let the rest run as a command, keeps a value back.
TEST(GprsKordaModelTest, ProfileValuesAreWrittenAsTheyStandUnlessTheyWouldEndTheLine) {
  RecordingParameters receiver;
  Gprs::GprsKordaModel model;
  model.SetReceiverModel(ReceiverParametersPtr(&receiver));
  Gprs::GprsProfile profile;
  profile.apn = "";
  profile.pdpId = "x";
  profile.user = "me\r\nset,/par/reset,y";
  profile.password = "p}w,@";
  profile.dial = "\"\"";
  model.SetProfile(profile);
  model.ApplyPppParameters();
  const Writes expected = {{"/par/net/ppp/auth/pap", "on"},  {"/par/net/ppp/auth/chap", "on"},
                           {"/par/net/ppp/gprs/pdp/apn", ""}, {"/par/net/ppp/gprs/pdp/id", "x"},
                           {"/par/net/ppp/gprs/passwd", "p}w,@"}, {"/par/net/ppp/gprs/dial", "\"\""},
                           {"modem/c/mode", "off"}};
  EXPECT_EQ(receiver.writes, expected);
  model.SetReceiverModel(nullptr);
}

TEST(GprsKordaModelTest, ReadsStatesOperatorCoverageAndHotStart) {
  RecordingParameters receiver;
  receiver.answers = {{"modem/c/state", "connect"},
                      {"net/ppp/state", "connected"},
                      {"/par/modem/c/inf/cell/oper", "Example Net"},
                      {"/par/modem/c/hotstart", "off"}};
  Gprs::GprsKordaModel model;
  model.SetReceiverModel(ReceiverParametersPtr(&receiver));
  EXPECT_EQ(model.GetModemState(0), "connect");
  EXPECT_EQ(model.GetModemState(1), "connected");
  EXPECT_EQ(model.GetModemState(2), "");
  EXPECT_EQ(model.GetOperatorName(), "Example Net");
  EXPECT_EQ(model.GetCoverage(), "--");
  EXPECT_FALSE(model.StopIfHotStart());
  EXPECT_TRUE(receiver.writes.empty());
  receiver.answers["/par/modem/c/hotstart"] = "on";
  EXPECT_TRUE(model.StopIfHotStart());
  EXPECT_TRUE(model.EnableHotStart());
  EXPECT_EQ(receiver.writes, (Writes{{"modem/c/mode", "off"}, {"/par/modem/c/hotstart", "on"}}));
  model.SetReceiverModel(nullptr);
}

TEST(GprsKordaModelTest, WithoutAReceiverModelNothingIsSent) {
  Gprs::GprsKordaModel model;
  EXPECT_TRUE(model.ConnectGprs());
  EXPECT_FALSE(model.SetModemMode("gprs"));
  EXPECT_FALSE(model.EnableHotStart());
  EXPECT_FALSE(model.StopIfHotStart());
  EXPECT_EQ(model.GetOperatorName(), "--");
  EXPECT_EQ(model.GetModemState(0), "");
}

namespace {

// The board simulator's parameter tree behind the receiver parameter interface: every write must
// be one the board accepts.
class BoardParameters : public IReceiverParameters {
 public:
  int AddRef() override { return ++references_; }
  int Release() override { return --references_; }
  bool GetParameter(const std::string& path, std::string& out, int) override {
    out = tree.Value(Strip(path));
    return true;
  }
  bool SetParameter(const std::string& path, const std::string& value, int) override {
    const std::string error = tree.Set(Strip(path), value);
    EXPECT_EQ(error, "") << path << " = " << value;
    return error.empty();
  }
  GnssSim::ParameterTree tree;

 private:
  static std::string Strip(const std::string& path) { return path.rfind("/par/", 0) == 0 ? path.substr(5) : path; }
  int references_ = 0;
};

}  // namespace

TEST(GprsKordaModelTest, TheBoardAcceptsTheProfileAndReportsTheLink) {
  BoardParameters board;
  Gprs::GprsKordaModel model;
  model.SetReceiverModel(ReceiverParametersPtr(&board));
  Gprs::GprsProfile profile;
  profile.pap = "off";
  profile.apn = "web.example";
  profile.pdpId = "2";
  profile.user = "me";
  profile.password = "pw";
  profile.dial = "\"*99#\"";
  model.SetProfile(profile);
  EXPECT_TRUE(model.ConnectGprs());
  EXPECT_EQ(board.tree.Value("net/ppp/auth/pap"), "off");
  EXPECT_EQ(board.tree.Value("net/ppp/gprs/pdp/apn"), "web.example");
  EXPECT_EQ(board.tree.Value("net/ppp/gprs/pdp/id"), "2");
  EXPECT_EQ(board.tree.Value("net/ppp/gprs/dial"), "\"*99#\"");
  EXPECT_EQ(board.tree.Value("modem/c/mode"), "gprs");
  EXPECT_EQ(model.GetModemState(1), "disconnected");
  board.tree.Override("net/ppp/state", "connected");
  board.tree.Override("modem/c/inf/cell/oper", "Example Net");
  EXPECT_EQ(model.GetModemState(1), "connected");
  EXPECT_EQ(model.GetOperatorName(), "Example Net");
  EXPECT_EQ(model.GetCoverage(), "--");
  EXPECT_TRUE(model.EnableHotStart());
  EXPECT_TRUE(model.StopIfHotStart());
  EXPECT_EQ(board.tree.Value("modem/c/mode"), "off");
  model.SetReceiverModel(nullptr);
}
