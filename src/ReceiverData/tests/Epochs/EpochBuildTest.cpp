// Raw epochs and the record build: the fixed order of the steps, receiver messages first and NMEA
// as fall-back, satellites per receiver, and the consumers' reading of the result.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverSupport/EpochEncoders.h"
#include "ReceiverSupport/NmeaFixtures.h"

namespace {

using namespace EpochEncoders;
using MessagePtr = boost::intrusive_ptr<WQRM::IGnssMessage>;
using EpochPtr = boost::intrusive_ptr<WQRM::Epoch>;
using RecordPtr = boost::intrusive_ptr<WQRM::IEpochRecord>;

// Radians per degree. The "PG" bodies are built in radians and the record reads back in degrees,
// so the expected values are divided by it: 0.8 / kDeg is about 45.84.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// The source is set before the messages go in; a null source stands for an epoch that belongs to
// no receiver. Null messages are passed on like any others.
EpochPtr MakeEpoch(std::initializer_list<MessagePtr> messages, WQRM::EpochSource* source = nullptr) {
  EpochPtr epoch = WQRM::Epoch::Acquire();
  epoch->SetSource(source);
  for (const MessagePtr& m : messages) epoch->AddMessage(m);
  return epoch;
}

// The epoch's last reference goes when this returns, so the epoch is recycled while the record
// lives on through the caller's pointer.
RecordPtr RecordOf(std::initializer_list<MessagePtr> messages, WQRM::EpochSource* source = nullptr) {
  EpochPtr epoch = MakeEpoch(messages, source);
  RecordPtr record;
  epoch->GetRecord(record);
  return record;
}

TEST(RawEpoch, MessagesRecordAndRecycling) {
  MessagePtr a = FrameMessage("EL", BytesBody({1}));
  MessagePtr b = FrameMessage("AZ", BytesBody({2}));
  MessagePtr c = FrameMessage("EC", BytesBody({3}));
  // Both raw addresses outlive the objects' scope and are compared there, not dereferenced: they
  // show whether the pools hand out the same objects again.
  WQRM::Epoch* address = nullptr;
  WQRM::IEpochRecord* recordAddress = nullptr;
  {
    EpochPtr epoch = MakeEpoch({a, b, c});
    address = epoch.get();
    EXPECT_EQ(epoch->GetMessageCount(), 3);
    // AddRef returns the new count, so an AddRef and Release pair reads it without changing it.
    // The copies in the initializer list are gone by now and do not count.
    EXPECT_EQ(c->AddRef(), 3);  // ours, the epoch's, this call
    c->Release();
    MessagePtr third;
    epoch->GetMessage(third, 2);
    EXPECT_EQ(third.get(), c.get());
    EXPECT_EQ(c->AddRef(), 4);
    c->Release();
    // Index 3 is one past the last message. The pointer still holds c from the call above, so the
    // null result shows that a bad index clears it instead of leaving the old message there.
    epoch->GetMessage(third, 3);
    EXPECT_EQ(third, nullptr);
    epoch->GetMessage(third, -1);
    EXPECT_EQ(third, nullptr);

    RecordPtr first, second;
    epoch->GetRecord(first);
    epoch->GetRecord(second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    recordAddress = first.get();
    EXPECT_EQ(first->AddRef(), 4);  // the epoch, two callers, this call
    first->Release();
    EXPECT_FALSE(first->HasFlags(WQRM::kFlagGeodeticPosition));
    EXPECT_FALSE(first->HasFlags(WQRM::kFlagEcefPosition));
    // The list still accepts a message after the record was handed out, but the record stays as
    // first built. The same "PG" sets the geodetic flag when it is there before the first
    // GetRecord.
    epoch->AddMessage(FrameMessage("PG", PgBody(0.1, 0.2, 3, 1, 1)));
    RecordPtr third2;
    epoch->GetRecord(third2);
    EXPECT_FALSE(third2->HasFlags(WQRM::kFlagGeodeticPosition));  // not decoded again
  }
  // Ours and this call: recycling the epoch has let go of its messages, and the local pointer to c
  // went with the scope.
  EXPECT_EQ(c->AddRef(), 2);
  c->Release();
  // Expects the pool to hand out the object it just got back, with its message list and its source
  // reset.
  EpochPtr again = WQRM::Epoch::Acquire();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->GetMessageCount(), 0);
  EXPECT_EQ(again->GetSource(), nullptr);
  RecordPtr fresh;
  again->GetRecord(fresh);
  EXPECT_EQ(fresh.get(), recordAddress);  // the record went back to its pool too
}

TEST(RawEpoch, RecordIsBuiltOnceForConcurrentReaders) {
  EpochPtr epoch =
      MakeEpoch({FrameMessage("SI", BytesBody({1, 2, 3})), FrameMessage("PG", PgBody(0.1, 0.2, 3, 1, 1))});
  RecordPtr seen[4];
  std::vector<std::thread> readers;
  // Each thread writes its own slot, so the array needs no lock; the joins must come before the
  // slots are read. No record exists yet when the threads start, so they may race for the first
  // build.
  for (auto& slot : seen) readers.emplace_back([&epoch, &slot] { epoch->GetRecord(slot); });
  for (auto& reader : readers) reader.join();
  // One shared pointer means one build, and three satellites, one per "SI" byte, mean that no
  // reader was given a record still being filled.
  for (const auto& record : seen) {
    EXPECT_EQ(record, seen[0]);
    EXPECT_EQ(record->GetSatelliteCount(), 3);
  }
}

// A null entry counts and keeps its index, so "EL" stays at 2, and the build steps over it: "PG"
// is still decoded.
TEST(RawEpoch, ANullMessageTakesItsPlaceInTheList) {
  EpochPtr epoch = MakeEpoch({FrameMessage("PG", PgBody(0.1, 0.2, 3, 1, 1)), nullptr, FrameMessage("EL", BytesBody({1}))});
  EXPECT_EQ(epoch->GetMessageCount(), 3);
  MessagePtr second, third;
  epoch->GetMessage(second, 1);
  epoch->GetMessage(third, 2);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  RecordPtr record;
  epoch->GetRecord(record);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->HasFlags(WQRM::kFlagGeodeticPosition));
}

