// The receiver steps of an IF spectrum measurement against the simulated board: antenna input,
// anti-jamming values as a table, ASIC frequency and averaging, the radios' flag bits, the
// calibration kind by antenna, and the "sP" output with one listener at a time.

#include "ReceiverServices/Analysis/IFSpectrumSnapshotReader.h"
#include "SimulatedBoard.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace WQRM {
namespace {

// Builds an IFSpectrumSnapshotReader in each test, mostly on a model from StartLocalModel, whose
// text sets up the simulated board before the steps run. The tests call ReadSnapshotConditions as
// a whole or single steps and check the snapshot the reader fills. The flag test needs no board:
// it passes a null model and replaces the device and module state with lambdas. The listener test
// also looks at the commands the board received and moves its manual clock.
class SpectrumStepsTest : public Testing::SimulatedBoardTest {};

// Only the anti-jamming parameter is set; the internal antenna, the 16.368 and the averaging count
// of 16 are what the board reports by default.
TEST_F(SpectrumStepsTest, ConditionsOfAnInternalAntennaMeasurement) {
  IFSpectrumSnapshotReader reader(StartLocalModel("param /par/ajm/mode on\n"));
  int kindRead = 0;
  // The second callback accepts only two values together with an internal antenna, so a true
  // ApplyCalibration shows that both the values read and the antenna flag reached it.
  reader.SetCalibration(
      [&](IReceiverModel&, int kind, std::vector<double>& values) {
        kindRead = kind;
        values = {1.0, 2.0};
        return true;
      },
      [](const std::vector<double>& values, bool internal) { return internal && values.size() == 2; });
  reader.SetName(L"site 4");
  reader.SetFrequency(1575420000);
  ASSERT_TRUE(reader.ReadSnapshotConditions());
  const IFSpectrumSnapshot& snapshot = reader.GetSnapshot();
  EXPECT_EQ(snapshot.name, L"site 4");
  EXPECT_EQ(snapshot.frequency, 1575420000);
  EXPECT_TRUE(snapshot.internalAntenna);
  EXPECT_TRUE(snapshot.HasFlag(IFSpectrumSnapshot::AntiJamming));
  EXPECT_DOUBLE_EQ(snapshot.asicFrequency, 16.368);
  EXPECT_EQ(snapshot.averagingCount, 16);
  // Checked before ApplyCalibration is called, so the values must already have been read during
  // ReadSnapshotConditions.
  EXPECT_EQ(kindRead, 1);
  EXPECT_TRUE(reader.ApplyCalibration());
}

// ReadAntennaInput is the only condition read here, so kind 2 follows from the antenna input
// alone, where the internal input above gave kind 1.
TEST_F(SpectrumStepsTest, AnExternalAntennaReadsTheSecondCalibration) {
  IFSpectrumSnapshotReader reader(StartLocalModel("param /par/ant/curinp ext\n"));
  int kindRead = 0;
  reader.SetCalibration([&](IReceiverModel&, int kind, std::vector<double>&) {
    kindRead = kind;
    return false;  // nothing stored: the spectrum stays uncalibrated
  }, nullptr);
  EXPECT_TRUE(reader.ReadAntennaInput());
  EXPECT_FALSE(reader.GetSnapshot().internalAntenna);
  EXPECT_FALSE(reader.ApplyCalibration());
  EXPECT_EQ(kindRead, 2);
}

TEST_F(SpectrumStepsTest, AntiJammingValues) {
  const std::pair<const char*, bool> cases[] = {{"off", false}, {"n", false}, {"on", true}, {"y", true}, {"auto", true}};
  for (const auto& c : cases) {
    IFSpectrumSnapshotReader reader(StartLocalModel(std::string("param /par/ajm/mode ") + c.first + "\n"));
    // The bit starts opposite to the expected value, so a step that writes nothing fails the
    // check: for "off" it starts set and must be cleared, for "auto" it starts clear and must be
    // set.
    reader.GetSnapshot().SetFlag(IFSpectrumSnapshot::AntiJamming, !c.second);
    EXPECT_TRUE(reader.ReadAntiJammingMode());
    EXPECT_EQ(reader.GetSnapshot().HasFlag(IFSpectrumSnapshot::AntiJamming), c.second) << c.first;
  }
}

TEST_F(SpectrumStepsTest, ReadsThatFailStopTheMeasurementOrOnlyClearTheirBit) {
  ReceiverModelPtr model = StartLocalModel("fault 0 error 1 print,/par/ant/curinp\nparam /par/spectr/n_aver many\n");
  IFSpectrumSnapshotReader reader(model);
  EXPECT_FALSE(reader.ReadSnapshotConditions());  // the antenna input was refused
  EXPECT_FALSE(reader.ReadAveraging());             // not a whole number
  model->Disconnect();
  // Set by hand so that the clearing can be seen: a failed read must not leave the old value of
  // the bit standing.
  reader.GetSnapshot().SetFlag(IFSpectrumSnapshot::AntiJamming, true);
  EXPECT_FALSE(reader.ReadAntiJammingMode());
  EXPECT_FALSE(reader.GetSnapshot().HasFlag(IFSpectrumSnapshot::AntiJamming));
  EXPECT_FALSE(reader.ReadAsicFrequency());
  EXPECT_EQ(reader.GetProgress(), 0.0);
}

TEST(SpectrumFlagsTest, RadiosCountOnlyWithDeviceTwoPowered) {
  bool powered = true;
  // The lambda holds powered by reference, so the same reader sees the device go off between its
  // two reads.
  SpectrumDeviceState devices{[&](int device) { return device == 2 && powered; },
                              [](int module) { return module == 1; }};
  IFSpectrumSnapshotReader reader(nullptr, devices);
  IFSpectrumSnapshot& snapshot = reader.GetSnapshot();
  reader.ReadBoardFlags();
  EXPECT_EQ(snapshot.flags, IFSpectrumSnapshot::PoweredDevice2 | IFSpectrumSnapshot::Module1);
  // Seeded by hand: with device 2 off, the module bits must stay as they were, so Module0 and
  // Module2 survive although the module callback denies both.
  snapshot.flags |= IFSpectrumSnapshot::Module2 | IFSpectrumSnapshot::Module0 | IFSpectrumSnapshot::AntiJamming;
  powered = false;
  reader.ReadBoardFlags();  // only bit 1 is written
  EXPECT_EQ(snapshot.flags, IFSpectrumSnapshot::Module1 | IFSpectrumSnapshot::Module2 | IFSpectrumSnapshot::Module0 |
                                IFSpectrumSnapshot::AntiJamming);
  IFSpectrumSnapshotReader alone(nullptr);  // no power board and no communication board
  alone.ReadBoardFlags();
  EXPECT_EQ(alone.GetSnapshot().flags, 0);
}

TEST_F(SpectrumStepsTest, TheSpectrumOutputRunsWithOneListener) {
  IFSpectrumSnapshotReader reader(StartLocalModel());
  reader.StartDataReading();
  ASSERT_FALSE(WaitForReceived("set,/par/spectr/data,n", 1).empty());
  ASSERT_FALSE(WaitForReceived("em,,{/msg/bwx/sP:0.1}", 1).empty());
  // A weak pointer does not keep the listener alive, so expired() below proves that nobody holds
  // it any more.
  std::weak_ptr<IFSpectrumListener> first = reader.GetListener();
  reader.StartListening();  // the first listener is unsubscribed and released
  EXPECT_TRUE(first.expired());
  ASSERT_TRUE(reader.GetListener());
  reader.GetListener()->Start(818);
  for (int i = 0; i < 100 && reader.GetListener()->GetReceivedCount() < 3; ++i) {
    // Taken before the clock moves, so a message that arrives during Advance still counts as new;
    // a round that brings none ends with its wait.
    const int before = reader.GetListener()->GetReceivedCount();
    simClock_->Advance(1000);
    TestSupport::WaitFor([&] { return reader.GetListener()->GetReceivedCount() > before; }, 100);
  }
  EXPECT_GE(reader.GetListener()->GetReceivedCount(), 3);
  EXPECT_GT(reader.GetProgress(), 0.0);
  EXPECT_LT(reader.GetProgress(), 100.0);
  reader.StopDataReading();
  ASSERT_FALSE(WaitForReceived("dm,,{/msg/bwx/sP}", 1).empty());
  EXPECT_FALSE(reader.GetListener());
}

}  // namespace
}  // namespace WQRM
