// The epoch message set (ids, NMEA records, GSV merge) and the text list messages.

#include <gtest/gtest.h>

#include <cmath>

#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/MessageSet.h"
#include "ReceiverData/Epochs/TextLists.h"
#include "ReceiverSupport/EpochEncoders.h"
#include "ReceiverSupport/NmeaFixtures.h"

namespace {

using namespace EpochEncoders;

// The list parsers take a sized character vector, so the text carries no terminating zero.
std::vector<char> Text(const std::string& s) { return std::vector<char>(s.begin(), s.end()); }

TEST(MessageSet, FirstIdWinsAndResetForgets) {
  WQRM::MessageSet set;
  // The set is handed raw pointers; these smart pointers keep the messages alive for the whole
  // test.
  auto first = FrameMessage("EL", BytesBody({1}));
  auto second = FrameMessage("EL", BytesBody({2}));
  auto other = Message("RTCM_3", "1005", "", "x");
  EXPECT_EQ(set.AddMessage(first.get()), 1);
  set.AddMessage(second.get());
  EXPECT_EQ(set.AddMessage(other.get()), 1);
  // A later message with the same id does not replace the earlier one, so a lookup gives the body
  // {1}.
  EXPECT_EQ(set.FindMessage("EL"), first.get());
  auto gga = Message("NMEA", "GGA", "GP", NmeaFixtures::kGgaA);
  set.AddMessage(gga.get());
  ASSERT_NE(set.GetGga(), nullptr);
  set.Reset();
  EXPECT_EQ(set.FindMessage("EL"), nullptr);
  EXPECT_EQ(set.GetGga(), nullptr);
  EXPECT_EQ(set.GetRmc(), nullptr);
}

TEST(MessageSet, AFailedSentenceClearsItsType) {
  WQRM::MessageSet set;
  auto good = Message("NMEA", "GGA", "GP", NmeaFixtures::kGgaA);
  auto bad = NmeaMessage("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
  set.AddMessage(good.get());
  // A sentence that fails to parse returns 0 and also drops the good GGA added before it, so the
  // epoch then has no GGA at all, not a stale one.
  EXPECT_EQ(set.AddMessage(bad.get()), 0);
  EXPECT_EQ(set.GetGga(), nullptr);
  auto unknown = NmeaMessage("GPXYZ,1");
  EXPECT_EQ(set.AddMessage(unknown.get()), 0);
}

TEST(MessageSet, SatellitesInViewAddUpOverGroups) {
  // Adds the sentences to a new set and returns its total. The vector holds the messages until the
  // total has been read.
  const auto count = [](std::initializer_list<std::string> sentences) {
    WQRM::MessageSet set;
    std::vector<boost::intrusive_ptr<WQRM::IGnssMessage>> held;
    for (const auto& s : sentences) {
      held.push_back(NmeaMessage(s));
      set.AddMessage(held.back().get());
    }
    return set.GetSatellitesInView();
  };
  // Each group repeats its total in every sentence, but it counts once per talker: 10 + 7 = 17,
  // where adding up all five sentences would give 44.
  EXPECT_EQ(count({"GPGSV,3,1,10", "GPGSV,3,2,10", "GPGSV,3,3,10", "GLGSV,2,1,07", "GLGSV,2,2,07"}), 17);
  // Groups with sentences missing, even the first one, still contribute their totals: 10 + 6 = 16.
  EXPECT_EQ(count({"GPGSV,3,2,10", "GLGSV,2,1,06"}), 16);

  WQRM::MessageSet set;
  auto a = NmeaMessage("GPGSV,2,1,05,12,10,100,30");
  auto b = NmeaMessage("GPGSV,2,2,05,12,20,200,40");
  set.AddMessage(a.get());
  set.AddMessage(b.get());
  // Both sentences list satellite 12, which stays one entry. Unlike message ids, the later values
  // win, so the elevation is 20 and not 10.
  ASSERT_EQ(set.GetGsvSatellites().size(), 1u);
  EXPECT_EQ(set.GetGsvSatellites().at(12).elevation, 20);
}

TEST(TextLists, DataLinks) {
  EXPECT_TRUE(std::isnan(WQRM::DataLinkRecord{}.value));  // until parsed
  std::vector<WQRM::DataLinkRecord> links;
  // An announced count of 0 is a valid, empty list.
  EXPECT_TRUE(WQRM::ParseDataLinkList(Text("DL,x,0"), links));
  EXPECT_TRUE(links.empty());
  // Braces group the fields, and the ones around the header are skipped along with its contents.
  // Of a longer word such as "Ab" the first character is kept.
  EXPECT_TRUE(WQRM::ParseDataLinkList(Text("{DL@,,x}2,{Ab,C,port1,1,2,3,1.5}{Zq,r,port2,4,5,6,2.5}"), links));
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].first, 'A');
  EXPECT_EQ(links[0].second, 'C');
  EXPECT_EQ(links[0].identifier, "port1");
  EXPECT_EQ(links[1].value3, 6);
  EXPECT_DOUBLE_EQ(links[1].value, 2.5);
  links.clear();
  // Two links are announced but the second ends after its identifier. The result is false, yet the
  // complete first link stays in the vector, so a failure does not mean an empty list.
  EXPECT_FALSE(WQRM::ParseDataLinkList(Text("DL,x,2,A,C,p,1,2,3,1.5,B,D,q"), links));
  EXPECT_EQ(links.size(), 1u);
}

