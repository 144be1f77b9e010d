/*
 * Fixes the text layouts for angles and durations, the parsers that read angles back, the unit
 * conversions, and the day arithmetic of GPS week times. Most tests are tables of rows run through
 * one loop, so a new case is usually one more row. Format tests compare exact strings, including
 * padding and trailing spaces, while parsers and conversions are compared within a tolerance. The
 * round-trip test ties the two directions together.
 */
#include "Coordinates/AngleTexts.h"
#include "Coordinates/AngleUnits.h"
#include "Coordinates/TimeTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The hemisphere letter may stand at either end and in either case, spaces are ignored, and
// missing fields count as zero: 55 degrees 30 minutes without seconds is 55.5, and an empty text
// is 0. A plain signed decimal such as -12.25 is accepted too.
TEST(AngleTextsTest, ParseLatitudeAndLongitude) {
  struct Case {
    std::wstring text;
    double latitude;
  } latitudes[] = {
      {L"55\u00B030'0\"S", -55.5},
      {L"n55\u00B030'0\"", 55.5},
      {L" n 55 \u00B0 30 ' 0 \" ", 55.5},
      {L"-12.25", -12.25},
      {L"", 0},
      {L"55\u00B030'", 55.5},
      {L"55\u00B030'0\"N", 55.5},
      // A leading southern letter and the formatters' own sign characters are understood.
      {L"S55\u00B030'0\"", -55.5},
      {L"+55\u00B0 30' 10.47600\" ", 55.50291},
      {L"-55\u00B0 30' 0.00000\" ", -55.5},
      {L"55\u00B0 30' 0.000\" +", 55.5},
      {L"05\u00B0 15' 0.000\" -", -5.25},
      // The fields are summed as written, and the hemisphere signs the sum.
      {L"0\u00B0-30'0\"N", -0.5},
      {L"0\u00B0-30'0\"S", 0.5},
      {L"5000000\u00B00'0\"N", 5000000},
      // Degrees and minutes are read as an int scan reads them: a field no int holds keeps the
      // low 32 bits of its value (99999999999 - 23 * 2^32).
      {L"99999999999\u00B00'0\"N", 1215752191},
  };
  for (const auto& c : latitudes) EXPECT_NEAR(ParseLatitudeText(c.text), c.latitude, 1e-9) << c.text;

  struct Case2 {
    std::wstring text;
    double longitude;
  } longitudes[] = {
      {L"37\u00B030'0\"W", -37.5},
      {L"W37\u00B030'0\"", -37.5},
      {L"e10\u00B00'0\"", 10},
      {L"10\u00B00'0\"E", 10},
  };
  // W makes the value negative and E leaves it positive, at whichever end the letter stands.
  for (const auto& c : longitudes) EXPECT_NEAR(ParseLongitudeText(c.text), c.longitude, 1e-9) << c.text;
}

