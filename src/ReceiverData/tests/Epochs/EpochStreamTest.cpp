// A synthetic receiver stream, made by the tests' own encoders, through the parser thread into a
// raw epoch, read the way the program's consumers read it; once with the receiver's own messages
// and once with NMEA alone.

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Epochs/Wgs84.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "ReceiverSupport/EpochEncoders.h"
#include "ReceiverSupport/NmeaFixtures.h"

namespace {

using namespace EpochEncoders;

// Multiplying by this turns degrees into radians; dividing turns radians back into degrees.
constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;

// Puts every dispatched message into one raw epoch, as the epoch assembler does within an epoch.
class EpochSink : public IParsedMessageSink {
 public:
  // The source is attached before the first message can arrive, so the epoch has its pole settings
  // by the time a solution is built.
  explicit EpochSink(WQRM::EpochSource* source) : epoch_(WQRM::Epoch::Acquire()) {
    epoch_->SetSource(source);
  }
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    return WQRM::GnssMessage::Create(*record);
  }
  // Wrapping the raw pointer adds a reference for the duration of the call, which AddMessage
  // receives through the smart pointer.
  int Dispatch(WQRM::IGnssMessage* message) override {
    epoch_->AddMessage(boost::intrusive_ptr<WQRM::IGnssMessage>(message));
    return 1;
  }
  boost::intrusive_ptr<WQRM::Epoch> epoch() const { return epoch_; }

 private:
  boost::intrusive_ptr<WQRM::Epoch> epoch_;
};

// Runs a whole byte stream through a parser of its own and returns the epoch it filled. The sink
// is a local that the parser reaches by pointer, so the parser has to be stopped before the
// function returns. The epoch outlives the sink because the caller receives a counted pointer.
boost::intrusive_ptr<WQRM::Epoch> Parse(const Bytes& stream, WQRM::EpochSource* source) {
  EpochSink sink(source);
  // The false adopts the reference that comes with the created parser. Adding another would leave
  // the count one too high, and the parser would never be freed.
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  EXPECT_TRUE(front->Start(&sink));
  // These settings are static and so shared by the whole process; RestoreDefaults below keeps the
  // short wait and the single retry from leaking into other tests.
  ParserSettings::SetReadWait(5);
  ParserSettings::SetRetries(1);
  // Set on each detector before the first byte is written, so that no frame is judged under the
  // earlier setting.
  for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i) {
    front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  }
  front->Write(stream.data(), static_cast<int>(stream.size()));
  // The end of input is announced first, then the wait lets the parser work off what was written.
  // Reading the epoch before that could find messages still missing.
  front->FinishInput();
  front->WaitIdle();
  front->Stop();
  ParserSettings::RestoreDefaults();
  return sink.epoch();
}

