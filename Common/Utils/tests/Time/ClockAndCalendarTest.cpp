#include "Utils/Time/CalendarTime.h"
#include "Utils/Time/Clock.h"
#include "Utils/Time/Stopwatch.h"
#include "Utils/Time/UniqueTimeStamp.h"
#include "Utils/Time/WallClock.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <thread>

namespace {

// Fixes the wall clock and the time zone for one test.
class FixedClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = ::getenv("TZ");
    savedTz_ = tz != nullptr ? tz : "";
    hadTz_ = tz != nullptr;
    SetZone("UTC0");
    Util::SetWallClockSource([this] { return nowMs_; });
  }
  void TearDown() override {
    Util::SetWallClockSource({});
    if (hadTz_)
      ::setenv("TZ", savedTz_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  static void SetZone(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }

  std::int64_t nowMs_ = 1700000000000;  // 2023-11-14 22:13:20 UTC
  std::string savedTz_;
  bool hadTz_ = false;
};

TEST(Clock, TimeMsFormsAndPowersOfTwo) {
  int n = -1;
  EXPECT_TRUE(Util::IsPowerOfTwo(1, n));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(Util::IsPowerOfTwo(0, n));
  EXPECT_FALSE(Util::IsPowerOfTwo(1024000, n));
  EXPECT_EQ(n, 20);
  int shift = 0;
  EXPECT_EQ(Util::SelectTimeMsForm(1024000, shift), Util::TimeMsForm::Division);
  EXPECT_EQ(Util::SelectTimeMsForm(1048576, shift), Util::TimeMsForm::Shift);
  EXPECT_EQ(shift, 20);
  // Large counts must not wrap in the multiplication by 1000.
  const std::uint64_t count = 0xFFFFFFFFFFFFull * 1000;
  EXPECT_EQ(Util::CountToMsByDivision(count, 1000000), count / 1000);
  EXPECT_EQ(Util::CountToMsByShift(std::uint64_t(1) << 60, 20), (std::uint64_t(1) << 40) * 1000);
  // The host counter counts nanoseconds (no power of two): the clock takes the division form,
  // and both read the same counter as the clock does.
  EXPECT_EQ(Util::SelectTimeMsFunction(), &Util::GetTimeMsByDivision);
  const std::int64_t before = static_cast<std::int64_t>(Util::GetTimeMs());
  const std::int64_t byDivision = Util::GetTimeMsByDivision();
  EXPECT_GE(byDivision, before);
  EXPECT_LE(byDivision, static_cast<std::int64_t>(Util::GetTimeMs()));

  const std::uint64_t a = Util::GetTimeMs();
  const std::uint64_t b = Util::GetTimeMs();
  EXPECT_LE(a, b);
  EXPECT_GT(GetPerformanceTimeMs(), 0);
}

TEST(Stopwatch, KeepsItsReadingWhenStopped) {
  Util::StopWatch watch;
  EXPECT_FALSE(watch.IsRunning());
  EXPECT_EQ(watch.GetElapsedSeconds(), 0.0f);
  watch.Start();
  EXPECT_TRUE(watch.IsRunning());
  const float stopped = watch.Stop();
  EXPECT_GE(stopped, 0.0f);
  EXPECT_EQ(watch.GetElapsedSeconds(), stopped);
  Util::PerformanceTimer timer;
  EXPECT_TRUE(timer.Restart());
  EXPECT_GE(timer.GetElapsedSeconds(), 0.0f);
}

TEST_F(FixedClockTest, SettingTheTimeMovesOnlyTheProgramOffset) {
  SYSTEMTIME wanted{2030, 5, 0, 17, 8, 30, 0, 0};
  ASSERT_TRUE(Util::SetSystemTime(wanted));
  SYSTEMTIME now{};
  Util::GetSystemTime(now);
  EXPECT_EQ(now.wYear, 2030);
  EXPECT_EQ(now.wHour, 8);
  nowMs_ += 61000;  // the source moves on; the offset stays
  Util::GetSystemTime(now);
  EXPECT_EQ(now.wMinute, 31);
  EXPECT_EQ(now.wSecond, 1);
  SYSTEMTIME invalid{2030, 13, 0, 1, 0, 0, 0, 0};
  const std::int64_t offset = Util::GetWallClockOffsetMs();
  EXPECT_FALSE(Util::SetSystemTime(invalid));
  EXPECT_EQ(Util::GetWallClockOffsetMs(), offset);
}

TEST_F(FixedClockTest, TimeNowAndBrokenDownTimes) {
  std::int64_t out = 0;
  EXPECT_EQ(Util::TimeNow(&out), 1700000000);
  EXPECT_EQ(out, 1700000000);
  EXPECT_EQ(Util::TimeNow(nullptr), 1700000000);
  {
    // A clock before 1601 has no calendar record: the failure value, in out too.
    const std::int64_t saved = nowMs_;
    nowMs_ = -12000000000000;
    EXPECT_EQ(Util::TimeNow(&out), 4294967295LL);
    EXPECT_EQ(out, 4294967295LL);
    nowMs_ = saved;
  }
  const std::int64_t t = 1700000000;
  const struct tm* gm = Util::GmTime(&t);
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->tm_year, 123);
  EXPECT_EQ(gm->tm_mon, 10);
  EXPECT_EQ(gm->tm_mday, 14);
  EXPECT_EQ(gm->tm_hour, 22);
  EXPECT_EQ(gm->tm_wday, 2);
  EXPECT_EQ(gm->tm_yday, 317);
  const std::int64_t beyond2038 = 4102444800;  // 2100-01-01
  EXPECT_EQ(Util::GmTime(&beyond2038)->tm_year, 200);
}

