#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReceiverConnection/ReceiverModel.h"
#include "SimulatedBoard.h"
#include "SpectrumModel/ReceiverParameterList.h"
#include "SpectrumModel/SpectrumCalibration.h"

namespace WQRM {
namespace {

// A receiver model that answers from a table and records every write.
class ScriptedModel : public ReceiverModel {
 public:
  int GetParameter(const char* path, std::string* reply, int timeoutMs) override {
    reads.push_back(path);
    timeouts.push_back(timeoutMs);
    const auto found = replies.find(path);
    if (found == replies.end()) return 3;  // timed out
    *reply = found->second;
    return 1;
  }
  int SetParameter(const char* path, const char* value, int timeoutMs, std::string*) override {
    if (refuseAfter >= 0 && static_cast<int>(writes.size()) >= refuseAfter) return 2;
    writes.emplace_back(path, value);
    timeouts.push_back(timeoutMs);
    return 1;
  }
  std::map<std::string, std::string> replies;
  std::vector<std::string> reads;
  std::vector<std::pair<std::string, std::string>> writes;
  std::vector<int> timeouts;
  int refuseAfter = -1;
};

boost::intrusive_ptr<ScriptedModel> Model() { return boost::intrusive_ptr<ScriptedModel>(new ScriptedModel); }

TEST(ReceiverParameterList, SplitsAtBracesAndCommas) {
  struct Case {
    const char* reply;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"{12,15,9}", {"12", "15", "9"}}, {"{1,,2,}", {"1", "2"}},          {"{,}{}", {}}, {"7", {"7"}},
      {"{a, b}", {"a", " b"}},          {"{{1,2},{3}}", {"1", "2", "3"}},
  };
  for (const Case& c : cases) {
    auto model = Model();
    model->replies["/par/x"] = c.reply;
    std::vector<std::string> out{"old"};
    EXPECT_TRUE(ReadParameterList(model, "/par/x", &out)) << c.reply;
    EXPECT_EQ(out, c.items) << c.reply;
    EXPECT_EQ(model->timeouts, std::vector<int>{3000});
    std::vector<std::string> again;
    EXPECT_TRUE(ReadParameterList(model, "/par/x", &again));
    EXPECT_EQ(again, c.items) << c.reply;
  }
  auto model = Model();
  std::vector<std::string> out{"old"};
  EXPECT_FALSE(ReadParameterList(model, "/par/missing", &out));
  EXPECT_TRUE(out.empty());  // a failed read leaves an empty list
  model->replies["/par/empty"] = "";
  out = {"old"};
  EXPECT_FALSE(ReadParameterList(model, "/par/empty", &out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(ReadParameterList(model, "/par/x", nullptr));
  EXPECT_EQ(model->reads.size(), 2u);  // without a list nothing is read
  out = {"kept"};
  EXPECT_FALSE(ReadParameterList(nullptr, "/par/x", &out));
  EXPECT_EQ(out, std::vector<std::string>{"kept"});
}

TEST(SpectrumCalibration, ReadConvertsTenthsPerAntenna) {
  auto model = Model();
  model->replies["/par/spectr/calib"] = "{419,413,-5}";
  model->replies["/par/spectr/calibext"] = "{400,4x,x}";
  std::vector<double> values;
  ASSERT_TRUE(ReadSpectrumCalibration(model, 1, values));
  ASSERT_EQ(values.size(), 3u);
  EXPECT_DOUBLE_EQ(values[0], 41.9);
  EXPECT_DOUBLE_EQ(values[1], 41.3);
  EXPECT_DOUBLE_EQ(values[2], -0.5);
  for (int antenna : {0, 2}) {
    ASSERT_TRUE(ReadSpectrumCalibration(model, antenna, values));
    ASSERT_EQ(values.size(), 3u);
    // Each item's leading integer: none counts 0, not a made-up level.
    EXPECT_DOUBLE_EQ(values[1], 0.4);
    EXPECT_DOUBLE_EQ(values[2], 0.0);
  }
  model->replies["/par/spectr/calib"] = "{}";
  EXPECT_FALSE(ReadSpectrumCalibration(model, 1, values));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(ReadSpectrumCalibration(Model(), 2, values));
}

TEST(SpectrumCalibration, WriteRoundsAndStopsAtTheFirstRefusal) {
  auto model = Model();
  EXPECT_TRUE(WriteSpectrumCalibration(model, 2, {41.94, 41.25}));
  EXPECT_EQ(model->writes, (std::vector<std::pair<std::string, std::string>>{
                               {"/par/spectr/calibext/0", "419"}, {"/par/spectr/calibext/1", "413"}}));
  model = Model();
  model->refuseAfter = 1;
  EXPECT_FALSE(WriteSpectrumCalibration(model, 1, {1.0, 2.0, 3.0}));
  EXPECT_EQ(model->writes.size(), 1u);
  EXPECT_EQ(model->writes[0].first, "/par/spectr/calib/0");
  model = Model();
  EXPECT_FALSE(WriteSpectrumCalibration(model, 1, {}));
  EXPECT_FALSE(WriteSpectrumCalibration(model, 1, {1.0, std::nan(""), 2.0}));
  EXPECT_EQ(model->writes.size(), 1u);  // a NaN is never sent
}

TEST(SpectrumCalibration, VectorFromTheSnapshotStopsAtTheFirstMissingBand) {
  IFSpectrumSnapshot snapshot;
  snapshot.SetAgcMean(Gnss::FrequencyBand::GPSL1, 40.0);
  snapshot.SetAgcMean(Gnss::FrequencyBand::GPSL2, 40.0);
  snapshot.SetAgcMean(Gnss::FrequencyBand::GLNL1, 39.0);
  std::vector<double> values{1.0};
  ASSERT_TRUE(BuildCalibrationVector(snapshot, values));
  EXPECT_EQ(values, (std::vector<double>{40.0 + 1.9, 40.0 + 1.3}));
  snapshot.SetInternalAntenna(false);
  ASSERT_TRUE(BuildCalibrationVector(snapshot, values));
  EXPECT_EQ(values, (std::vector<double>{40.0, 40.0}));
  EXPECT_FALSE(BuildCalibrationVector(IFSpectrumSnapshot(), values));
  EXPECT_TRUE(values.empty());
  EXPECT_DOUBLE_EQ(InternalAntennaOffset(6), 1.5);
  EXPECT_DOUBLE_EQ(InternalAntennaOffset(0), 0.0);
}

class SpectrumBoardTest : public Testing::SimulatedBoardTest {};

// The list read and the calibration values against the simulated board.
TEST_F(SpectrumBoardTest, ListReadAndCalibrationOverTheBoard) {
  const ReceiverModelPtr model = StartLocalModel(
      "param /par/spectr/calib {419,413,-5}\n");
  ASSERT_TRUE(model);
  std::vector<std::string> items;
  ASSERT_TRUE(ReadParameterList(model, "/par/stat/fsinit", &items));
  EXPECT_EQ(items, (std::vector<std::string>{"12", "12"}));
  ASSERT_TRUE(ReadParameterList(model, "/par/spectr/n_aver", &items));
  EXPECT_EQ(items, std::vector<std::string>{"16"});
  EXPECT_FALSE(ReadParameterList(model, "/par/no/such/thing", &items));
  EXPECT_TRUE(items.empty());

  std::vector<double> values;
  ASSERT_TRUE(ReadSpectrumCalibration(model, 1, values));
  EXPECT_EQ(values.size(), 3u);
  EXPECT_DOUBLE_EQ(values[1], 41.3);
  EXPECT_TRUE(WriteSpectrumCalibration(model, 2, {41.94, 41.25}));
  std::string reply;
  ASSERT_EQ(model->GetParameter("/par/spectr/calibext/1", &reply, 3000), 1);
  EXPECT_EQ(reply, "413");
  // Read back as a whole: the items not written keep their values.
  ASSERT_TRUE(ReadSpectrumCalibration(model, 2, values));
  const std::vector<double> expected{41.9, 41.3, 0.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(values[i], expected[i]) << i;
  // A seventh item the board does not have: refused, so the write as a whole fails.
  EXPECT_FALSE(WriteSpectrumCalibration(model, 2, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
}

}  // namespace
}  // namespace WQRM