TEST(RawEpoch, AReleaseBelowZeroRecyclesAgain) {
  auto& pool = WQRM::EpochPool::Instance();
  // detach gives up the smart pointer without releasing, so the single reference is now counted by
  // hand.
  WQRM::Epoch* epoch = WQRM::Epoch::Acquire().detach();
  epoch->AddMessage(FrameMessage("EL", BytesBody({1})));
  const std::size_t before = pool.GetRecycledCount();
  // The pool keeps the object allocated after its last release, which is why its counts can still
  // be read below.
  EXPECT_EQ(epoch->Release(), 0);
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
  EXPECT_EQ(epoch->Release(), 0);  // one release too many
  EXPECT_EQ(epoch->GetReferenceCount(), 0);
  EXPECT_EQ(epoch->GetMessageCount(), 0);
  EXPECT_EQ(pool.GetRecycledCount(), before + 2);
  // The pool now holds the object twice: taking both and dropping them puts it back once.
  {
    EpochPtr a = WQRM::Epoch::Acquire();
    EpochPtr b = WQRM::Epoch::Acquire();
    EXPECT_EQ(a.get(), epoch);
    EXPECT_EQ(b.get(), epoch);
  }
  // Two takes lower the count from before + 2 to before. Both pointers share one reference count,
  // so it reaches zero once and one recycle brings the pool to before + 1.
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
}

TEST(EpochBuild, ReceiverTime) {
  // "~~" carries milliseconds since midnight: 12:34:56.789 is 45296 * 1000 + 789 = 45296789.
  RecordPtr r = RecordOf({FrameMessage("~~", Body().U4(((12 * 60 + 34) * 60 + 56) * 1000 + 789))});
  const SYSTEMTIME* block = r->GetTime().GetReceiverTime();
  EXPECT_EQ(block->wHour, 12);
  EXPECT_EQ(block->wMinute, 34);
  EXPECT_EQ(block->wSecond, 56);
  EXPECT_EQ(block->wMilliseconds, 789);
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagTimeOfDay));
  // 90000000 ms is 25 hours. The hour is neither wrapped at 24 nor rejected, so readers of this
  // block can meet hours above 23.
  r = RecordOf({FrameMessage("~~", Body().U4(25 * 3600 * 1000))});
  EXPECT_EQ(r->GetTime().GetReceiverTime()->wHour, 25);

  r = RecordOf({FrameMessage("RD", Body().U2(2024).U1(3).U1(23).U1(0))});
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagDate));
  EXPECT_EQ(r->GetTime().GetReceiverTime()->wYear, 2024);
  EXPECT_EQ(r->GetTime().GetReceiverTime()->wDay, 23);

  // "DO" holds raw clock words: it sets the clock flag but gives no time of day.
  r = RecordOf({FrameMessage("DO", Body().U4(0x11223344).U4(5))});
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagClock));
  EXPECT_FALSE(r->HasFlags(WQRM::kFlagTimeOfDay));
  EXPECT_EQ(r->GetTime().GetClockWords()[0], 0x11223344u);
}