// Builds one epoch of 20 receiver frames and one GGA sentence, followed by bytes that form no
// message. The values differ between messages that could supply the same result, so the test can
// tell which one was used.
Bytes ReceiverEpochStream() {
  const double lat = 48.1173 * kRadPerDeg;
  const double lon = 11.516666667 * kRadPerDeg;
  double x, y, z;
  // The earth-centred position in "PV" is computed from the same latitude, longitude and height
  // that go into "PG", so the two agree and differ in their accuracy figures, 0.03 against 0.02.
  WQRM::Wgs84::GeodeticToEcef(lat, lon, 600.0, x, y, z);
  Bytes s;
  // 12:35:19.250 as milliseconds of the day: 45319 s * 1000 + 250 = 45319250.
  s += Frame("~~", Body().U4(((12 * 60 + 35) * 60 + 19) * 1000 + 250)) + "\r\n";
  s += Frame("RD", Body().U2(2024).U1(3).U1(23).U1(0)) + "\r\n";
  // 563719250 ms is the same time of day after six full days: 518400000 + 45319250. The added
  // 18000 ms put GPS time 18 s ahead, so its seconds read 37 where the receiver time reads 19.
  s += Frame("GT", Body().U4(563719250 + 18000).U2(1282)) + "\r\n";
  s += Frame("PG", PgBody(lat, lon, 600.0, 0.02f, 4)) + "\r\n";
  s += Frame("PV", PvBody(x, y, z, 0.03f, 0.5f, 0.0f, 0.0f, 0.01f, 4)) + "\r\n";
  s += Frame("VG", FloatsBody({0.6f, 0.8f, 0.0f, 0.01f})) + "\r\n";
  s += Frame("DP", FloatsBody({0.8f, 1.2f, 0.9f}) + "\x04") + "\r\n";
  s += Frame("SG", FloatsBody({0.011f, 0.019f, 0.02f, 0.03f}) + "\x04") + "\r\n";
  s += Frame("SP", FloatsBody({1e-4f, 2e-4f, 3e-4f, 4e-4f, 0, 0, 0, 0, 0, 0}) + Bytes(1, '\x04')) + "\r\n";
  s += Frame("MR", FloatsBody({0, 0.99f, 0.1f, 0.05f, 0.02f})) + "\r\n";
  // From here to "SS" the bodies are parallel arrays: entry i of each belongs to satellite i of
  // "SI". The first satellite, 5, thus has elevation 30, 45 in "EC", 40 in "E2" and counters 10
  // and 20. Inserting a satellite means extending every one of them at the same place.
  s += Frame("SI", BytesBody({5, 12, 40, 130})) + "\r\n";
  s += Frame("EL", BytesBody({30, 60, 20, 40})) + "\r\n";
  s += Frame("AZ", BytesBody({45, 90, 135, 10})) + "\r\n";
  s += Frame("EC", BytesBody({45, 48, 40, 38})) + "\r\n";
  s += Frame("E2", BytesBody({40, 42, 35, 255})) + "\r\n";
  s += Frame("SC", Body().U2(10).U2(11).U2(12).U2(13)) + "\r\n";
  s += Frame("S2", Body().U2(20).U2(21).U2(0xFFFF).U2(23)) + "\r\n";
  s += Frame("sc", Body().I4(0x11).I4(0x12).I4(0x13).I4(-1)) + "\r\n";
  // One byte longer than the satellite list: four statuses, 0, 0, 10 and 1, then a trailing byte
  // that belongs to no satellite.
  s += Frame("SS", BytesBody({0, 0, 10, 1, 4})) + "\r\n";
  // Carries totals of its own, which need not match the four satellites listed above.
  s += Frame("PS", BytesBody({4, 9, 7, 11, 8, 8, 5, 100})) + "\r\n";
  s += std::string(NmeaFixtures::kGgaA) + "\r\n";
  s += "garbage";
  return s;
}