TEST(TextLists, SkyLists) {
  WQRM::EpochRecordPtr record = WQRM::EpochRecord::Acquire();
  // Elevation 91 and azimuth 361 are refused; -5 and 360 are kept; 200 is stored as -56 and kept.
  EXPECT_TRUE(WQRM::ParseSatelliteList(
      Text("gs,,x,,5,{3,91,10,0}{4,10,361,0}{5,-5,360,1}{40,200,2,2}{71,1,2,3}"), *record));
  // Five entries less two refused ones leave three, and the positions close up: satellite 5, third
  // in the text, is now at position 0.
  ASSERT_EQ(record->GetSatelliteCount(), 3);
  EXPECT_EQ(record->GetSatelliteAt(0)->GetIndex(), 5);
  EXPECT_EQ(record->GetSatelliteAt(0)->GetKind(), 0);
  EXPECT_EQ(record->GetSatelliteAt(0)->GetElevation(), -5);
  // As a signed byte 200 is 200 - 256 = -56, which is under the upper limit that refused 91.
  EXPECT_EQ(record->GetSatelliteAt(1)->GetElevation(), -56);
  EXPECT_EQ(record->GetSatelliteAt(1)->GetSystem(), 2);
  EXPECT_EQ(record->GetSatelliteAt(2)->GetSystem(), 3);

  // This list is appended to the same record, so its entry lands at position 3. It names the
  // satellite twice: 7 is the number, 3 the index.
  EXPECT_TRUE(WQRM::ParseExtraSatelliteList(Text("ns,x,1,{7,3,45,90,1}"), *record));
  const WQRM::WQSatellite* glonass = record->GetSatelliteAt(3);
  EXPECT_EQ(glonass->GetSystem(), 2);
  EXPECT_EQ(glonass->GetNumber(), 7);
  EXPECT_EQ(glonass->GetIndex(), 3);
  // The list gives no frequency channel, and the field reads as the largest 16-bit value.
  EXPECT_EQ(glonass->GetFrequencyChannel(), 32767);

  EXPECT_FALSE(WQRM::ParseSatelliteList(Text("gs,x,2,6,10,20,1,7,10"), *record));
  // The second entry is cut off after its elevation, so the call reports failure but keeps
  // satellite 6: 3 + 1 + 1 = 5.
  EXPECT_EQ(record->GetSatelliteCount(), 5);
}

}  // namespace