// Seconds above 59.99999 carry into the minutes and on into the degrees, whatever the layout's
// precision; seconds below that keep their digits even where the layout then writes 60.
TEST(AngleTextsTest, SecondsAboveTheThresholdCarry) {
  // This is 9 degrees 59 minutes 59.99999964 seconds: 3.6e-7 seconds short of ten degrees and so
  // above the carry threshold.
  const double justBelowTen = 10 - 1e-10;
  struct Case {
    std::wstring text, expected;
  } cases[] = {
      {FormatLatitudeDms(justBelowTen, true), L"+10\u00B0 00' 0.00000\" "},
      {FormatLatitudeDms(10 + 29 / 60.0 + 59.999996 / 3600, true), L"+10\u00B0 30' 0.00000\" "},
      {FormatLatitudeDms(10 + 29 / 60.0 + 59.99998 / 3600, true), L"+10\u00B0 29' 59.99998\" "},
      {FormatLatitudeDms(-justBelowTen, false), L"10\u00B0 00' 0.000\" -"},
      {FormatLatitudeDms(10 + 29 / 60.0 + 59.9994 / 3600, false), L"10\u00B0 29' 59.999\" +"},
      {FormatLatitudeDms(90 - 1e-10, false), L"90\u00B0 00' 0.000\" +"},
      {FormatLongitudeDms(180 - 1e-10, true), L"+180\u00B0 00' 0.00000\" "},
      {FormatLongitudeDms(-(10 + 59 / 60.0 + 59.999996 / 3600), true), L"-011\u00B0 00' 0.00000\" "},
      {FormatLongitudeDms(-(180 - 1e-12), false), L"180\u00B0 00' 0.0\" -"},
      // The short longitude cuts its seconds to tenths: 59.96 is 59.9, not carried.
      {FormatLongitudeDms(10 + 59 / 60.0 + 59.96 / 3600, false), L"10\u00B0 59' 59.9\" +"},
      {FormatAngleDms(12 + 59 / 60.0 + 59.7 / 3600, 2), L" 12\u00B059'60"},
      {FormatAngleDms(12 + 59 / 60.0 + 59.4 / 3600, 2), L" 12\u00B059'59"},
      {FormatAngleDms(12 + 59 / 60.0 + 59.96 / 3600, 3), L" 12\u00B059'060"},
      {FormatAngleDms(-(12 + 59 / 60.0 + 59.96 / 3600), 4), L"-12\u00B059'59.96"},
      // The full circle: an azimuth that carries to 360 reads 360.
      {FormatAngleDms(360 - 1e-9, 2), L"360\u00B000'00"},
      {FormatAngleDms(359 + 59 / 60.0 + 59.4 / 3600, 2), L"359\u00B059'59"},
      {FormatDmsColonWhole(justBelowTen), L"010:00:0"},
      {FormatDmsWhole(justBelowTen), L" 10\u00B0 0' 0"},
  };
  // The pair 59.999996 and 59.99998 brackets the threshold: the first turns 29 minutes into 30,
  // the second keeps its digits. In the two-digit layout 59.7 is rounded to 60 without touching
  // the minutes, since rounding for display comes after the carry.
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Longitudes are wrapped to half a turn before they are written: 190 becomes 170 with a minus, and
// -200 becomes +160. The duration 90061 is 86400 + 3600 + 60 + 1, one of each unit.
TEST(AngleTextsTest, DmsLayouts) {
  struct Case {
    std::wstring text, expected;
  } cases[] = {
      {FormatLatitudeDms(55.50291, true), L"+55\u00B0 30' 10.47600\" "},
      {FormatLatitudeDms(55.50291, false), L"55\u00B0 30' 10.476\" +"},
      {FormatLatitudeDms(-5.25, false), L"05\u00B0 15' 0.000\" -"},
      {FormatLatitudeDms(0.9999999999, false), L"01\u00B0 00' 0.000\" +"},
      // 59.9996 seconds are below the carry and round to 60.000 in the short form.
      {FormatLatitudeDms(10 + 59 / 60.0 + 59.9996 / 3600, false), L"10\u00B0 59' 60.000\" +"},
      {FormatLongitudeDms(190.0, false), L"170\u00B0 00' 0.0\" -"},
      {FormatLongitudeDms(10.987654, false), L"10\u00B0 59' 15.5\" +"},
      {FormatLongitudeDms(10.987654, true), L"+010\u00B0 59' 15.55440\" "},
      {FormatLongitudeDms(-200.0, true), L"+160\u00B0 00' 0.00000\" "},
      {FormatAngleDms(-0.5, 2), L"  0\u00B030'00"},
      {FormatAngleDms(123.5, 2), L"123\u00B030'00"},
      {FormatAngleDms(12 + 15 / 60.0 + 7.123456 / 3600, -1), L" 12\u00B015'7.12346"},
      {FormatAngleDms(12 + 15 / 60.0 + 59.7 / 3600, 2), L" 12\u00B015'60"},
      {FormatDmsColon(12.5), L"12:30:00000"},
      {FormatDmsColonWhole(12.5), L"012:30:0"},
      {FormatDmsWhole(12.5), L" 12\u00B030' 0"},
      {FormatPackedDms(123456), L" 12\u00B034'56"},
      {FormatDuration(90061), L" 1d1h1m1s"},
      {FormatDuration(59), L" 0d0h0m59s"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Any angle is split and carried, however far beyond a turn; one that is not a number has no
// whole degrees or minutes to show.
TEST(AngleTextsTest, EveryAngleIsSplitAndCarried) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FormatLatitudeDms(1000.5, true), L"+1000\u00B0 30' 0.00000\" ");
  EXPECT_EQ(FormatDmsWhole(800.25), L"800\u00B015' 0");
  EXPECT_EQ(FormatPackedDms(8000000), L"800\u00B0 0' 0");
  // Comparisons with NaN are false, so the sign here comes out as minus; degrees and minutes show
  // 0 and only the seconds show nan.
  EXPECT_EQ(FormatLatitudeDms(nan, false), L"00\u00B0 00' nan\" -");
  EXPECT_EQ(FormatDmsColonWhole(nan), L"000:00:0");
  EXPECT_EQ(FormatAngleDms(-2e9, 2), L"-2000000000\u00B000'00");
  // The packed number holds degrees times 10000, so 2e13 is 2000000000 degrees, still within the
  // range of an int.
  EXPECT_EQ(FormatPackedDms(2e13), L"2000000000\u00B0 0' 0");
  // The digit count pads the seconds as far as it asks.
  EXPECT_EQ(FormatAngleDms(12.5, 20), L" 12\u00B030'" + std::wstring(20, L'0'));
}

TEST(AngleTextsTest, FormattedTextsReadBack) {
  // Each tolerance is half a unit of the last digit written: 0.0005 seconds for three decimals,
  // 0.000005 for five. Longitudes are read back from the long form only, because the short one
  // cuts to tenths. Doubling x keeps them inside half a turn, at most 179.998.
  for (double x : {-33.123456, 55.50291, -0.25, 89.999}) {
    EXPECT_NEAR(ParseLatitudeText(FormatLatitudeDms(x, false)), x, 0.0005 / 3600) << x;
    EXPECT_NEAR(ParseLatitudeText(FormatLatitudeDms(x, true)), x, 0.000005 / 3600) << x;
    EXPECT_NEAR(ParseLongitudeText(FormatLongitudeDms(x * 2, true)), x * 2, 0.000005 / 3600) << x;
  }
}

TEST(AngleUnitsTest, PackedNumbers) {
  // 12.5825 degrees is 12 degrees 34 minutes 57 seconds, packed as 12.3457.
  EXPECT_NEAR(DegreesToPackedDms(12.5825, 5), 12.3457, 1e-12);
  EXPECT_NEAR(PackedDmsToDegrees(12.3457), 12.5825, 1e-9);
  // The seconds carry through the minutes into the degrees, giving 11.0 and not 10.60.
  EXPECT_NEAR(DegreesToPackedDms(10 + 59 / 60.0 + 59.99999 / 3600, 5), 11.0, 1e-9);
  // The packed digits are feet, two digits of inches and one of eighths: 5.063 is 5 feet 6 3/8
  // inches, or 5 + 6.375 / 12 = 5.53125 feet. The flag selects the US survey foot.
  EXPECT_NEAR(PackedFeetToMetres(5.063, false), 5.53125 * 0.3048, 1e-9);
  EXPECT_NEAR(PackedFeetToMetres(-5.063, true), -5.53125 * 0.3048006096012192, 1e-9);
  // Eleven inches and eight eighths make a full foot, so 5.118 is 6 feet.
  EXPECT_NEAR(PackedFeetToMetres(5.118, false), 6 * 0.3048, 1e-9);
  EXPECT_NEAR(MetresToPackedFeet(5.53125 * 0.3048, false), 5.063, 1e-9);
  EXPECT_NEAR(MetresToPackedFeet(-5.53125 * 0.3048, false), -5.063, 1e-9);
}

TEST(AngleUnitsTest, Conversions) {
  // Mod360 keeps the sign of its input, and NormalizeAngle360 folds into the positive turn only
  // when its flag is true. WrapLongitude180 never returns -180 for the seam: both -180 and 180
  // give 180.
  struct Case {
    double value, expected;
  } cases[] = {
      {DegreesToRadians(180), 3.14159},
      {DegreesToRadians(540), 3.14159},
      {DegreesToGon(90), 100},
      {GonToDegrees(100), 90},
      {DegreesToMil(90), 1600},
      {MilToDegrees(1600), 90},
      {DegreesToUnit324(3.24), 10},
      {Unit324ToDegrees(10), 3.24},
      {MetresToUsFeet(1), 3.28083},
      {MetresToFeet(1), 3.28084},
      {FeetToMetres(1), 0.3048},
      {UsFeetToMetres(1), 0.3048006096},
      {RadiansToDegrees(1), 57.2957795},
      {RoundToDecimals(1.23456, 2), 1.23},
      {RoundHalfAwayFromZero(2.5), 3},
      {RoundHalfAwayFromZero(-2.5), -3},
      {RoundHalfAwayFromZero(0.49), 0},
      {Mod360(-370), -10},
      {NormalizeAngle360(-370, true), 350},
      {NormalizeAngle360(-370, false), -10},
      {ReverseAngle(0), 0},
      {ReverseAngle(90), 270},
      {ReverseAngle(360), 0},
      {AzimuthToMathAngle(0), 90},
      {AzimuthToMathAngle(90), 0},
      {AzimuthToMathAngle(270), 180},
      {WrapLongitude180(190), -170},
      {WrapLongitude180(-180), 180},
      {WrapLongitude180(180), 180},
  };
  // With a tolerance of 1e-7 the rows for 3.14159 and 3.28083 demand those shortened values;
  // full-precision constants would miss them by about 3e-6.
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    EXPECT_NEAR(cases[i].value, cases[i].expected, 1e-7) << "case " << i;

  // The degrees are negative, so the carry moves them away from zero: -5 59 60 becomes -6 0 0, not
  // -4.
  int d = -5, m = 59;
  double s = 59.999995;
  CarryDmsSeconds(d, m, s, 3);
  EXPECT_EQ(d, -6);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(s, 0);

  double azimuth = 10, zenith = 80;
  ReverseSight(azimuth, zenith);
  EXPECT_EQ(azimuth, 190);
  EXPECT_EQ(zenith, 280);
  // The azimuth turns by half a circle and stays within one turn, 200 to 20, while a zenith of 0
  // stays 0 and does not become 360.
  azimuth = 200, zenith = 0;
  ReverseSight(azimuth, zenith);
  EXPECT_EQ(azimuth, 20);
  EXPECT_EQ(zenith, 0);
  // The sign is ignored, and exactly one half does not count as above.
  EXPECT_TRUE(IsAboveHalf(-0.6));
  EXPECT_FALSE(IsAboveHalf(0.5));
}

// Day 44239 is 1980-01-01. For 43874, n is -364, which falls in cycle -1 from 1976 with r = 1097;
// that lies in its fourth year as day 1, giving 1979-01-01.
TEST(TimeTextsTest, CalendarDays) {
  struct Case {
    int mjd, year, month, day;
  } cases[] = {{44239, 1980, 1, 1},      {44605, 1981, 1, 1},      {44239 + 59, 1980, 2, 29},
               {44239 + 60, 1980, 3, 1},  {44239 + 731, 1982, 1, 1}, {45698, 1983, 12, 30},
               // The last day of a four-year cycle, and the days before 1980.
               {45699, 1983, 12, 31},     {45700, 1984, 1, 1},      {44238, 1979, 12, 31},
               {44238 - 364, 1979, 1, 1}};
  for (const auto& c : cases) {
    int y = 0, m = 0, d = 0;
    MjdToDate(c.mjd, y, m, d);
    // Packing the date into one number, such as 19800229, lets a single comparison cover all three
    // fields.
    EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day) << c.mjd;
  }
}

// Week 2000 starts at 2000 * 7 + 44244 = 58244. Time 0 moved back three hours falls on the day
// before, so the result is 58243 with 75600000 ms. Week 306777057 starts at 2147483643; one week
// more would pass the largest int.
TEST(TimeTextsTest, GpsWeekDays) {
  struct Case {
    int week, ms, day, msOfDay;
  } cases[] = {
      // Before week 1024 the day starts at -1 and the time of day is still worked out.
      {1000, 0, -2, 75600000},    {1000, 3 * 86400000, 1, 75600000},  {1000, -5, -1, -1},
      {2000, 0, 58243, 75600000}, {2000, 2 * 86400000 + 5 * 3600000, 58246, 7200000},
      {2000, -5, 58244, -1},
      // Day numbers up to the largest int.
      {306777057, 0, 2147483642, 75600000}, {306777057, -5, 2147483643, -1},
  };
  for (const auto& c : cases) {
    int day = 0, ms = 0;
    GpsWeekToDayAndTime(c.week, c.ms, day, ms);
    EXPECT_EQ(day, c.day) << c.week << " " << c.ms;
    EXPECT_EQ(ms, c.msOfDay) << c.week << " " << c.ms;
  }
}

}  // namespace