TEST(EpochStream, ReceiverMessagesGiveTheWholeSolution) {
  WQRM::PoleSettings settings;
  settings.SetAntennaHeight(2.0);
  // With orientation off the pole counts as vertical, although the stream has an attitude in "MR".
  settings.SetOrientation(false);
  WQRM::EpochSource source(&settings);
  boost::intrusive_ptr<WQRM::Epoch> epoch = Parse(ReceiverEpochStream(), &source);
  // 20 frames and the GGA; the trailing "garbage" adds nothing.
  ASSERT_EQ(epoch->GetMessageCount(), 21);

  boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch->GetSolution();
  ASSERT_NE(solution, nullptr);
  EXPECT_TRUE(solution->HasData(WQRM::kDataPosition));
  const WQRM::PositionSolution& position = solution->GetPositionSolution();
  EXPECT_EQ(position.GetSolutionType(), WQRM::SOLUTION_RTK_FIXED);
  EXPECT_NEAR(position.GetPosition()[0], 48.1173, 1e-9);
  EXPECT_NEAR(position.GetPosition()[1], 11.516666667, 1e-9);
  // 600 - 2 = 598. The GGA of the same epoch would give 592.3, as the NMEA test below shows, so
  // the receiver's own position takes precedence.
  EXPECT_NEAR(position.GetPosition()[2], 598.0, 1e-5);  // pole tip, 2 m below the antenna
  // The accuracies are those of "SG", 0.011 and 0.019, not the 0.02 of "PG" or the 0.03 of "PV".
  EXPECT_FLOAT_EQ(static_cast<float>(position.GetHrms()), 0.011f);
  EXPECT_FLOAT_EQ(static_cast<float>(position.GetVrms()), 0.019f);
  EXPECT_FLOAT_EQ(position.GetAccuracy()[2], 3e-4f);

  const SYSTEMTIME* time = solution->GetTime();
  EXPECT_EQ(time->wYear, 2024);
  EXPECT_EQ(time->wMonth, 3);
  EXPECT_EQ(time->wDay, 23);
  EXPECT_EQ(time->wHour, 12);
  EXPECT_EQ(time->wSecond, 19);
  // The date comes from "RD" and the time of day from "~~", down to the 250 ms.
  EXPECT_EQ(time->wMilliseconds, 250);

  EXPECT_FLOAT_EQ(static_cast<float>(solution->GetVelocity()[0]), 0.6f);
  EXPECT_FLOAT_EQ(static_cast<float>(solution->GetVelocity()[1]), 0.8f);
  // The third attitude float is the down component of the body's forward axis, which is minus the
  // sine of the pitch: 0.05 gives about -2.87 degrees.
  EXPECT_NEAR(solution->GetTilt()[0], -std::asin(0.05f) / kRadPerDeg, 1e-4);  // pitch from "MR"
  EXPECT_FLOAT_EQ(static_cast<float>(solution->GetDop().GetHdop()), 0.8f);
  // PDOP is derived from the first two floats of "DP": sqrt(0.64 + 1.44), about 1.44.
  EXPECT_FLOAT_EQ(static_cast<float>(solution->GetDop().GetPdop()), std::sqrt(0.8f * 0.8f + 1.2f * 1.2f));
  // The totals of "PS" are reported, not a count over the list, which holds two GPS satellites and
  // one GLONASS.
  EXPECT_EQ(solution->GetGpsSatelliteCount(), 8);
  EXPECT_EQ(solution->GetGlonassSatelliteCount(), 5);

  WQRM::ISatelliteCollection& satellites = solution->GetSatellites();
  ASSERT_EQ(satellites.GetCount(), 4);
  const WQRM::GnssSatellite* gps = satellites.GetItem(0);
  EXPECT_EQ(gps->GetSystem(), 1);
  EXPECT_EQ(gps->GetOrderNumber(), 5);
  EXPECT_TRUE(gps->IsValid());
  EXPECT_EQ(gps->GetLockCounterSC(), 10);
  EXPECT_EQ(gps->GetLockCounterS2(), 20);
  EXPECT_EQ(gps->GetSnrValues()[0], 45);
  // Slot 0 holds the "EC" value and slot 3 the "E2" value of the same satellite.
  EXPECT_EQ(gps->GetSnrValues()[3], 40);
  EXPECT_EQ(satellites.GetItem(3)->GetSystem(), 4);  // SBAS 130
  EXPECT_EQ(satellites.GetItem(4), nullptr);

  boost::intrusive_ptr<WQRM::IEpochRecord> record;
  epoch->GetRecord(record);
  // Use is counted from "SS": statuses 0 and 1 count, status 10 does not. Satellites 5 and 12 make
  // 2 for GPS, 40 leaves GLONASS at 0, and 130 makes 1 under system 5, where system 4 is summed
  // in.
  EXPECT_EQ(record->GetUsedBySystem(1), 2);
  EXPECT_EQ(record->GetUsedBySystem(2), 0);
  EXPECT_EQ(record->GetUsedBySystem(5), 1);
  EXPECT_EQ(record->GetGgaQuality(), 4);  // the GGA still gives its quality
  EXPECT_EQ(record->GetTime().GetGpsTime()->wSecond, 37);

  // The RTK statistics read GPS and GLONASS entries whose status is accepted, sorted by key.
  std::vector<WQRM::RtkSatelliteInfo> rtk;
  solution->CollectRtkSatellites(true, true, rtk);
  ASSERT_EQ(rtk.size(), 2u);  // 40 has status 10, 130 is SBAS
  // The key joins system and number: 1 * 1000 + 5 = 1005.
  EXPECT_EQ(rtk[0].GetKey(), 1005);
  EXPECT_EQ(rtk[1].GetKey(), 1012);
  bool present[4];
  // Satellite 12 has values in "EC" and "E2", which fill slots 0 and 3; slot 1 got none and reads
  // as absent.
  rtk[1].GetSignalPresence(present);
  EXPECT_TRUE(present[0]);
  EXPECT_FALSE(present[1]);
  EXPECT_TRUE(present[3]);
  EXPECT_EQ(rtk[1].GetCounter1(), 11);
  EXPECT_EQ(rtk[1].GetEngineFlagWords()[0], 0x12);
  // The stream has one flag word per satellite, so the second word stays at -1.
  EXPECT_EQ(rtk[1].GetEngineFlagWords()[1], -1);
  // With the first switch off the two GPS entries drop out, and the vector's earlier contents are
  // cleared, not appended to.
  solution->CollectRtkSatellites(false, true, rtk);
  EXPECT_TRUE(rtk.empty());
}