TEST(EpochBuild, GpsWeeksCountFromTheirRollover) {
  // Week 0 starts on Sunday 22 August 1999. Week 1282 is 8974 days later, 17 March 2024; 563719250
  // ms into it is 6 days and 45319250 ms, so Saturday the 23rd at 12:35:19.250. No leap seconds
  // are taken off.
  struct {
    unsigned week;
    std::uint32_t tow;
    SYSTEMTIME expected;
  } cases[] = {
      {0, 0, {1999, 8, 0, 22, 0, 0, 0, 0}},
      {1282, 563719250, {2024, 3, 6, 23, 12, 35, 19, 250}},
  };
  for (const auto& c : cases) {
    RecordPtr r = RecordOf({FrameMessage("GT", Body().U4(c.tow).U2(c.week))});
    EXPECT_TRUE(r->HasFlags(WQRM::kFlagDateAndTime));
    const SYSTEMTIME* t = r->GetTime().GetGpsTime();
    EXPECT_EQ(t->wYear, c.expected.wYear);
    EXPECT_EQ(t->wMonth, c.expected.wMonth);
    EXPECT_EQ(t->wDayOfWeek, c.expected.wDayOfWeek);
    EXPECT_EQ(t->wDay, c.expected.wDay);
    EXPECT_EQ(t->wHour, c.expected.wHour);
    EXPECT_EQ(t->wMinute, c.expected.wMinute);
    EXPECT_EQ(t->wSecond, c.expected.wSecond);
    EXPECT_EQ(t->wMilliseconds, c.expected.wMilliseconds);
  }
}

TEST(EpochBuild, PositionFromReceiverMessages) {
  RecordPtr r = RecordOf({FrameMessage("PG", PgBody(NAN, 0.2, 30, 1.5f, 1))});
  // One NaN coordinate withholds the flag, yet the longitude and height beside it are stored. A
  // consumer has to ask for the flag before it uses the position.
  EXPECT_FALSE(r->HasFlags(WQRM::kFlagGeodeticPosition));
  EXPECT_NEAR(r->GetPosition().GetGeodetic()[1], 0.2 / kDeg, 1e-9);
  EXPECT_EQ(r->GetPosition().GetGeodetic()[2], 30.0);

  r = RecordOf({FrameMessage("PG", PgBody(0.8, 0.2, 30, 1.5f, 1)),
                FrameMessage("PV", PvBody(4e6, 1e6, 4.8e6, 0.25f, 0.1f, 0.2f, 0.3f, 0.05f, 4))});
  // With both messages present, "PV" overrides the solution type 1 and the fourth value 1.5 of
  // "PG"; the geodetic coordinates of "PG" stay valid beside the earth-centred ones.
  EXPECT_EQ(r->GetPosition().GetSolutionType(), 4);
  EXPECT_EQ(r->GetVelocity().GetSolutionType(), 4);
  EXPECT_EQ(r->GetPosition().GetGeodetic()[3], 0.25);
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagGeodeticPosition | WQRM::kFlagEcefPosition | WQRM::kFlagEcefVelocity |
                          WQRM::kFlagPvErrors));
  EXPECT_EQ(r->GetVelocity().GetVgValues()[3], 0.05f);
  EXPECT_EQ(r->GetPosition().GetEcef()[2], 4.8e6);

  r = RecordOf({FrameMessage("VG", FloatsBody({1, 0, 0, 0.1f})),
                FrameMessage("SG", FloatsBody({0.02f, 0.03f, 0.1f, 0.2f}) + "\x04"),
                FrameMessage("DP", FloatsBody({3, 4, NAN}) + "\x04")});
  EXPECT_TRUE(
      r->HasFlags(WQRM::kFlagGeodeticVelocity | WQRM::kFlagRms | WQRM::kFlagDop | WQRM::kFlagAttitude));
  EXPECT_EQ(r->GetPosition().GetSgValue2(), 0.03f);
  EXPECT_EQ(r->GetVelocity().GetSgValue1(), 0.1f);
  // PDOP is worked out from the first two values, sqrt(9 + 16) = 5; the NaN in third place does
  // not spoil it.
  EXPECT_EQ(r->GetDop().GetPdop(), 5.0);
  EXPECT_EQ(r->GetAttitude()[2], 0.0);  // heading north from the velocity
}