// As gmtime and localtime: both answer one record of the process, whichever thread asks, and each
// call overwrites what the last one gave.
TEST_F(FixedClockTest, GmTimeAndLocalTimeShareOneRecord) {
  const std::int64_t t = 1700000000;
  struct tm* gm = Util::GmTime(&t);
  EXPECT_EQ(Util::LocalTime(&t), gm);
  struct tm* other = nullptr;
  const std::int64_t later = 4102444800;
  std::thread([&] { other = Util::GmTime(&later); }).join();
  EXPECT_EQ(other, gm);
  EXPECT_EQ(gm->tm_year, 200);
}

TEST_F(FixedClockTest, LocalTimeHandlesSouthernDaylightSaving) {
  SetZone("AEST-10AEDT,M10.1.0,M4.1.0/3");  // Sydney: daylight saving across New Year
  const std::int64_t january = 1704110400;  // 2024-01-01 12:00 UTC
  struct tm local {};
  ASSERT_NE(Util::LocalTimeInto(&january, &local), nullptr);
  EXPECT_EQ(local.tm_hour, 23);
  EXPECT_EQ(local.tm_isdst, 1);
  EXPECT_EQ(Util::GetTimeZoneState().bias, -11 * 3600);
  const std::int64_t july = 1719835200;  // 2024-07-01 12:00 UTC
  ASSERT_NE(Util::LocalTimeInto(&july, &local), nullptr);
  EXPECT_EQ(local.tm_hour, 22);
  EXPECT_EQ(local.tm_isdst, 0);
  // GmTime refreshes the zone state for the time it converts and carries its daylight flag.
  const struct tm* gm = Util::GmTime(&january);
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->tm_isdst, 1);
  EXPECT_TRUE(Util::GetTimeZoneState().daylight);
  EXPECT_EQ(Util::GmTime(&july)->tm_isdst, 0);
  // The zone's daylight bias is stored at every refresh, in or out of daylight saving.
  EXPECT_EQ(Util::GetTimeZoneState().daylightBias, -60);
  SetZone("UTC0");
  ASSERT_NE(Util::LocalTimeInto(&january, &local), nullptr);
  EXPECT_EQ(Util::GetTimeZoneState().daylightBias, 0);
}

