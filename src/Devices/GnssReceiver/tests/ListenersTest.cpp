// The time listener on sentences of its own (interval, plausibility, the power board's clock)
// with an injected wall clock, and the epoch listener's counting and times on a manual clock.

#include "Devices/GnssReceiver/EpochListener.h"
#include "Devices/GnssReceiver/OrientationManager.h"
#include "Devices/GnssReceiver/TimeListener.h"
#include "FakeMessage.h"
#include "Utils/Time/WallClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace WQRM {
namespace {

// The checksum is 00 whatever the fields are, and the tests still expect such a sentence to move
// the clock.
boost::intrusive_ptr<IGnssMessage> Zda(const std::string& time, const std::string& day, const std::string& month,
                                       const std::string& year) {
  return new Testing::FakeMessage("NMEA", "ZDA", "$GPZDA," + time + "," + day + "," + month + "," + year + ",00,00*00\r\n");
}

// 2024-03-01 12:00:00.100 UTC in milliseconds since 1970.
constexpr std::int64_t kHostMs = 1709294400100LL;

// Two clocks are at work: the wall clock stands still at kHostMs, while now_ drives only the
// listener's interval. An expected offset is therefore the sentence's time minus 12:00:00.100,
// however far a test has advanced now_.
class TimeListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Util::SetWallClockSource([] { return kHostMs; });
  }
  // The source is set through a free function and would otherwise outlast the fixture.
  void TearDown() override { Util::SetWallClockSource(nullptr); }
  // The callbacks capture this, so a later change to now_ is seen by a listener already made, and
  // the listener must not outlive the fixture. With rodell false, the power-board callback is
  // expected to stay unused.
  TimeListener Listener(bool rodell = false) {
    return TimeListener([this] { return now_; }, rodell, [this](const SYSTEMTIME& t) {
      ++powerBoardCalls_;
      powerBoardTime_ = t;
    });
  }
  std::int64_t now_ = 1000;
  int powerBoardCalls_ = 0;
  SYSTEMTIME powerBoardTime_{};
};

TEST_F(TimeListenerTest, TheSameSecondLeavesTheClockAloneAndStillStartsTheInterval) {
  TimeListener listener = Listener();
  // 12:00:00.900 against the host's 12:00:00.100 is 800 ms apart but within the same second, so no
  // correction is made.
  listener.OnMessage(Zda("120000.90", "01", "03", "2024"));
  EXPECT_EQ(Util::GetWallClockOffsetMs(), 0);
  now_ += 30000;
  listener.OnMessage(Zda("120500.00", "01", "03", "2024"));  // inside the interval
  EXPECT_EQ(Util::GetWallClockOffsetMs(), 0);
  // Now 61000 ms after the first sentence, the one that started the interval, so this one is
  // checked.
  now_ += 31000;
  listener.OnMessage(Zda("120500.25", "01", "03", "2024"));
  // 12:05:00.250 minus 12:00:00.100 is 300150 ms.
  EXPECT_EQ(Util::GetWallClockOffsetMs(), 5 * 60000 + 150);
  EXPECT_EQ(powerBoardCalls_, 0);  // not the device kind with a power-board clock
}

TEST_F(TimeListenerTest, TheFirstSentenceAfterARegistrationIsAlwaysChecked) {
  TimeListener listener = Listener(true);
  listener.OnMessage(Zda("120000.10", "01", "03", "2024"));
  listener.Register(nullptr);  // zeroes the interval
  // now_ has not moved since the first sentence, so only the registration lets this one through.
  // 13:00:00.000 minus 12:00:00.100 gives 3599900 ms. The power board gets a single call because
  // the first sentence, in the same second as the host, caused none.
  listener.OnMessage(Zda("130000.00", "01", "03", "2024"));
  EXPECT_EQ(Util::GetWallClockOffsetMs(), 3600000 - 100);
  ASSERT_EQ(powerBoardCalls_, 1);
  EXPECT_EQ(powerBoardTime_.wHour, 13);
  EXPECT_EQ(powerBoardTime_.wYear, 2024);
}