TEST(EpochBuild, PoleCorrectionMovesThePositionDown) {
  WQRM::PoleSettings settings;
  WQRM::EpochSource source(&settings);
  // Set after the source was built on these settings and still effective: the source refers to
  // them rather than keeping an early copy, so they must outlive it.
  settings.SetAntennaHeight(2.0);
  RecordPtr r = RecordOf({FrameMessage("PG", PgBody(0.8, 0.2, 100, 1, 4))}, &source);
  // The 2 m come off the height, 100 - 2 = 98, while the latitude stays within 1e-9 degrees.
  EXPECT_NEAR(r->GetPosition().GetGeodetic()[2], 98.0, 1e-5);
  EXPECT_NEAR(r->GetPosition().GetGeodetic()[0], 0.8 / kDeg, 1e-9);

  // Without a receiver (no settings) the position stays where the antenna is.
  r = RecordOf({FrameMessage("PG", PgBody(0.8, 0.2, 100, 1, 4))});
  EXPECT_EQ(r->GetPosition().GetGeodetic()[2], 100.0);

  // Neither geodetic nor earth-centred position: nothing is written.
  r = RecordOf({FrameMessage("VG", FloatsBody({0, 0, 0, 0}))}, &source);
  // An unset coordinate reads as NaN, not 0, and the correction leaves it so.
  EXPECT_TRUE(std::isnan(r->GetPosition().GetGeodetic()[0]));
}

TEST(EpochBuild, DataLinksAndCorrectionAge) {
  RecordPtr r = RecordOf({FrameMessage("DL", "DL,x,1,{A,B,rtk,1,2,3,0.5}")});
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagDataLinks));
  ASSERT_EQ(r->GetDataLinks().size(), 1u);
  EXPECT_EQ(r->GetDataLinks()[0].identifier, "rtk");
  // The text announces two links but its group is never closed; no link is taken from it and the
  // flag stays off.
  r = RecordOf({FrameMessage("DL", "DL,x,2,{A,B")});
  EXPECT_FALSE(r->HasFlags(WQRM::kFlagDataLinks));
  r = RecordOf({Message("NMEA", "GGA", "GP", NmeaFixtures::kGgaA)});
  EXPECT_DOUBLE_EQ(r->GetCorrectionAge(), 1.5);
}

