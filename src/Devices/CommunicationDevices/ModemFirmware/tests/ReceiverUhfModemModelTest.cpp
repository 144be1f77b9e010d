// The board-driven UHF model against the simulated GNSS board over "sharedmem", through the
// program's receiver model.
#include "SimulatedBoard.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"

#include <gtest/gtest.h>

namespace ModemFirmware {
namespace {

// Each test builds its model over port_ and sleeper_. The model is a local of the test body, so it
// is gone before these members are destroyed.
class ReceiverUhfModemModelTest : public WQRM::Testing::SimulatedBoardTest {
 protected:
  std::unique_ptr<ReceiverUhfModemModel> Model(const std::string& scenario) {
    auto model = std::make_unique<ReceiverUhfModemModel>(&port_, sleeper_);
    // The scenario text sets the simulated board's parameters before the model first asks for
    // them.
    model->SetReceiverModel(StartLocalModel(scenario));
    return model;
  }
  std::string Board(const std::string& path) { return sim_->Parameter(path); }

  BasicPort port_;
  Util::ManualSleeper sleeper_;
};

TEST_F(ReceiverUhfModemModelTest, SetsAndReadsAWholeProtocolGroup) {
  // The protocol chosen here decides where ids 3 to 6 go: with trmtx, shown as "7", they reach the
  // protst/trm group.
  auto model = Model("param /par/modem/a/uhf/link/prot trmtx\n");
  std::string value;
  ASSERT_TRUE(model->GetParameter(2, value));
  EXPECT_EQ("7", value);
  const struct {
    int id;
    const char* value;
    const char* path;
    // What the board must hold afterwards, which can differ from the value given: id 3 turns "5"
    // into "gmsk", and id 4 turns "12.5" into "12500".
    const char* onBoard;
  } writes[] = {
      {0, "446125000", "modem/a/uhf/link/freq", "446125000"},
      {1, "2", "modem/a/uhf/link/pwr", "2"},
      {3, "5", "modem/a/uhf/link/protst/trm/mod", "gmsk"},
      {4, "12.5", "modem/a/uhf/link/protst/trm/space", "12500"},
      {5, "on", "modem/a/uhf/link/protst/trm/fec", "off"},  // only "1" switches FEC on
      {6, "3", "modem/a/uhf/link/protst/trm/scr", "3"},
  };
  for (const auto& w : writes) {
    EXPECT_TRUE(model->SetParameter(w.id, w.value)) << w.id;
    EXPECT_EQ(w.onBoard, Board(w.path)) << w.id;
  }
  // Indexed by id. Id 2 was not in the table and still has the scenario's "7"; id 5 reads "0"
  // because "on" left the board at "off".
  const char* reads[] = {"446125000", "2", "7", "5", "12.5", "0", "3"};
  for (int id = 0; id <= 6; ++id) {
    // Reset before each read, so a read that answers true without filling the value is noticed.
    value = "untouched";
    EXPECT_TRUE(model->GetParameter(id, value)) << id;
    EXPECT_EQ(reads[id], value) << id;
  }
  EXPECT_EQ("dqpsk", Board("modem/a/uhf/link/protst/sim/mod")) << "other groups stay";
  // Protocol 12 is tmorx; changing the direction afterwards keeps the tmo family and turns only
  // its ending, from rx to tx.
  EXPECT_TRUE(model->SetParameter(2, "12"));
  EXPECT_EQ("tmorx", Board("modem/a/uhf/link/prot"));
  EXPECT_TRUE(model->SetLinkDirection(false));
  EXPECT_EQ("tmotx", Board("modem/a/uhf/link/prot"));
}

// With simrtr, id 3 has no place on the board. Both the read and the write still answer true, but
// the read leaves the value as it was and the write changes none of the four groups.
TEST_F(ReceiverUhfModemModelTest, RepeaterProtocolHasNoGroup) {
  auto model = Model("param /par/modem/a/uhf/link/prot simrtr\n");
  std::string value = "kept";
  EXPECT_TRUE(model->GetParameter(2, value));
  EXPECT_EQ("10", value);
  value = "kept";
  EXPECT_TRUE(model->GetParameter(3, value));
  EXPECT_EQ("kept", value);
  EXPECT_TRUE(model->SetParameter(3, "1"));
  for (const char* group : {"sim", "tmo", "trm", "stl"})
    EXPECT_EQ("dqpsk", Board(std::string("modem/a/uhf/link/protst/") + group + "/mod"));
}

TEST_F(ReceiverUhfModemModelTest, LinkQualityModeTestSignalAndCounters) {
  auto model = Model("param /par/modem/a/uhf/inf/link/rx/rssi unknown\nparam /par/modem/a/uhf/inf/link/tx/cnt/byte 4096\n");
  std::vector<std::string> lines;
  EXPECT_TRUE(model->GetStatusLines(lines, 7));
  // An rssi of "unknown" is shown as -147 dBm. Only the first two lines carry link quality; the
  // rest are filled with "--" up to the seven asked for.
  EXPECT_EQ((std::vector<std::string>{"-147 dBm", "0.00", "--", "--", "--", "--", "--"}), lines);
  std::string value;
  EXPECT_TRUE(model->GetParameter(7, value));
  EXPECT_EQ("-147 dBm", value);
  EXPECT_TRUE(model->SetReceiverModemMode(true));
  EXPECT_EQ("uhf", Board("modem/a/mode"));
  EXPECT_TRUE(model->SetTestSignal(true));
  EXPECT_EQ("3", Board("modem/a/uhf/tstsgl"));
  EXPECT_TRUE(model->ReadTransmittedBytes(value));
  EXPECT_EQ("4096", value);
  EXPECT_EQ("28", model->GetInfo(value, 0));
  EXPECT_EQ("N/A", model->GetInfo(value, 3));
}

// True does not mean that a value came: id 0 answers true and leaves the text alone, and even
// writing id 99 answers true. Reading id 8 and switching the mode do answer false.
TEST(ReceiverUhfModemModelAlone, WithoutABoardNothingIsWritten) {
  BasicPort port;
  Util::ManualSleeper sleeper;
  ReceiverUhfModemModel model(&port, sleeper);
  std::string value = "kept";
  EXPECT_TRUE(model.GetParameter(0, value));
  EXPECT_EQ("kept", value);
  EXPECT_FALSE(model.GetParameter(8, value));
  EXPECT_TRUE(model.SetParameter(99, "x"));
  EXPECT_FALSE(model.SetReceiverModemMode(true));
  std::vector<std::string> lines;
  EXPECT_TRUE(model.GetStatusLines(lines, 3));
  EXPECT_EQ((std::vector<std::string>{"--", "--", "--"}), lines);
}

}  // namespace
}  // namespace ModemFirmware
