// Receiver parameter batches, distance-meter reading words and spectrum recording, with a fake
// receiver that records what it was asked.

#include <cmath>

#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "MapAccess/ReceiverHelpers.h"
#include "MapAccess/ReceiverServices.h"
#include "MapAccess/SpectrumRecording.h"

namespace {

using namespace MapAccessTest;
using MapAccess::DistanceReading;
using MapAccess::IFSpectrumSnapshot;
using MapAccess::SignalStatistics;

// Registers itself as the global receiver services while it lives, so the helpers reach it without
// being handed it; where a test declares it separates "no receiver" from "receiver present". The
// destructor sets the registration to null instead of restoring an earlier one, so two instances
// must not overlap.
class FakeReceiver : public MapAccess::IReceiverServices {
 public:
  FakeReceiver() { MapAccess::SetReceiverServices(this); }
  ~FakeReceiver() override { MapAccess::SetReceiverServices(nullptr); }
  bool SetParameter(const std::string& path, const std::string& value) override {
    sent.emplace_back(path, value);
    // The call is recorded before it is judged, so a refused parameter still appears in the sent
    // list.
    return path != refused;
  }
  std::string Identification() override { return "RX-\xc3\xa9"; }
  std::shared_ptr<const IFSpectrumSnapshot> SpectrumSnapshot() override { return snapshot; }
  std::shared_ptr<const SignalStatistics> Statistics() override { return statistics; }

  MapAccess::ReceiverParameterBatch sent;
  std::string refused;
  std::shared_ptr<IFSpectrumSnapshot> snapshot;
  std::shared_ptr<SignalStatistics> statistics;
};

TEST(ReceiverHelpersTest, BatchIsSentInOrderPastARefusal) {
  MapAccess::ApplyReceiverParameterBatch({{"/par/a", "1"}});  // no receiver: nothing happens
  FakeReceiver receiver;
  receiver.refused = "/par/a";
  const MapAccess::ReceiverParameterBatch batch = {{"/par/a", "1"}, {"/par/b", "on"}};
  MapAccess::ApplyReceiverParameterBatch(batch);
  EXPECT_EQ(batch, receiver.sent);
  MapAccess::ApplyReceiverParameterBatch({});
  // Still the two entries of the first batch: an empty batch sends nothing.
  EXPECT_EQ(2u, receiver.sent.size());
}

TEST(ReceiverHelpersTest, DistanceReadingWords) {
  // A word is 16 characters: six of prefix, one for the sign, eight digits and a closing one. Only
  // '-' at the sign position negates; the '5' in "abcdef500012345x" is skipped there and gives
  // 12345, not 500012345. With two words in the text the first one counts, and a non-digit among
  // the eight leaves the old value.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"abcdef+00012345x", 12345.0},      {"abcdef-00012345x", -12345.0},   {"abcdef500012345x", 12345.0},
      {"abcdef 00012345x", 12345.0},      {"abcdef+99999999x", 99999999.0}, {"abcdef-00000000x", 0.0},
      {"abcdef+00000042xabcdef+00000099x", 42.0},
      {"abcdef+00012345", 7.0},  // 15 characters: unchanged
      {"abcdef+0001234Ax", 7.0},  {"abcdef+0001234 x", 7.0},
  };
  for (const auto& c : cases) {
    DistanceReading reading;
    // No case parses to 7, so a 7 afterwards means that the value was left alone.
    reading.lastValue = 7.0;
    reading.text = c.text;
    MapAccess::ParseDistanceReading(reading);
    EXPECT_EQ(c.expected, reading.lastValue) << c.text;
    EXPECT_EQ(c.text, reading.text);
  }
}

class SpectrumRecordingTest : public CurrentMapTest {};

TEST_F(SpectrumRecordingTest, TestAndMeasurementsFromTheReceiversState) {
  FakeReceiver receiver;
  GUID testId{};
  MapAccess::CreateSpectrumTest(testId, L"", L"Rover", MapAccess::TimeOfDay{23, 59, 59});
  MapsDbTest::FileLook look(SiteFile());
  // The time of day ends the name as six digits: 23, 59, 59 becomes _235959.
  EXPECT_EQ("_235959", look.Text("SELECT Name FROM SpectrumTests"));
  EXPECT_EQ("RX-\xc3\xa9", look.Text("SELECT RCVID FROM SpectrumTests"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM SpectrumTests WHERE ID=" + MapsDbTest::BlobLiteral(
                                                                          MapsDb::Guid::FromGUID(testId))));

  MapAccess::RecordSpectrumMeasurement(testId);  // neither snapshot nor statistics: nothing
  MapAccess::RecordSpectrumMeasurement(GUID{});
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM SpectrumTestMeas"));

  receiver.snapshot = std::make_shared<IFSpectrumSnapshot>();
  receiver.snapshot->internalAntenna = true;
  receiver.snapshot->cableName = L"C1";
  receiver.snapshot->flags = 32 | 1;
  for (int i = 0; i < 4; ++i) receiver.snapshot->channels[i] = {10.0 + i, 20.0, 1.0};
  MapAccess::RecordSpectrumMeasurement(testId);
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM SpectrumTestMeas"));
  EXPECT_EQ(1, look.Int("SELECT AntConnection FROM SpectrumTestMeas"));
  // SQLite's group_concat promises no order of its own, so the inner query feeds it the rows as
  // they were stored. Five rows are written although only four channels were filled above.
  EXPECT_EQ("1,1,1,2,2", look.Text("SELECT group_concat(SatSys) FROM (SELECT SatSys FROM SpectrumTestMeasData "
                                   "ORDER BY rowid)"));
  // Paired with the systems above, the rows are 1/1, 1/2, 1/4, 2/1 and 2/2: the bands start again
  // with each system.
  EXPECT_EQ("1,2,4,1,2", look.Text("SELECT group_concat(FrqBand) FROM (SELECT FrqBand FROM SpectrumTestMeasData "
                                   "ORDER BY rowid)"));
  // Channel 5 had no AGC entry (NaN): its AGC group is marked invalid.
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM SpectrumTestMeasData WHERE C_SATS<>0"));

  // With the snapshot gone, the statistics alone must be enough to record a second measurement.
  receiver.snapshot.reset();
  receiver.statistics = std::make_shared<SignalStatistics>();
  receiver.statistics->channels[0].ca = {45.0, 1.5, 8};
  MapAccess::RecordSpectrumMeasurement(testId);
  EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM SpectrumTestMeas"));
  // The 8 is the third value given to channel 0's ca; the first measurement's rows all hold 0
  // here, so the match comes from the second.
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM SpectrumTestMeasData WHERE C_SATS=8"));
}

}  // namespace