TEST(EpochBuild, SatellitesFromReceiverMessages) {
  // Satellites 5 (GPS), 12 (GPS), 40 (GLONASS channel -5), 50 (GLONASS), 60 (GLONASS).
  RecordPtr r = RecordOf({
      FrameMessage("SI", BytesBody({5, 12, 40, 50, 60})),
      FrameMessage("NN", BytesBody({3, 9})),
      FrameMessage("EL", Body().I1(10).I1(-2).I1(45).I1(127).I1(80).I1(1).I1(2)),
      FrameMessage("AZ", BytesBody({100, 255})),
      FrameMessage("DC", Body().I4(2147483647).I4(-12345)),
      FrameMessage("E2", BytesBody({40, 41, 42, 43, 44})),
      FrameMessage("SC", Body().U2(7).U2(8)),
      FrameMessage("s3", Body().I4(0x21)),
      FrameMessage("SS", BytesBody({3, 3, 45, 10, 100, 7})),
      FrameMessage("PS", BytesBody({4, 1, 2, 3, 4, 5, 6, 70})),
  });
  // "SI" sets the satellites and their order. The other lists carry no indices and are matched by
  // position, so entry n belongs to the n-th "SI" byte.
  ASSERT_EQ(r->GetSatelliteCount(), 5);
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagSatellites));
  EXPECT_EQ(r->GetTrackedBySystem(1), 2);
  EXPECT_EQ(r->GetTrackedBySystem(2), 3);
  const WQRM::WQSatellite* s5 = r->FindSatellite(5);
  const WQRM::WQSatellite* g40 = r->FindSatellite(40);
  const WQRM::WQSatellite* g60 = r->FindSatellite(60);
  EXPECT_EQ(s5->GetElevation(), 10);
  EXPECT_EQ(r->FindSatellite(12)->GetElevation(), -2);
  EXPECT_EQ(g60->GetElevation(), 80);  // the two extra "EL" bytes are ignored
  // "NN" has one byte per GLONASS satellite, not per satellite: 3 goes to 40 and 9 to 50, and 60,
  // left without one, reads 255.
  EXPECT_EQ(g40->GetNumber(), 3);
  EXPECT_EQ(r->FindSatellite(50)->GetNumber(), 9);
  EXPECT_EQ(g60->GetNumber(), 255);
  // Azimuths are sent halved to fit a byte: 100 means 200 degrees. 255 marks a missing one and
  // becomes 0xFFFF.
  EXPECT_EQ(s5->GetAzimuth(), 200);
  EXPECT_EQ(r->FindSatellite(12)->GetAzimuth(), 0xFFFF);
  // The largest 32-bit value marks a missing Doppler and becomes NaN; others are scaled by 1e-4,
  // so -12345 gives -1.2345.
  EXPECT_TRUE(std::isnan(s5->GetDopplers()[0]));
  EXPECT_NEAR(r->FindSatellite(12)->GetDopplers()[0], -1.2345, 1e-12);
  EXPECT_EQ(g40->GetCn0()[3], 42);
  EXPECT_EQ(s5->GetCycleSlipsL1(), 7);
  // "SC" is shorter than the satellite list; satellites past its end keep the unknown value
  // 0xFFFF.
  EXPECT_EQ(g40->GetCycleSlipsL1(), 0xFFFF);
  EXPECT_EQ(s5->GetSignalWords()[2], 0x21);
  EXPECT_EQ(s5->GetStatus(), 3);
  EXPECT_EQ(g40->GetStatus(), 45);
  // The sixth "SS" byte, after the five statuses, is the solution type.
  EXPECT_EQ(s5->GetSolutionType(), 7);
  EXPECT_EQ(r->GetUsedBySystem(1), 2);
  EXPECT_EQ(r->GetUsedBySystem(2), 1);  // statuses 45 used, 10 and 100 not
  // The position takes its type from the first "PS" byte, not from the 7 that "SS" gave the
  // satellites.
  EXPECT_EQ(r->GetPosition().GetSolutionType(), 4);
  EXPECT_EQ(r->GetPosition().GetPsByte7(), 70);
  // After the type, the "PS" counts alternate between the two groups: bytes 1 and 2 are the B
  // counts, 3 and 4 in view, 5 and 6 in use.
  EXPECT_EQ(r->GetInViewCount1(), 3);
  EXPECT_EQ(r->GetCountB1(), 1);
  EXPECT_EQ(r->GetInUseCount1(), 5);
  EXPECT_EQ(r->GetInViewCount2(), 4);
  EXPECT_EQ(r->GetCountB2(), 2);
  EXPECT_EQ(r->GetInUseCount2(), 6);

  r = RecordOf({FrameMessage("SI", BytesBody({5})), FrameMessage("PS", BytesBody({2, 1, 2, 3, 4}))});
  EXPECT_EQ(r->GetPosition().GetSolutionType(), 2);
  // This "PS" has five bytes. Its type is used, but the counts stay 0 although a 3 stands in the
  // in-view place: a short message does not fill them in part.
  EXPECT_EQ(r->GetInViewCount1(), 0);
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagSatellites));
}

TEST(EpochBuild, SkyListsJoinTheSatellites) {
  RecordPtr r = RecordOf({FrameMessage("SI", BytesBody({5})), FrameMessage("gs", "gs,x,1,{7,30,120,0}"),
                          FrameMessage("ns", "ns,x,1,{4,44,20,200,0}")});
  ASSERT_EQ(r->GetSatelliteCount(), 3);
  EXPECT_EQ(r->GetSatelliteAt(1)->GetKind(), 0);
  EXPECT_EQ(r->GetSatelliteAt(2)->GetSystem(), 2);
  // The list grows to three, but the tracked count of system 1 stays at the one satellite that
  // "SI" names.
  EXPECT_EQ(r->GetTrackedBySystem(1), 1);
}

