/*
 * Checks conversions between calendar dates, Modified Julian Days and the UTC, GPS and GLONASS
 * time scales, against fixed values and by converting there and back. The scale functions pass a
 * day number together with the time within that day, so many cases sit where a leap-second or
 * three-hour offset carries the time across midnight. Others pin down what is returned for refused
 * input.
 */
#include "Utils/Time/Mjd.h"
#include "Utils/Time/TimeScales.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
  int year, month, day, mjd;
};

TEST(Mjd, KnownDatesAndTheirInverse) {
  const DateCase cases[] = {{1901, 1, 1, 15385},   {1980, 1, 6, 44244},  {2000, 1, 1, 51544},
                            {2011, 12, 31, 55926}, {2012, 2, 29, 55986}, {1979, 12, 31, 44238}};
  for (const DateCase& c : cases) {
    EXPECT_EQ(Util::DateToMjd(c.year, static_cast<std::uint8_t>(c.month), static_cast<std::uint8_t>(c.day)),
              c.mjd);
    int y = 0, m = 0, d = 0;
    Util::MjdToDate(c.mjd, y, m, d);
    // Packing the date as yyyymmdd, such as 20120229, lets one comparison cover all three fields.
    EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day) << c.mjd;
  }
}

TEST(Mjd, EveryDayFrom1980To2099RoundTrips) {
  // Day 44239 is 1980-01-01, five days before the 44244 of 1980-01-06.
  for (int mjd = 44239; mjd <= Util::DateToMjd(2099, 12, 31); ++mjd) {
    int y = 0, m = 0, d = 0;
    Util::MjdToDate(mjd, y, m, d);
    ASSERT_EQ(Util::DateToMjd(y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)), mjd);
  }
  int y = 1, m = 1, d = 1;
  // The outputs start at 1, so a zero sum shows that a negative day overwrites them.
  Util::MjdToDate(-5, y, m, d);
  EXPECT_EQ(y + m + d, 0);
}

TEST(Mjd, DayFractionsAndRecords) {
  const SYSTEMTIME noon = Util::MjdToSystemTime(51544.5);
  EXPECT_EQ(noon.wYear, 2000);
  EXPECT_EQ(noon.wHour, 12);
  EXPECT_EQ(noon.wMinute + noon.wSecond + noon.wMilliseconds, 0);
  // No weekday is worked out here; 0xFFFF marks the field as unset.
  EXPECT_EQ(noon.wDayOfWeek, 0xFFFF);
  EXPECT_DOUBLE_EQ(Util::SystemTimeToMjd(noon), 51544.5);

  int day = 0, ms = 0;
  // The time of day is rounded without a carry: 86399999.6 becomes 86400000, a full day, while the
  // day stays 51544.
  Util::SplitMjd(51544.0 + 86399999.6 / 86400000.0, day, ms);
  EXPECT_EQ(day, 51544);
  EXPECT_EQ(ms, 86400000);

  SYSTEMTIME week{};
  // Week 0 of this function starts on Sunday 1999-08-22, which is week 1024 counted from
  // 1980-01-06.
  Util::WeekTimeToSystemTime(0, 0, week);
  EXPECT_EQ(week.wYear, 1999);
  EXPECT_EQ(week.wMonth, 8);
  EXPECT_EQ(week.wDay, 22);
  EXPECT_EQ(week.wDayOfWeek, 0);
}

TEST(TimeScales, GpsOffsetFollowsTheLeapSecondTable) {
  EXPECT_EQ(Util::GpsUtcOffsetSecondsAtUtc(44244, 0), 0);
  EXPECT_EQ(Util::GpsUtcOffsetSecondsAtUtc(Util::DateToMjd(2000, 1, 1), 0), 13);
  // The last millisecond of 2016 still has 17 s; the step to 18 comes exactly at midnight.
  EXPECT_EQ(Util::GpsUtcOffsetSecondsAtUtc(Util::DateToMjd(2016, 12, 31), 86399999), 17);
  EXPECT_EQ(Util::GpsUtcOffsetSecondsAtUtc(Util::DateToMjd(2017, 1, 1), 0), 18);
  EXPECT_EQ(Util::LatestGpsUtcOffsetSeconds(), 18);
}

