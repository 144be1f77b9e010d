// The models that reach the phone module and the UHF modem through the GNSS board, against the
// simulated board over "sharedmem" through the program's receiver model: the order of the
// board's parameter writes is read from its transcript.
#include "Devices/CommunicationDevices/ModemFirmware/ReceiverModelParameters.h"
#include "SimulatedBoard.h"

#include "DeviceModel/ComBoard_Model/ComBoardKordaModel.h"
#include "DeviceModel/GSM_Model/GSMKordaModel.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Generic/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class KordaModelsTest : public WQRM::Testing::SimulatedBoardTest {
 protected:
  ReceiverParametersPtr Receiver() { return ModemFirmware::ReceiverModelParameters::Create(StartLocalModel()); }
  // The modem parameter lines the board heard ("set,/par/modem/c/pin,1234" or a print), in order.
  std::vector<std::string> ModemLines() {
    std::vector<std::string> lines;
    for (const auto& entry : sim_->GetTranscript().Received())
      if (entry.bytes.find("modem/") != std::string::npos) lines.push_back(entry.bytes);
    return lines;
  }
  std::string Board(const std::string& path) { return sim_->Parameter(path); }
};

std::vector<std::string> Shapes(const std::vector<std::string>& lines) {
  // A write ("set,/par/modem/c/pin,1234", perhaps after a tag) -> "set modem/c/pin"; a read ->
  // "print modem/c/state".
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const std::size_t at = line.find("modem/");
    const std::size_t end = line.find_first_of(",}@ ", at);
    const std::string path = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::size_t command = line.find_first_not_of("%0123456789");
    out.push_back((line.compare(command == std::string::npos ? 0 : command, 3, "set") == 0 ? "set " : "print ") + path);
  }
  return out;
}

TEST_F(KordaModelsTest, StartWritesTheProfileThenTheMode) {
  GSMKordaModel model;
  model.SetReceiverModel(Receiver());
  model.Configure(L"+4930123456", L"1234", 3, 7, -1, false);
  model.SetWorkMode(BaseGSMModel::Originate);
  EXPECT_TRUE(model.Start());
  EXPECT_THAT(Shapes(ModemLines()), ElementsAre("set modem/c/pin", "set modem/c/dial", "set modem/c/rcvtimeout",
                                                "set modem/c/sndtime", "set modem/c/mode", "print modem/c/state",
                                                "set modem/c/mode"));
  EXPECT_EQ("master", Board("modem/c/mode"));
  EXPECT_EQ("+4930123456", Board("modem/c/dial"));
  EXPECT_EQ("1234", Board("modem/c/pin"));
  EXPECT_EQ("7", Board("modem/c/rcvtimeout"));
  EXPECT_EQ("3", Board("modem/c/sndtime"));
  EXPECT_TRUE(model.Stop());
  EXPECT_EQ("off", Board("modem/c/mode"));
  EXPECT_EQ(BaseGSMModel::Stopped, model.GetWorkMode());
  // Neutral status values.
  EXPECT_EQ(0, model.GetPinState());
  EXPECT_EQ(0, model.GetRegistrationState(false));
  EXPECT_EQ(0, model.GetSignalLevel());
  EXPECT_EQ(L"", model.GetOperatorName());
}

TEST_F(KordaModelsTest, PortBAnswersAndTheSimSlot) {
  GSMKordaModel model;
  model.SetReceiverModel(Receiver());
  model.SelectModemPort(1);
  model.Configure(L"0301234", L"", 2, 5, -1, false);
  model.SetWorkMode(BaseGSMModel::Answer);
  model.Start();
  EXPECT_EQ("slave", Board("modem/b/mode"));
  EXPECT_EQ("off", Board("modem/c/mode")) << "port c untouched";
  EXPECT_TRUE(model.SelectSimSlot(2));
  EXPECT_EQ("2", Board("modem/b/sim"));
  for (const std::string& line : ModemLines()) EXPECT_EQ(std::string::npos, line.find("modem/c/")) << line;
}