TEST(EpochBuild, SatelliteListIsRememberedPerReceiver) {
  WQRM::EpochSource portA;
  WQRM::EpochSource portB;
  RecordPtr first =
      RecordOf({FrameMessage("SI", BytesBody({5, 40})), FrameMessage("EL", BytesBody({10, 20}))}, &portA);
  ASSERT_EQ(first->GetSatelliteCount(), 2);

  // No "SI" here: the list 5, 40 kept by port A's source supplies the satellites, and the new
  // elevations 11 and 21 are laid over it in order.
  RecordPtr later = RecordOf({FrameMessage("EL", BytesBody({11, 21}))}, &portA);
  ASSERT_EQ(later->GetSatelliteCount(), 2);
  EXPECT_EQ(later->GetSatelliteAt(1)->GetIndex(), 40);
  EXPECT_EQ(later->GetSatelliteAt(1)->GetElevation(), 21);

  // Another receiver's epoch without "SI" gets no satellites of port A: it falls back to NMEA.
  RecordPtr other =
      RecordOf({FrameMessage("EL", BytesBody({11, 21})), NmeaMessage("GPGSV,1,1,01,07,10,100,30")}, &portB);
  ASSERT_EQ(other->GetSatelliteCount(), 1);
  EXPECT_EQ(other->GetSatelliteAt(0)->GetIndex(), 7);
  // Without a source there is no remembered list, and without GSV no fall-back, so the elevations
  // have no satellite to go to.
  RecordPtr unbound = RecordOf({FrameMessage("EL", BytesBody({11, 21}))});
  EXPECT_EQ(unbound->GetSatelliteCount(), 0);
}

TEST(EpochBuild, NmeaOnlyEpoch) {
  RecordPtr r = RecordOf({
      NmeaMessage("GPGGA,101010.00,4807.038,N,01131.000,E,1,10,0.9,545.4,M,46.9,M,,"),
      NmeaMessage("GPGSV,2,1,12,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45"),
      NmeaMessage("GPGSV,2,2,12,15,10,100,30,16,10,100,30"),
      NmeaMessage("GLGSV,1,1,08,70,30,120,40,80,10,200,35"),
  });
  // Taken from the totals in the GSV headers, 12 + 8, with the two-part GPS group counted once. It
  // is not the length of the list, which holds the 4 + 2 + 2 satellites spelled out.
  EXPECT_EQ(r->GetInViewCount1(), 20);
  EXPECT_EQ(r->GetInUseCount1(), 10);
  ASSERT_EQ(r->GetSatelliteCount(), 8);
  // Satellites known from NMEA alone join the list but do not count as tracked.
  EXPECT_EQ(r->GetTrackedBySystem(1), 0);
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagSatellites | WQRM::kFlagGeodeticPosition | WQRM::kFlagGgaQuality |
                          WQRM::kFlagDop | WQRM::kFlagTimeOfDay));
  EXPECT_FALSE(r->HasFlags(WQRM::kFlagDate));
  EXPECT_EQ(r->GetTime().GetNmeaTime()->wHour, 10);
  EXPECT_EQ(r->GetDop().GetHdop(), 0.9);
  // NMEA numbering: 70 and 80 are GLONASS slots 6 and 16 (not channel 25 and Galileo 10).
  const WQRM::WQSatellite* s70 = r->FindSatellite(70);
  const WQRM::WQSatellite* s80 = r->FindSatellite(80);
  EXPECT_EQ(s70->GetSystem(), 2);
  EXPECT_EQ(s70->GetNumber(), 6);
  EXPECT_EQ(s80->GetSystem(), 2);
  EXPECT_EQ(s80->GetNumber(), 16);
  EXPECT_EQ(r->FindSatellite(1)->GetCn0()[0], 46);
  EXPECT_EQ(r->FindSatellite(1)->GetAzimuth(), 83);
}

TEST(EpochBuild, ReceiverPositionWinsOverGga) {
  RecordPtr r = RecordOf({FrameMessage("PG", PgBody(0.8, 0.2, 30, 1, 3)),
                          Message("NMEA", "GGA", "GP", NmeaFixtures::kGgaA),
                          Message("NMEA", "ZDA", "GP", Sentence("GPZDA,123519.25,23,03,2024,00,00"))});
  // "PG" keeps the position although GGA has one too; the GGA still supplies the quality and HDOP.
  EXPECT_NEAR(r->GetPosition().GetGeodetic()[0], 0.8 / kDeg, 1e-9);
  EXPECT_EQ(r->GetGgaQuality(), 4);
  EXPECT_EQ(r->GetDop().GetHdop(), 0.9);
  EXPECT_TRUE(std::isnan(r->GetDop().GetVdop()));
  // GGA alone gives a time without a date; ZDA adds the day, month and year.
  EXPECT_TRUE(r->HasFlags(WQRM::kFlagDateAndTime));
  const SYSTEMTIME* t = r->GetTime().GetNmeaTime();
  EXPECT_EQ(t->wYear, 2024);
  EXPECT_EQ(t->wDay, 23);
  EXPECT_EQ(t->wHour, 12);
  EXPECT_EQ(t->wMilliseconds, 250);
  EXPECT_EQ(r->GetBaseStationId(), 0);  // only an NMEA position carries the station
}

}  // namespace