TEST_F(FixedClockTest, ZoneStateKeepsThirtyTwoCharactersOfEachName) {
  SetZone("<ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789>-1<abcdefghijklmnopqrstuvwxyz0123456789>,M3.5.0,M10.5.0");
  Util::TimeNow(nullptr);
  const Util::TimeZoneState zone = Util::GetTimeZoneState();
  EXPECT_EQ(zone.standardName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(zone.daylightName, "abcdefghijklmnopqrstuvwxyz012345");
}

TEST_F(FixedClockTest, MakeTimeNormalisesAndRejectsTimesBefore1970) {
  struct tm record {};
  record.tm_year = 2023 - 1900;
  record.tm_mon = 11;
  record.tm_mday = 31;
  record.tm_hour = 23;
  record.tm_min = 59;
  record.tm_sec = 61;
  EXPECT_EQ(Util::MakeTime(&record), 1704067201);
  EXPECT_EQ(record.tm_year, 124);
  EXPECT_EQ(record.tm_mon, 0);
  EXPECT_EQ(record.tm_mday, 1);
  EXPECT_EQ(record.tm_min, 0);
  EXPECT_EQ(record.tm_sec, 1);
  EXPECT_EQ(record.tm_wday, 1);

  struct tm early {};
  early.tm_year = 69;
  early.tm_mon = 11;
  early.tm_mday = 31;
  EXPECT_EQ(Util::MakeTime(&early), Util::kInvalidTime);

  struct tm late {};
  late.tm_year = 2040 - 1900;
  late.tm_mday = 1;
  EXPECT_EQ(Util::MakeTime(&late), 2208988800);
}

TEST_F(FixedClockTest, EpochSecondsAndRecords) {
  SYSTEMTIME record{2000, 1, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(Util::SystemTimeToEpochSeconds(record), 946684800);
  record.wDay = 32;
  EXPECT_EQ(Util::SystemTimeToEpochSeconds(record), 4294967295LL);
  const std::int64_t t = 946684800 + 86400 * 59;  // 2000-02-29
  SYSTEMTIME out{};
  Util::EpochSecondsToSystemTime(&t, out, false);
  EXPECT_EQ(out.wMonth, 2);
  EXPECT_EQ(out.wDay, 29);
  EXPECT_EQ(Util::SystemTimeDayOfYear(out), 59);
  EXPECT_EQ(Util::AbsTimeDifference(3, 10), 7.0);
}

TEST_F(FixedClockTest, UniqueStampsNeverRepeat) {
  // The process keeps one stamp source, which remembers its last stamp: each run of this test
  // takes a minute of its own, so a repeated run in the same process starts on a fresh second too.
  static int run = 0;
  const int minute = 14 + run++ % 40;
  nowMs_ = 1700000000123 + (minute - 13) * 60000;
  const std::wstring second25 = L"2023-11-14 22." + std::to_wstring(minute) + L".25";
  auto& stamps = Util::UniqueTimeStamp::Instance();
  std::wstring first, second, third, fourth;
  nowMs_ += 5000;
  ASSERT_TRUE(stamps.Get(first));
  EXPECT_EQ(first, second25);
  nowMs_ += 1;
  ASSERT_TRUE(stamps.Get(second));
  EXPECT_EQ(second, second25 + L".124");
  ASSERT_TRUE(stamps.Get(third));
  EXPECT_EQ(third, second25 + L".124 001");
  ASSERT_TRUE(stamps.Get(fourth));
  EXPECT_EQ(fourth, second25 + L".124 002");
  wchar_t small[19];
  nowMs_ += 1000;
  EXPECT_FALSE(stamps.Format(small, 19));
  EXPECT_FALSE(stamps.Format(nullptr, 40));
}

}  // namespace