// Whatever the number and the PIN hold is the board's to judge; only a line break or another
// control character, which would end the board's command line, keeps a value from the board.
TEST_F(KordaModelsTest, ProfileValuesReachTheBoardAsTheyAreUnlessTheyWouldEndTheCommandLine) {
  GSMKordaModel model;
  model.SetReceiverModel(Receiver());
  model.SetWorkMode(BaseGSMModel::Originate);
  const std::wstring longNumber(40, L'5');
  for (const std::wstring& number : {std::wstring(L"030 123-45,6p7"), longNumber}) {
    model.Configure(number, L"12", 2, 5, -1, false);
    model.Start();
    EXPECT_EQ(std::string(number.begin(), number.end()), Board("modem/c/dial"));
    EXPECT_EQ("12", Board("modem/c/pin"));
  }
  TestSupport::LogCapture log;
  model.Configure(L"123\r\nset,/par/power,off", std::wstring(L"12") + wchar_t(0x10A) + L"set,/par/power,off", 2, 5,
                  -1, false);
  model.Start();
  EXPECT_EQ(std::string(40, '5'), Board("modem/c/dial")) << "the earlier number stays";
  EXPECT_EQ("12", Board("modem/c/pin"));
  EXPECT_EQ("on", Board("power")) << "no second command smuggled in";
  EXPECT_EQ("master", Board("modem/c/mode"));
  EXPECT_EQ(L"", log.TextNow());
}

TEST_F(KordaModelsTest, AnEmptyDialNumberReplacesThePreviousOne) {
  GSMKordaModel model;
  model.SetReceiverModel(Receiver());
  model.Configure(L"+4930123456", L"", 2, 5, -1, false);
  model.SetWorkMode(BaseGSMModel::Originate);
  model.Start();
  ASSERT_EQ("+4930123456", Board("modem/c/dial"));
  model.Configure(L"", L"", 2, 5, -1, false);
  model.Start();
  EXPECT_EQ("", Board("modem/c/dial")) << "the old profile's number would be dialled";
  EXPECT_EQ("master", Board("modem/c/mode"));
}

// The device object over the board-driven model: the first call reaches the board as the
// profile and the mode alone, and the device's end switches the board's modem off once.
TEST_F(KordaModelsTest, DeviceStartsWithTheProfileAndEndsWithOneOff) {
  {
    auto korda = std::make_unique<GSMKordaModel>();
    GSMKordaModel* model = korda.get();
    model->SetReceiverModel(Receiver());
    WQGsmModem device(std::move(korda), 2);
    model->Configure(L"0301234", L"1234", 2, 5, -1, false);
    model->SetWorkMode(BaseGSMModel::Originate);
    ASSERT_TRUE(model->Start());
  }
  EXPECT_THAT(Shapes(ModemLines()), ElementsAre("set modem/c/pin", "set modem/c/dial", "set modem/c/rcvtimeout",
                                                "set modem/c/sndtime", "set modem/c/mode", "print modem/c/state",
                                                "set modem/c/mode", "set modem/c/mode"));
  EXPECT_EQ("off", Board("modem/c/mode"));
}

TEST_F(KordaModelsTest, BoardModemThroughTheReceiver) {
  ComBoardKordaModel board;
  EXPECT_FALSE(board.SwitchModule(0, true)) << "no receiver yet";
  board.SetReceiverModel(Receiver());
  EXPECT_TRUE(board.SwitchModule(0, true));
  EXPECT_EQ("uhf", Board("modem/c/mode"));
  EXPECT_TRUE(board.SwitchModule(0, false));
  EXPECT_EQ("off", Board("modem/c/mode"));
  EXPECT_THAT(Shapes(ModemLines()), ElementsAre("print modem/c/state", "set modem/c/mode", "set modem/c/mode"));
  EXPECT_TRUE(board.SwitchModule(4, true)) << "other modules answer true";
  EXPECT_TRUE(board.IsModuleOn(0));
  EXPECT_FALSE(board.IsModuleOn(1));
  EXPECT_EQ(0.0, board.GetStateValue("MDMADC"));
  EXPECT_FALSE(board.SelectSim(2));
  EXPECT_EQ(2, board.GetCurrentSim());
}

}  // namespace
