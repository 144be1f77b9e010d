// Satellite order, the two collecting functions, signal indexes and SNR bytes, and the two
// message sets as the receiver is asked for them.

#include <gtest/gtest.h>

#include "ReceiverModelFixtures.h"
#include "ScreenModel/Receiver/SatelliteLists.h"

namespace ReceiverModelsTest {
namespace {

using SCREEN_MODEL::SatelliteList;

std::vector<std::pair<int, int>> Ids(const SatelliteList& list) {
  std::vector<std::pair<int, int>> ids;
  for (const auto* s : list) ids.emplace_back(s->GetSystem(), s->GetNumber());
  return ids;
}

TEST(SatelliteListsTest, ValidFirstThenSystemThenNumberAndOnlyTheWantedSystems) {
  const auto epoch = MakeEpoch({{1, 12}, {2, 3}, {1, 5}, {1, 2, 40, 100, 35, 100, false}, {3, 7}, {0, 9}});
  SatelliteList all;
  SCREEN_MODEL::CollectAllSatellites(epoch, all);
  // System 0 is left out; the invalid GPS 2 goes after every valid one; Galileo after GLONASS.
  EXPECT_EQ(Ids(all), (std::vector<std::pair<int, int>>{{1, 5}, {1, 12}, {2, 3}, {3, 7}, {1, 2}}));

  const std::pair<bool, bool> choices[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  const std::vector<std::pair<int, int>> expected[] = {
      {{1, 5}, {1, 12}, {2, 3}}, {{1, 5}, {1, 12}}, {{2, 3}}, {}};
  for (int i = 0; i < 4; ++i) {
    SatelliteList some;
    SCREEN_MODEL::CollectSatellites(epoch, choices[i].first, choices[i].second, some);
    EXPECT_EQ(Ids(some), expected[i]) << i;
  }
  // Entries already in the list take part in the sort.
  SatelliteList mixed{all.back()};
  SCREEN_MODEL::CollectSatellites(epoch, false, true, mixed);
  EXPECT_EQ(Ids(mixed), (std::vector<std::pair<int, int>>{{2, 3}, {1, 2}}));
}

TEST(SatelliteListsTest, SignalIndexesAndSnrBytes) {
  const auto epoch = MakeEpoch({{1, 4, 41, 100, 33}, {2, 4, 44, 100, 36}});
  SatelliteList list;
  SCREEN_MODEL::CollectAllSatellites(epoch, list);
  const auto& gps = *list[0];
  const auto& glonass = *list[1];
  const int signals[] = {1, 2, 3, 4, 6, 5, 0, 7};
  const int gpsIndex[] = {1, 2, 3, 4, 5, 0, 0, 0};
  const int glonassIndex[] = {6, 7, 8, 9, 10, 0, 0, 0};
  // Signal 3 is the "E2" byte (slot 3), signal 4 the "E3" byte (slot 2).
  const unsigned gpsSnr[] = {41, 41, 33, 30, 31, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(SCREEN_MODEL::GetSignalIndex(gps, signals[i]), gpsIndex[i]) << signals[i];
    EXPECT_EQ(SCREEN_MODEL::GetSignalIndex(glonass, signals[i]), glonassIndex[i]) << signals[i];
    EXPECT_EQ(SCREEN_MODEL::GetSignalSnr(gps, signals[i]), gpsSnr[i]) << signals[i];
  }
  EXPECT_EQ(SCREEN_MODEL::GetSignalSnr(glonass, 1), 44u);
}

TEST(SatelliteListsTest, MessageSetsAreSwitchedInTheirOrder) {
  RecordingLink link;
  EXPECT_EQ(SCREEN_MODEL::EnableRecorderMessageSet(link, true), 1);
  EXPECT_EQ(SCREEN_MODEL::EnableRecorderMessageSet(link, false), 1);
  EXPECT_EQ(SCREEN_MODEL::EnableCycleSlipMessages(link, true), 1);
  EXPECT_EQ(SCREEN_MODEL::EnableCycleSlipMessages(link, false), 1);
  EXPECT_EQ(link.Log(), (std::vector<std::string>{"em sc,s2,s3,SC,S2", "dm sc,s2,s3,SC,S2", "em SC,S2", "dm SC,S2"}));
  // Without a device manager there is no receiver to ask.
  EXPECT_EQ(SCREEN_MODEL::EnableCycleSlipMessages(true), 0);
}

}  // namespace
}  // namespace ReceiverModelsTest
