// The board's SIM switch puts the card of the chosen slot into the simulated module: the
// program's board model picks the slot, the program's modem model reads that card.
#include "ComBoardSimulator.h"
#include "GsmModemScenario.h"
#include "GsmModemSimulator.h"

#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Time/Sleeper.h"

#include <gtest/gtest.h>

#include <memory>

namespace GsmSimTest {
namespace {

GsmSim::GsmModemScenario Parsed(const std::string& text) {
  GsmSim::GsmModemScenario scenario;
  std::string error;
  EXPECT_TRUE(GsmSim::ParseGsmScenario(text, scenario, error)) << error;
  return scenario;
}

TEST(GsmScenario, SlotLinesGoOverTheHolderCardWhereverTheyStand) {
  // Slot 1 keeps its own csq 7 although the general csq 25 stands later, while slot 2 has no csq
  // line and takes the 25. Slot lines thus have to be laid over the finished holder card, not
  // applied in reading order.
  const GsmSim::GsmModemScenario scenario =
      Parsed("slot 2 sim missing\nslot 1 csq 7\ncsq 25\noperator Home Net\nslot 2 operator Other Net\n");
  const GsmSim::SimCard one = GsmSim::CardInSlot(scenario, 1);
  const GsmSim::SimCard two = GsmSim::CardInSlot(scenario, 2);
  EXPECT_EQ(7, one.csq);
  EXPECT_EQ("Home Net", one.operatorName);
  EXPECT_EQ(GsmSim::SimState::Ready, one.sim);
  EXPECT_EQ(GsmSim::SimState::Missing, two.sim);
  EXPECT_EQ(25, two.csq) << "the holder's later line reaches the slot's card";
  EXPECT_EQ("Other Net", two.operatorName);
  EXPECT_EQ(25, GsmSim::CardInSlot(Parsed("csq 25\n"), 2).csq) << "a slot without lines holds the holder card";

  // In turn: a slot number out of range, a setting that does not belong to a card, no setting at
  // all, a slot that is not a number, and a csq value out of range.
  for (const char* bad : {"slot 3 csq 5\n", "slot 1 dial busy\n", "slot 1\n", "slot x csq 5\n", "slot 2 csq 120\n"}) {
    GsmSim::GsmModemScenario scratch;
    std::string error;
    EXPECT_FALSE(GsmSim::ParseGsmScenario(bad, scratch, error)) << bad;
    // rfind with start position 0 can match only at the beginning, so the message must open with
    // the line number.
    EXPECT_EQ(0u, error.rfind("line 1: ", 0)) << error;
  }
}

TEST(SimSlots, TheBoardsSwitchChoosesTheCardTheModemAnswersWith) {
  ComBoardSim::BoardScenario boardScenario;
  boardScenario.startHigh = true;
  ComBoardSim::ComBoardSimulator board(boardScenario);
  GsmSim::GsmModemSimulator modem(Parsed("slot 1 sim pin\nslot 1 pin 4711\nslot 2 csq 10\nslot 2 registration padded 5\n"));
  // Both listeners are in place before either simulator starts, so no switching by the board is
  // missed. They hold the modem by reference, which is why the board is stopped before the modem
  // at the end.
  board.SetPhoneListener([&modem](bool on) { modem.SetPhonePower(on); });
  board.SetSimListener([&modem](int slot) { modem.SelectSimSlot(slot); });
  board.Open(L"COM91");
  modem.Open(L"COM92");
  ASSERT_TRUE(board.Start());
  ASSERT_TRUE(modem.Start());

  Util::ScaledSleeper sleeper{0.01};
  ComBoardModel boardModel(sleeper);
  boardModel.SetPortAddress(L"Serial:COM91:115200");
  ASSERT_TRUE(boardModel.Connect());
  BasicPort port;
  Communication::PortAddress address;
  ASSERT_TRUE(Communication::ParsePortAddress(L"Serial:COM92:115200", address));
  port.SetConfiguration(address);
  auto modemModel = std::make_unique<GsmModemModel>(&port, nullptr, sleeper);
  ASSERT_TRUE(modemModel->IsPortReady());

  EXPECT_EQ(1, modemModel->GetPinState()) << "slot 1 is in the holder at power-up";
  modemModel->SetPin(L"4711");
  EXPECT_TRUE(modemModel->EnterPin());
  EXPECT_EQ(0, modemModel->GetPinState());

  ASSERT_TRUE(boardModel.SelectSim(2));
  // Slot 2 has no sim line, so its card is ready without a PIN. Its csq 10 gives -113 + 20 = -93.
  EXPECT_EQ(0, modemModel->GetPinState());
  EXPECT_EQ(5, modemModel->GetRegistrationState(false));
  EXPECT_EQ(-93, modemModel->GetSignalLevel());

  // Reinserting the card discards the PIN entered earlier. The level returns to -73 because slot 1
  // has no csq line and slot 2's value must not linger.
  ASSERT_TRUE(boardModel.SelectSim(1));
  EXPECT_EQ(1, modemModel->GetPinState()) << "back in the holder, card 1 asks for its PIN again";
  EXPECT_EQ(-73, modemModel->GetSignalLevel());

  modemModel.reset();
  board.Stop();
  modem.Stop();
}

}  // namespace
}  // namespace GsmSimTest