TEST(EpochStream, NmeaAloneStillGivesASolution) {
  WQRM::EpochSource source;
  Bytes stream;
  for (const char* s : {NmeaFixtures::kRmcA, NmeaFixtures::kGgaA, NmeaFixtures::kGsaA, NmeaFixtures::kGsv1A,
                        NmeaFixtures::kGsv2A}) {
    stream += std::string(s) + "\r\n";
  }
  // ZDA gives the full four-digit year together with the time of day.
  stream += Sentence("GPZDA,123519.25,23,03,2024,00,00") + "\r\n";
  boost::intrusive_ptr<WQRM::Epoch> epoch = Parse(stream, &source);
  ASSERT_EQ(epoch->GetMessageCount(), 6);

  boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch->GetSolution();
  ASSERT_TRUE(solution->HasData(WQRM::kDataPosition));
  const WQRM::PositionSolution& position = solution->GetPositionSolution();
  // The values gpsdecode gave for these sentences.
  EXPECT_EQ(position.GetSolutionType(), WQRM::SOLUTION_RTK_FIXED);
  EXPECT_NEAR(position.GetPosition()[0], 48.1173, 1e-9);
  EXPECT_NEAR(position.GetPosition()[1], 11.516666667, 1e-9);
  EXPECT_NEAR(position.GetPosition()[2], 592.3, 1e-9);
  // These sentences bring no RMS values, and that shows as NaN, not as a perfect 0.
  EXPECT_TRUE(std::isnan(position.GetHrms()));
  EXPECT_EQ(solution->GetTime()->wYear, 2024);
  EXPECT_EQ(solution->GetTime()->wHour, 12);
  EXPECT_DOUBLE_EQ(solution->GetDop().GetPdop(), 2.5);
  EXPECT_DOUBLE_EQ(solution->GetDop().GetVdop(), 2.1);
  // RMC gives speed in knots and the solution holds m/s: 22.4 knots * 1852 / 3600 is about 11.524.
  const double speed = std::hypot(solution->GetVelocity()[0], solution->GetVelocity()[1]);
  EXPECT_NEAR(speed, 11.524, 1e-3);
  // Component 0 points north and component 1 east, so atan2(east, north) gives the course
  // clockwise from north.
  EXPECT_NEAR(std::atan2(solution->GetVelocity()[1], solution->GetVelocity()[0]) / kRadPerDeg, 84.4, 1e-9);
  EXPECT_EQ(solution->GetGpsSatelliteCount(), 8);
  EXPECT_EQ(solution->GetGlonassSatelliteCount(), 0);

  boost::intrusive_ptr<WQRM::IEpochRecord> record;
  epoch->GetRecord(record);
  EXPECT_EQ(record->GetBaseStationId(), 31);
  EXPECT_DOUBLE_EQ(record->GetCourse().GetMagneticVariation(), -3.1);
  EXPECT_EQ(record->GetInViewCount1(), 8);
  // The GSV satellites classified as gpsdecode classified them.
  // GLONASS keeps its NMEA number as index, SBAS is indexed by its PRN.
  struct {
    std::int16_t index;
    int system;
    int gnssNumber;
  } expected[] = {{1, 1, 1},     {2, 1, 2},  {12, 1, 12}, {14, 1, 14},
                  {120, 7, 120}, {70, 2, 6}, {80, 2, 16}, {193, 8, 193}};
  ASSERT_EQ(record->GetSatelliteCount(), 8);
  for (const auto& e : expected) {
    const WQRM::WQSatellite* s = record->FindSatellite(e.index);
    ASSERT_NE(s, nullptr) << e.index;
    EXPECT_EQ(s->GetSystem(), e.system) << e.index;
    EXPECT_EQ(s->GetNumber(), e.gnssNumber) << e.index;
  }
}