TEST_F(TimeListenerTest, UnreadableAndImplausibleTimesNeverMoveTheClock) {
  TimeListener listener = Listener();
  struct Case {
    const char *time, *day, *month, *year;
    bool parses;
  };
  const Case cases[] = {
      {"120500.0", "01", "03", "2024", false},    // eight characters: not parsed, next one tried at once
      {"120500.00", "01", "03", "1999", true},    // before the board's era (week rollover)
      {"120500.00", "31", "02", "2024", true},    // no such day
      {"250500.00", "01", "03", "2024", true},    // no such hour
      {"120500.00", "01", "13", "2024", true},    // no such month
      {"120500.00", "01", "03", "2150", true},    // far in the future
  };
  for (const Case& c : cases) {
    // now_ stands still throughout this test. Without a fresh registration, a sentence could be
    // skipped for the interval and leave the offset at 0 without its time having been judged.
    listener.Register(nullptr);
    listener.OnMessage(Zda(c.time, c.day, c.month, c.year));
    EXPECT_EQ(Util::GetWallClockOffsetMs(), 0) << c.time << " " << c.day << "." << c.month << "." << c.year;
  }
  // After the unparsable sentence the next one is looked at at once, without a new registration.
  listener.Register(nullptr);
  // Four characters of time do not parse and so must not start the interval. The next sentence
  // comes at the same now_ and is still applied: 12:05:00.000 minus 12:00:00.100 is 299900 ms.
  listener.OnMessage(Zda("1205", "01", "03", "2024"));
  listener.OnMessage(Zda("120500.00", "01", "03", "2024"));
  EXPECT_EQ(Util::GetWallClockOffsetMs(), 5 * 60000 - 100);
}

// The accepted era begins with 2020-01-01 and ends before 2100-01-01, so the day before the start
// and the first day after the end are both refused. February 29 passes in 2024 but not in 2023.
TEST(TimeListenerPlausibilityTest, LeapDaysAndTheEdgesOfTheEra) {
  auto time = [](int y, int mo, int d) {
    SYSTEMTIME t{};
    t.wYear = static_cast<std::uint16_t>(y);
    t.wMonth = static_cast<std::uint16_t>(mo);
    t.wDay = static_cast<std::uint16_t>(d);
    return t;
  };
  EXPECT_TRUE(TimeListener::IsPlausible(time(2024, 2, 29)));
  EXPECT_FALSE(TimeListener::IsPlausible(time(2023, 2, 29)));
  EXPECT_TRUE(TimeListener::IsPlausible(time(2020, 1, 1)));
  EXPECT_FALSE(TimeListener::IsPlausible(time(2019, 12, 31)));
  EXPECT_FALSE(TimeListener::IsPlausible(time(2100, 1, 1)));
}

// Touch moves the time and keeps the count, whereas ResetCount clears the count and sets the time
// to now, not back to 0. A time of 0 is seen only before the first epoch. OnEpoch counts even a
// null message.
TEST(EpochListenerTest, ResetsAndTouchesMoveTheTimeTheDataTimeOutCountsFrom) {
  std::int64_t now = 500;
  EpochListener listener([&] { return now; });
  EXPECT_EQ(listener.GetLastEpochTime(), 0);
  listener.OnEpoch(nullptr);
  EXPECT_EQ(listener.GetEpochCount(), 1);
  EXPECT_EQ(listener.GetLastEpochTime(), 500);
  now = 900;
  listener.Touch();
  EXPECT_EQ(listener.GetLastEpochTime(), 900);
  EXPECT_EQ(listener.GetEpochCount(), 1);
  now = 1000;
  listener.ResetCount();
  EXPECT_EQ(listener.GetEpochCount(), 0);
  EXPECT_EQ(listener.GetLastEpochTime(), 1000);
}

