// The board's identity from the simulated board for two models, the model table with its flags
// and antenna names, the board revision and the firmware version text.

#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/ReceiverInfo.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

namespace WQRM {
namespace {

// Only the board type is filled in before the flags and the antenna name are set, so both must
// follow from the type alone.
TEST(ReceiverInfoTest, ModelsGiveTypesFlagsAndAntennaNames) {
  struct Case {
    const char* model;
    int type;
    bool powerThermo, boardThermo, powerBoard, father, orientation;
    const char* antenna;
  };
  // The last row shows that a model name is matched whole: "ZK_YQ2" gets type 0, not the 1 of
  // "ZK_YQ", and type 0 still has a board thermometer and a power board.
  const Case cases[] = {
      {"ZK_YQ", 1, true, true, true, true, true, "KLVORVANTE_YQ   NONE"},
      {"ZK_QX", 6, true, true, true, true, true, "KLVORVANTE_YQ   NONE"},
      {"ORVANTE1", 2, false, true, true, false, false, "KLV_ORVANTE-1   NONE"},
      {"PELDRIN", 3, false, false, false, false, false, "KLVPELDRIN"},
      {"KESTA", 4, false, true, true, false, false, ""},
      {"VARNO", 5, false, true, true, false, false, ""},
      {"ZK_YQ2", 0, false, true, true, false, false, ""},
  };
  for (const Case& c : cases) {
    ReceiverInfo info;
    info.boardType = ReceiverInfo::BoardTypeFromModel(c.model);
    info.SetFeatureFlags();
    info.SetInternalAntennaName();
    EXPECT_EQ(info.boardType, c.type) << c.model;
    EXPECT_EQ(info.hasPowerBoardThermometer, c.powerThermo) << c.model;
    EXPECT_EQ(info.hasBoardThermometer, c.boardThermo) << c.model;
    EXPECT_EQ(info.hasPowerBoard, c.powerBoard) << c.model;
    EXPECT_EQ(info.hasFatherVersion, c.father) << c.model;
    EXPECT_EQ(info.hasOrientation, c.orientation) << c.model;
    EXPECT_EQ(info.internalAntennaName, c.antenna) << c.model;
  }
}

TEST(ReceiverInfoTest, BoardRevisionAndFirmwareVersion) {
  ReceiverInfo info;
  // The revision is the number behind "ZK_YQ_": 0 when nothing follows, -1 when the text starts
  // otherwise. One object serves all three cases, so each call must overwrite the revision left by
  // the one before.
  for (const auto& c : {std::make_pair("ZK_YQ_5", 5), std::make_pair("ZK_YQ_", 0), std::make_pair("QX_5", -1)}) {
    info.boardVersion = c.first;
    info.SetBoardRevision();
    EXPECT_EQ(info.boardRevision, c.second) << c.first;
  }
  info.mainVersion = "3.5.10 Jan,12,2012";
  const Util::CVersion v = info.ParseFirmwareVersion();
  EXPECT_EQ(v.GetMajor(), 3);
  EXPECT_EQ(v.GetMinor(), 5);
  EXPECT_EQ(v.GetBuild(), 10);
  // The date becomes the fourth number, six digits with the month in the middle: Jan,12,2012 gives
  // 12, 01, 12.
  EXPECT_EQ(v.GetRevision(), 120112);
  info.mainVersion = "3.5";
  // Two numbers without a build or date are not read in part: the major is -1, not 3.
  EXPECT_EQ(info.ParseFirmwareVersion().GetMajor(), -1);
}

class ReceiverInfoReadTest : public Testing::SimulatedBoardTest {
 protected:
  // The result is returned by value and stays usable after the board is gone. The model is
  // released before the simulated board it talks to, and dropping both lets one test read a second
  // board.
  ReceiverInfo ReadFrom(const std::string& scenario) {
    ReceiverModelPtr model = StartLocalModel(scenario);
    ReceiverInfo info;
    info.Read(model);
    model.reset();
    sim_.reset();
    return info;
  }
};

TEST_F(ReceiverInfoReadTest, EveryFieldForTwoModels) {
  // The scenario sets just the hardware and boot versions; the other values expected here are the
  // simulated board's own defaults.
  const ReceiverInfo yq = ReadFrom("param /par/rcv/ver/hw 7\nparam /par/rcv/ver/boot 3\n");
  EXPECT_EQ(yq.boardType, 1);
  EXPECT_EQ(yq.receiverId, "YQSIM0001");
  EXPECT_FALSE(yq.serialNumber.empty());
  EXPECT_FALSE(yq.vendor.empty());
  EXPECT_EQ(yq.boardVersion, "ZK_YQ_5");
  EXPECT_EQ(yq.boardRevision, 5);
  EXPECT_FALSE(yq.mainVersion.empty());
  EXPECT_FALSE(yq.fatherVersion.empty());
  EXPECT_EQ(yq.hardwareVersion, 7);
  EXPECT_EQ(yq.bootVersion, 3);
  EXPECT_EQ(yq.internalAntennaName, "KLVORVANTE_YQ   NONE");

  const ReceiverInfo peldrin =
      ReadFrom("param /par/rcv/model PELDRIN\nparam /par/rcv/ver/board PD_2\nparam /par/rcv/ver/hw x\n");
  EXPECT_EQ(peldrin.boardType, 3);
  EXPECT_FALSE(peldrin.hasOrientation);
  EXPECT_TRUE(peldrin.fatherVersion.empty());  // not read for this board
  // "PD_2" ends in a number too, but lacks the "ZK_YQ_" in front, so its 2 is not taken.
  EXPECT_EQ(peldrin.boardRevision, -1);
  // The scenario's "x" is not a number, and the field then holds the largest 32-bit integer, which
  // keeps it apart from a real version 0.
  EXPECT_EQ(peldrin.hardwareVersion, 2147483647);
  EXPECT_EQ(peldrin.internalAntennaName, "KLVPELDRIN");
}

}  // namespace
}  // namespace WQRM