TEST(EpochStream, SolutionTypesFromGgaQuality) {
  // Several qualities share a type: 3 becomes 1 like an autonomous fix, 9 becomes 2 like a
  // differential one, and 5 becomes 3. Qualities 0, 6, 7 and 8 end as 0.
  struct {
    int quality;
    int type;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 4}, {5, 3}, {6, 0}, {7, 0}, {8, 0}, {9, 2}};
  for (const auto& c : cases) {
    const std::string text =
        "GPGGA,101010.00,4807.038,N,01131.000,E," + std::to_string(c.quality) + ",10,0.9,545.4,M,46.9,M,,";
    boost::intrusive_ptr<WQRM::Epoch> epoch = WQRM::Epoch::Acquire();
    // The message goes straight into the epoch, without parser thread or source; building the
    // solution needs neither.
    epoch->AddMessage(NmeaMessage(text));
    boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch->GetSolution();
    EXPECT_EQ(solution->GetPositionSolution().GetSolutionType(), c.type) << c.quality;
    // Type 0 withholds the position even though the sentence carries coordinates.
    EXPECT_EQ(solution->HasData(WQRM::kDataPosition), c.type != 0) << c.quality;
  }
}

TEST(EpochStream, EarthCentredSolutionAloneGivesAPosition) {
  double x, y, z;
  WQRM::Wgs84::GeodeticToEcef(0.5, -1.0, 250.0, x, y, z);
  boost::intrusive_ptr<WQRM::Epoch> epoch = WQRM::Epoch::Acquire();
  // With no "PG" and no "VG" in the epoch, latitude, height and velocity must all come from this
  // one message. Its velocity is (0, 0, 1).
  epoch->AddMessage(FrameMessage("PV", PvBody(x, y, z, 0.3f, 0, 0, 1, 0.1f, 1)));
  boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch->GetSolution();
  ASSERT_TRUE(solution->HasData(WQRM::kDataPosition));
  EXPECT_NEAR(solution->GetPositionSolution().GetPosition()[0], 0.5 / kRadPerDeg, 1e-9);
  EXPECT_NEAR(solution->GetPositionSolution().GetPosition()[2], 250.0, 1e-4);
  EXPECT_EQ(solution->GetVelocity()[2], 1.0);
  EXPECT_FALSE(solution->HasData(WQRM::kFlagDataLinks));
  // The solution shares the record's count: holding it keeps the record.
  boost::intrusive_ptr<WQRM::ISatelliteCollection> satellites = epoch->GetSatellites();
  EXPECT_EQ(satellites->GetCount(), 0);
  // AddRef returns the new count: the epoch, the solution and the satellite collection hold one
  // each, and this call makes four. The Release below balances it; otherwise the record would
  // never go back to its pool.
  EXPECT_EQ(solution->GetRecord().AddRef(), 4);
  solution->GetRecord().Release();
}

}  // namespace