TEST(TimeScales, UtcAndGpsTimeBothWays) {
  int week = 0, msOfWeek = 0;
  Util::UtcToGpsTime(44244, 0, week, msOfWeek);
  EXPECT_EQ(week, 0);
  EXPECT_EQ(msOfWeek, 0);

  const int mjd2020 = Util::DateToMjd(2020, 6, 1);
  // Day 59001 is 14757 days after 44244, so this gives week 2108, uncut at 1024, and 86400000 +
  // 1000 + 18000 ms.
  Util::UtcToGpsTime(mjd2020, 1000, week, msOfWeek);
  int mjd = 0, ms = 0;
  Util::GpsTimeToUtc(week, msOfWeek, mjd, ms);
  EXPECT_EQ(mjd, mjd2020);
  EXPECT_EQ(ms, 1000);

  // Week 1024 begins on 1999-08-22, when GPS was 13 s ahead.
  Util::GpsTimeToUtc(1024, 10000, mjd, ms);
  EXPECT_EQ(mjd, Util::DateToMjd(1999, 8, 21));
  EXPECT_EQ(ms, 86400000 - 3000);

  // A rejected week gives day -1 and leaves the time of day alone; a negative time still names
  // its week's day.
  ms = 1234;
  Util::GpsTimeToUtc(1023, 10000, mjd, ms);
  EXPECT_EQ(mjd, -1);
  EXPECT_EQ(ms, 1234);
  Util::GpsTimeToUtc(2100, -5, mjd, ms);
  EXPECT_EQ(mjd, 2100 * 7 + 44244);
  EXPECT_EQ(ms, -1);
  Util::UtcToGpsTime(44243, 0, week, msOfWeek);
  EXPECT_EQ(week, -1);

  double seconds = 0;
  // 17.5 s less the 18 s offset is -0.5 s, which wraps to the end of the day before.
  Util::GpsSecondsToUtc(2100, 17.5, mjd, seconds);
  EXPECT_DOUBLE_EQ(seconds, 86400 - 0.5);
  Util::GpsSecondsToUtc(2100, -1.0, mjd, seconds);
  EXPECT_EQ(seconds, -1.0);
  EXPECT_EQ(mjd, 2100 * 7 + 44244);
  seconds = 12.5;
  Util::GpsSecondsToUtc(1000, 100.0, mjd, seconds);
  EXPECT_EQ(mjd, -1);
  EXPECT_EQ(seconds, 12.5);
}

TEST(TimeScales, GlonassDayTime) {
  int day = 0, ms = 0;
  Util::UtcToGlonassTime(44239, 0, day, ms, false);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(ms, 10800000);
  // 21:00 UTC on day 1461 plus three hours is day 1462, one past the four years of 1461 days.
  Util::UtcToGlonassTime(44239 + 1460, 75600000, day, ms, true);  // 1983-12-31 21:00 UTC
  EXPECT_EQ(day, 1);  // Moscow is already in the next four-year period
  EXPECT_EQ(ms, 0);
  int mjd = 0;
  // 01:00 in Moscow is 22:00 UTC on the day before, hence the -1 on the day.
  Util::GlonassTimeToUtc(1461 + 10, 3600000, mjd, ms);
  EXPECT_EQ(mjd, 44238 + 1471 - 1);
  EXPECT_EQ(ms, 86400000 - 7200000);
  Util::GlonassTimeToUtc(1460, 0, mjd, ms);
  EXPECT_EQ(mjd, -1);
}

TEST(TimeScales, DateTimeAndWithinHour) {
  int mjd = 0, ms = 0;
  Util::DateTimeToUtc(2020, 1, 2, 10000, Util::kScaleGps, mjd, ms);
  EXPECT_EQ(mjd, Util::DateToMjd(2020, 1, 1));
  EXPECT_EQ(ms, 86400000 - 8000);
  // Scale 4 is not accepted, which shows as a time of -1.
  Util::DateTimeToUtc(2020, 1, 2, 10000, 4, mjd, ms);
  EXPECT_EQ(ms, -1);
  // Without a year the day is -1, and the step back into the day before makes it one less.
  Util::DateTimeToUtc(0, 1, 2, 1000, Util::kScaleGlonass, mjd, ms);
  EXPECT_EQ(mjd, -2);
  EXPECT_EQ(ms, 86400000 + 1000 - 10800000);

  int out = 0;
  // Only the time within the hour is kept: 5000 - 18000 is negative, so an hour is added, giving
  // 3587000.
  Util::ConvertTimeWithinHour(Util::kScaleGps, 5000, Util::kScaleUtc, out);
  EXPECT_EQ(out, 3600000 - 13000);
  Util::ConvertTimeWithinHour(Util::kScaleUtc, 3599000, Util::kScaleGps, out);
  EXPECT_EQ(out, 17000);
  // GLONASS time differs from UTC by whole hours, so the time within the hour is unchanged.
  Util::ConvertTimeWithinHour(Util::kScaleGlonass, 42, Util::kScaleUtc, out);
  EXPECT_EQ(out, 42);
  Util::ConvertTimeWithinHour(Util::kScaleGps, -1, Util::kScaleUtc, out);
  EXPECT_EQ(out, -1);
}

}  // namespace