// The request is read through the manager, which shows that it passes on what its current reader
// wants. The dummy asks for format 0 and an empty name, so no period is checked for it.
TEST(OrientationReaderTest, EachReaderAsksForItsMessage) {
  struct Case {
    std::shared_ptr<OrientationReader> reader;
    int format;
    const char* id;
  };
  const Case cases[] = {{OrientationReader::CreateMR(), 2, "MR"},
                        {OrientationReader::CreateVG(), 2, "VG"},
                        {OrientationReader::CreateDummy(), 0, ""},
                        {std::make_shared<OrientationListenerMR>(), 2, "MR"},
                        {std::make_shared<OrientationListenerVG>(), 2, "VG"}};
  for (const Case& c : cases) {
    OrientationManager manager;
    manager.SetReader(c.reader);
    MessageEntry request;
    manager.GetMessageRequest(request);
    EXPECT_EQ(request.format, c.format) << c.id;
    EXPECT_EQ(request.name, c.id);
    if (c.format != 0) {
      EXPECT_DOUBLE_EQ(request.period, 0.1);
    }
  }
}

// A binary frame as the board sends it: id, three length digits, the body, one checksum byte.
boost::intrusive_ptr<IGnssMessage> Frame(const std::string& id, const std::vector<float>& values, std::size_t bodyBytes) {
  // Bytes beyond the given floats stay zero, and a bodyBytes smaller than the floats cuts the last
  // one short.
  std::string body(bodyBytes, '\0');
  std::memcpy(&body[0], values.data(), std::min(bodyBytes, values.size() * sizeof(float)));
  char length[4];
  // The length field counts the checksum byte too: a 16-byte body gives 17, written as 011.
  std::snprintf(length, sizeof length, "%03X", static_cast<unsigned>(bodyBytes + 1));
  return new Testing::FakeMessage("BWX", id, id + length + body + "C");
}

TEST(OrientationReaderTest, ShortBodiesAreIgnoredAndTheLastOrientationStays) {
  struct Case {
    const char* id;
    std::vector<float> east, north;  // bodies that give a heading of 90 and of 0
    std::size_t shortBody, fullBody;
  };
  // "VG": north, east; "MR": an unused float, then r1..r4.
  const Case cases[] = {{"VG", {0, 1}, {1, 0}, 15, 16}, {"MR", {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}, 19, 20}};
  for (const Case& c : cases) {
    OrientationManager manager;
    manager.SetReader(std::string(c.id) == "MR" ? OrientationReader::CreateMR() : OrientationReader::CreateVG());
    std::shared_ptr<OrientationReader> reader = manager.GetReader();
    // A short frame comes first, while no orientation is known, so accepting it would replace the
    // NaN.
    reader->OnMessage(Frame(c.id, c.east, c.shortBody));
    EXPECT_TRUE(std::isnan(manager.GetHeading())) << c.id;
    reader->OnMessage(Frame(c.id, c.east, c.fullBody));
    EXPECT_NEAR(manager.GetHeading(), 90.0, 1e-9) << c.id;
    // This one carries the other heading; had it been taken, the result would turn from 90 to 0.
    reader->OnMessage(Frame(c.id, c.north, c.shortBody));
    EXPECT_NEAR(manager.GetHeading(), 90.0, 1e-9) << c.id;  // the short one changed nothing
    reader->OnMessage(Frame(c.id, c.north, c.fullBody));
    EXPECT_NEAR(manager.GetHeading(), 0.0, 1e-9) << c.id;
    // After a reset the manager has no orientation to give, although full frames were read before.
    reader->Reset();
    AttitudeTriple angles;
    EXPECT_FALSE(manager.GetOrientation(angles)) << c.id;
  }
}

TEST(OrientationManagerTest, WithoutAModelOrAnOrientationNothingIsSentOrKnown) {
  OrientationManager manager;
  AttitudeTriple angles;
  // A preset value shows whether a failed call writes to the caller's angles.
  angles.heading = 12.0;
  EXPECT_FALSE(manager.GetOrientation(angles));
  EXPECT_EQ(angles.heading, 12.0);  // untouched
  EXPECT_TRUE(std::isnan(manager.GetHeading()));
  EXPECT_FALSE(manager.Start());
  // Stop has to be harmless after a Start that returned false.
  manager.Stop();
  EXPECT_EQ(manager.SetImuCalibration(true), 2);
  EXPECT_FALSE(manager.IsImuCalibrationOn());
}

}  // namespace
}  // namespace WQRM
