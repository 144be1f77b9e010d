/*
 * Fixes the exact texts of angles, lengths and whole coordinate lines. Settings choose the angle
 * template, the length unit and its label; the formatters take angles in radians and write them
 * through the template, and lengths go into fixed-width fields that must match printf. Most calls
 * get their settings as an argument, while the overloads without one read an installed reader that
 * all callers share. The last test covers the general printf-style helpers, whose buffer has to
 * grow with the text.
 */
#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/FormatWString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <random>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// The fields stay public and changeable so that a test can alter a setting after the reader is
// installed. In the constructor's initializers the names mean the parameters, which are moved into
// the fields of the same name.
struct FakeSettings : CS::IFormatSettingsReader {
  FakeSettings(std::wstring format, std::wstring distance, std::wstring language)
      : format(std::move(format)), distance(std::move(distance)), language(std::move(language)) {}
  std::wstring CoordinateFormat() const override { return format; }
  std::wstring DistanceUnit() const override { return distance; }
  std::wstring Language() const override { return language; }
  std::wstring format, distance, language;
};

// Latitude pads its degrees to two digits and longitude to three, which keeps columns aligned. The
// long form adds three decimals: seconds go from 2 to 5, decimal degrees from 6 to 9. Names are
// matched by case, so angle_degree falls back to the ANGLE_DMS template.
TEST(CoordinateFormatsTest, TemplatesFollowTheFormatSetting) {
  struct Case {
    std::wstring format;
    bool longForm;
    std::wstring latitude, longitude;
  } cases[] = {
      {L"ANGLE_DMS", false, L"%02D\u00B0%02M\u2032%05.2s\u2033%H", L"%03D\u00B0%02M\u2032%05.2s\u2033%H"},
      {L"ANGLE_DMS", true, L"%02D\u00B0%02M\u2032%08.5s\u2033%H", L"%03D\u00B0%02M\u2032%08.5s\u2033%H"},
      {L"ANGLE_COMPACT_DMS", false, L"%02D%02M%05.2s\u2033%H", L"%03D%02M%05.2s\u2033%H"},
      {L"ANGLE_COMPACT_DMS", true, L"%02D%02M%08.5s\u2033%H", L"%03D%02M%08.5s\u2033%H"},
      {L"ANGLE_DEGREE", false, L"%09.6d\u00B0%H", L"%010.6d\u00B0%H"},
      {L"ANGLE_DEGREE", true, L"%012.9d\u00B0%H", L"%013.9d\u00B0%H"},
      {L"angle_degree", false, L"%02D\u00B0%02M\u2032%05.2s\u2033%H", L"%03D\u00B0%02M\u2032%05.2s\u2033%H"},
  };
  for (const auto& c : cases) {
    const FakeSettings settings(c.format, L"LENGTH_METRIC", L"en-US");
    EXPECT_EQ(GetLatitudeTemplate(settings, c.longForm), c.latitude) << c.format;
    EXPECT_EQ(GetLongitudeTemplate(settings, c.longForm), c.longitude) << c.format;
  }
}

// Only the metre label follows the language; both kinds of feet keep theirs. An unknown unit is
// treated as metres with factor 1.
TEST(CoordinateFormatsTest, LengthUnitLabelAndFactor) {
  struct Case {
    std::wstring distance, language, label;
    double factor;
  } cases[] = {
      {L"LENGTH_METRIC", L"en-US", L"m", 1.0},
      {L"LENGTH_METRIC", L"ru-RU", L"\u043C", 1.0},
      {L"LENGTH_US_FEET", L"en-US", L"ft", 3.2808333333333355},
      {L"LENGTH_US_FEET", L"ru-RU", L"ft", 3.2808333333333355},
      {L"LENGTH_INT_FEET", L"pl-PL", L"ift", 3.280839895013123},
      {L"LENGTH_INT_FEET", L"de-DE", L"ift", 3.280839895013123},
      {L"OTHER", L"ru-RU", L"\u043C", 1.0},
      {L"OTHER", L"de-DE", L"m", 1.0},
  };
  for (const auto& c : cases) {
    const FakeSettings settings(L"ANGLE_DMS", c.distance, c.language);
    // Starting from 0 shows that the call really writes the factor, since no unit has that value.
    double factor = 0;
    EXPECT_EQ(GetLengthUnit(settings, &factor), c.label) << c.distance << c.language;
    EXPECT_EQ(factor, c.factor) << c.distance;
    // The factor pointer is optional; null asks for the label alone.
    EXPECT_EQ(GetLengthUnit(settings, nullptr), c.label);
  }
}

// The type picks the layout: 2 writes two angles and a height, 3 and 4 write two lengths and a
// height, and 1 writes three lengths of equal width. For 55.50291 degrees the fraction gives
// 30.1746 minutes, and .1746 minutes gives 10.476 seconds, so the short form reads 10.48 and the
// long one 10.47600. Lengths come in as metres: 100 becomes 328.08 ft.
TEST(CoordinateFormatsTest, CoordinateTexts) {
  const double lat = 55.50291 / kDegreesPerRadian;
  const double lon = -37.512345 / kDegreesPerRadian;
  struct Case {
    std::wstring format, distance, language;
    double x, y, z;
    int type;
    bool longForm;
    std::wstring t1, t2, t3;
  } cases[] = {
      {L"ANGLE_DMS", L"LENGTH_METRIC", L"en-US", lat, lon, 123.456, 2, false, L"55\u00B030\u203210.48\u2033N",
       L"037\u00B030\u203244.44\u2033W", L" 123.46m"},
      {L"ANGLE_DMS", L"LENGTH_METRIC", L"en-US", lat, lon, 123.456, 2, true,
       L"55\u00B030\u203210.47600\u2033N", L"037\u00B030\u203244.44200\u2033W", L" 123.456m"},
      {L"ANGLE_DEGREE", L"LENGTH_METRIC", L"en-US", lat, -37.987654321 / kDegreesPerRadian, 0, 2, true,
       L"55.502910000\u00B0N", L"037.987654321\u00B0W", L"   0.000m"},
      {L"ANGLE_COMPACT_DMS", L"LENGTH_METRIC", L"en-US", -5.25 / kDegreesPerRadian, lon, 0, 2, false,
       L"051500.00\u2033S", L"0373044.44\u2033W", L"   0.00m"},
      {L"ANGLE_DMS", L"LENGTH_US_FEET", L"en-US", 100, 0, 10, 3, false, L"      328.08ft", L"        0.00ft",
       L"  32.81ft"},
      {L"ANGLE_DMS", L"LENGTH_METRIC", L"ru-RU", 1, 2, 3, 4, true, L"        1.000\u043C",
       L"        2.000\u043C", L"   3.000\u043C"},
      {L"ANGLE_DMS", L"LENGTH_INT_FEET", L"en-US", 1, 2, 3, 1, false, L"        3.28ift", L"        6.56ift",
       L"        9.84ift"},
  };
  for (const auto& c : cases) {
    const FakeSettings settings(c.format, c.distance, c.language);
    std::wstring t1, t2, t3;
    EXPECT_TRUE(FormatCoordinateText(settings, c.x, c.y, c.z, t1, t2, t3, c.type, c.longForm));
    EXPECT_EQ(t1, c.t1);
    EXPECT_EQ(t2, c.t2);
    EXPECT_EQ(t3, c.t3);
  }
  const FakeSettings settings(L"ANGLE_DMS", L"LENGTH_METRIC", L"en-US");
  // The texts start as x to show that a refused type overwrites them instead of leaving old text
  // behind.
  std::wstring t1 = L"x", t2 = L"x", t3 = L"x";
  EXPECT_FALSE(FormatCoordinateText(settings, 1, 2, 3, t1, t2, t3, 5, false));
  EXPECT_EQ(t1 + t2 + t3, L"000");
  // An angle outside -180..180 has no text.
  EXPECT_TRUE(FormatCoordinateText(settings, 4.0, 0, 0, t1, t2, t3, 2, false));
  // 4.0 radians is about 229 degrees. The call still returned true, so its result tells whether
  // the type is known, not whether every text was written.
  EXPECT_EQ(t1, L"");
}

// A position a hair below a whole degree is written as the template writes its parts: seconds
// that the form rounds up read 60 and are not carried into the minutes or the degrees.
TEST(CoordinateFormatsTest, AnglesThatRoundUpAreNotCarriedInAnyFormat) {
  // In the first case 1e-7 degrees is 0.00036 seconds, so 9 degrees 59 minutes 59.99964 seconds
  // prints as 60.00 while the 59 and the 09 stay. Decimal degrees are a single number, so there
  // 9.9999999 simply rounds to 10.000000.
  struct Case {
    std::wstring format;
    bool longForm;
    double latitude, longitude;
    std::wstring latitudeText, longitudeText;
  } cases[] = {
      {L"ANGLE_DMS", false, 10 - 1e-7, -(180 - 1e-7), L"09\u00B059\u203260.00\u2033N",
       L"179\u00B059\u203260.00\u2033W"},
      {L"ANGLE_DMS", true, 10 - 2e-9, 180 - 2e-9, L"09\u00B059\u203260.00000\u2033N",
       L"179\u00B059\u203260.00000\u2033E"},
      {L"ANGLE_COMPACT_DMS", false, -(10 - 1e-7), 179 - 1e-7, L"095960.00\u2033S", L"1785960.00\u2033E"},
      {L"ANGLE_COMPACT_DMS", true, 90 - 2e-9, -(1 - 2e-9), L"895960.00000\u2033N", L"0005960.00000\u2033W"},
      {L"ANGLE_DEGREE", false, 10 - 1e-7, -(180 - 1e-7), L"10.000000\u00B0N", L"180.000000\u00B0W"},
      {L"ANGLE_DEGREE", true, 10 - 1e-10, 180 - 1e-10, L"10.000000000\u00B0N", L"180.000000000\u00B0E"},
  };
  for (const auto& c : cases) {
    const FakeSettings settings(c.format, L"LENGTH_METRIC", L"en-US");
    // The table holds degrees; the formatters expect radians.
    EXPECT_EQ(FormatLatitude(settings, c.latitude / kDegreesPerRadian, c.longForm), c.latitudeText)
        << c.format << " " << c.longForm;
    EXPECT_EQ(FormatLongitude(settings, c.longitude / kDegreesPerRadian, c.longForm), c.longitudeText)
        << c.format << " " << c.longForm;
  }
}

TEST(CoordinateFormatsTest, CoordinateLines) {
  const FakeSettings metric(L"ANGLE_DMS", L"LENGTH_METRIC", L"en-US");
  const FakeSettings russian(L"ANGLE_DMS", L"LENGTH_METRIC", L"ru-RU");
  const double lat = 55.50291 / kDegreesPerRadian;
  const double lon = -37.512345 / kDegreesPerRadian;
  const std::wstring latText = L"55\u00B030\u203210.48\u2033N", lonText = L"037\u00B030\u203244.44\u2033W";
  // Each case refers to its settings instead of copying them, so both settings objects must
  // outlive the table.
  struct Case {
    const FakeSettings& settings;
    double x, y, z;
    int type;
    bool withHeight, withName;
    std::wstring expected;
  } cases[] = {
      {metric, 1, 2, 3, 3, true, true, L"        1.00m         2.00m    3.00m  Local"},
      {metric, 1, 2, 3, 4, true, false, L"        1.00m         2.00m    3.00m"},
      {metric, 1, 2, 3, 3, false, true, L"        1.00m         2.00m  Local"},
      {russian, 1, 2, 3, 3, false, false, L"        1.00\u043C         2.00\u043C"},
      {metric, 1, 2, 3, 1, false, false, L"        1.00m         2.00m         3.00m"},
      {metric, 1, 2, 3, 1, true, true, L"        1.00m         2.00m         3.00m  Local"},
      {metric, lat, lon, 123.456, 2, true, true, latText + L" " + lonText + L"  123.46m  Local"},
      {metric, lat, lon, 123.456, 2, true, false, latText + L" " + lonText + L"  123.46m"},
      {metric, lat, lon, 123.456, 2, false, true, latText + L" " + lonText + L"  Local"},
      {metric, lat, lon, 123.456, 2, false, false, latText + L" " + lonText},
      {metric, 1, 2, 3, 5, true, true, L"Unknown Coordinate System Type"},
      {metric, 1, 2, 3, 0, true, true, L"Unknown Coordinate System Type"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatCoordinateLine(c.settings, c.x, c.y, c.z, L"Local", c.type, c.withHeight, c.withName,
                                   false, 200),
              c.expected);

  // In full this line would take 138 characters: 36 for the three lengths with their spaces, 2
  // before the name and 100 for the name. The last argument cuts it to 60, so the numbers survive
  // and the name is shortened.
  const std::wstring cut =
      FormatCoordinateLine(metric, 1, 2, 3, std::wstring(100, L'N'), 3, true, true, false, 60);
  EXPECT_EQ(cut.size(), 60u);
  EXPECT_EQ(cut.substr(0, 12), L"        1.00");
}

// A negative value that rounds to zero keeps its sign, as printf writes it.
TEST(CoordinateFormatsTest, NegativeValuesRoundingToZeroKeepTheirSign) {
  const FakeSettings metres(L"ANGLE_DMS", L"LENGTH_METRIC", L"en-US");
  // The minus sets the sign bit of the NaN, which is what puts the sign in front of nan in the
  // text.
  const double nan = -std::nan("");
  struct Case {
    double value;
    std::wstring text;
  } cases[] = {
      {-0.0, L"       -0.000m"},    {-0.0004, L"       -0.000m"},  {0.0004, L"        0.000m"},
      {-0.0005001, L"       -0.001m"}, {-12.0, L"      -12.000m"}, {nan, L"         -nanm"},
  };
  for (const auto& c : cases) {
    std::wstring t1, t2, t3;
    EXPECT_TRUE(FormatCoordinateText(metres, c.value, c.value, c.value, t1, t2, t3, 4, true)) << c.value;
    // The third text is not compared, because type 4 writes it in the narrower height field and
    // its padding differs.
    EXPECT_EQ(t1, c.text) << c.value;
    EXPECT_EQ(t2, c.text) << c.value;
  }
  EXPECT_EQ(FormatLength(metres, -0.001, true, false), L"  -0.00m") << "heights follow the same rule";
}

// The numbers are written without the wide formatter; the texts must stay printf's to the byte.
std::wstring PrintfLength(const wchar_t* format, double value) {
  // The largest double needs 309 digits, a point and 3 decimals, 313 characters in all. When the
  // buffer is too small swprintf returns a negative count, which the cast below would turn into a
  // huge size.
  wchar_t buffer[400];
  const int n = std::swprintf(buffer, 400, format, value);
  return std::wstring(buffer, static_cast<std::size_t>(n));
}

TEST(CoordinateFormatsTest, NumbersAreWrittenAsPrintfWritesThem) {
  const FakeSettings metres(L"ANGLE_DMS", L"LENGTH_METRIC", L"en-US");
  struct Case {
    double value;
    std::wstring shortText, longText;
  } cases[] = {
      {0.0, L"   0.00m", L"   0.000m"},
      {-0.0, L"  -0.00m", L"  -0.000m"},
      {-0.004999, L"  -0.00m", L"  -0.005m"},
      {0.125, L"   0.12m", L"   0.125m"},          // an exact tie goes to the even digit
      {0.375, L"   0.38m", L"   0.375m"},
      {2.675, L"   2.67m", L"   2.675m"},          // below the tie in binary
      {1.005, L"   1.00m", L"   1.005m"},
      {-1234.5678, L"-1234.57m", L"-1234.568m"},   // wider than the field: no padding, no cut
      {99.995, L" 100.00m", L"  99.995m"},         // above the tie in binary: a carry to a wider text
      {99.994999, L"  99.99m", L"  99.995m"},
      {1e21, L"1000000000000000000000.00m", L"1000000000000000000000.000m"},
      {std::numeric_limits<double>::infinity(), L"    infm", L"     infm"},
      {-std::numeric_limits<double>::infinity(), L"   -infm", L"    -infm"},
      {std::nan(""), L"    nanm", L"     nanm"},
      {-std::nan(""), L"   -nanm", L"    -nanm"},
  };
  for (const auto& c : cases) {
    // The first flag adds the unit and the second selects three decimals instead of two. The
    // minimum width grows from 7 to 8 with them, so the padding in front of the number stays the
    // same.
    EXPECT_EQ(FormatLength(metres, c.value, true, false), c.shortText) << c.value;
    EXPECT_EQ(FormatLength(metres, c.value, true, true), c.longText) << c.value;
  }
  const std::wstring largest = FormatCoordinateLength(metres, std::numeric_limits<double>::max(), false, true);
  EXPECT_EQ(largest, PrintfLength(L"%13.3lf", std::numeric_limits<double>::max()));
  EXPECT_EQ(largest.size(), 313u);

  // Around the bounds of the short way for lengths below 10^15: the bound itself, integers where
  // doubles get sparse, the smallest values.
  for (const double value : {1e15, std::nextafter(1e15, 0.0), -std::nextafter(1e15, 0.0), 9007199254740993.0,
                             4503599627370495.5, 999999999999.9995, 0.0005, 0.005, -0.0005, 1e-310, -1e-310}) {
    // Both precisions are needed for each value: 999999999999.9995 gains a digit at two decimals
    // and reads 1000000000000.00. The subnormal 1e-310 must read as zero, and its negative as zero
    // with a minus sign.
    EXPECT_EQ(FormatLength(metres, value, false, false), PrintfLength(L"%7.2lf", value)) << value;
    EXPECT_EQ(FormatLength(metres, value, false, true), PrintfLength(L"%8.3lf", value)) << value;
  }

  // Values of every size and their neighbours across the rounding ties of both precisions.
  std::mt19937_64 random(7);
  // The engine has a fixed seed, so with the same standard library a failing value turns up again
  // on the next run.
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  // Multiplied by 3 below, this scales the values by 2^-18 up to 2^36, from millionths to tens of
  // billions.
  std::uniform_int_distribution<int> exponent(-6, 12);
  for (int i = 0; i < 20000; ++i) {
    double value = std::ldexp(mantissa(random), exponent(random) * 3);
    // Every fourth value stays as drawn. This branch lands halfway between two thousandths, the
    // tie for three decimals.
    if (i % 4 == 1) value = std::round(value * 1000.0) / 1000.0 + 0.0005;
    // Multiples of 0.005 include the ties for two decimals, such as 0.375. This branch takes the
    // neighbouring double towards zero, the next one the multiple itself, so both sides of a
    // rounding decision are covered.
    if (i % 4 == 2) value = std::nextafter(std::round(value * 200.0) / 200.0, 0.0);
    if (i % 4 == 3) value = std::round(value * 200.0) / 200.0;
    // ASSERT ends the test at the first mismatch; EXPECT could report up to 80000 of them.
    ASSERT_EQ(FormatLength(metres, value, false, false), PrintfLength(L"%7.2lf", value)) << value;
    ASSERT_EQ(FormatLength(metres, value, false, true), PrintfLength(L"%8.3lf", value)) << value;
    ASSERT_EQ(FormatCoordinateLength(metres, value, false, false), PrintfLength(L"%12.2lf", value)) << value;
    ASSERT_EQ(FormatCoordinateLength(metres, value, false, true), PrintfLength(L"%13.3lf", value)) << value;
  }
}

TEST(CoordinateFormatsTest, LengthTexts) {
  const FakeSettings feet(L"ANGLE_DMS", L"LENGTH_US_FEET", L"en-US");
  // The value is printed as given, without the feet factor: 12.3456 stays 12.35 and only gains the
  // label. Callers must convert first, unlike with FormatCoordinateText, which takes metres.
  EXPECT_EQ(FormatLength(feet, 12.3456, true, false), L"  12.35ft");
  EXPECT_EQ(FormatLength(feet, 12.3456, false, true), L"  12.346");
  EXPECT_EQ(FormatCoordinateLength(feet, 12.3456, true, true), L"       12.346ft");
  // The sign turns into the hemisphere letter, and .25 degrees into 15 minutes.
  EXPECT_EQ(FormatLatitude(feet, -5.25 / kDegreesPerRadian, false), L"05\u00B015\u203200.00\u2033S");
  // 200 degrees is not wrapped to 160 W; outside the range the text is empty.
  EXPECT_EQ(FormatLongitude(feet, 200 / kDegreesPerRadian, false), L"");
}

TEST(CoordinateFormatsTest, InstalledReaderIsReadAtEveryCall) {
  auto settings = std::make_shared<FakeSettings>(L"ANGLE_DEGREE", L"LENGTH_METRIC", L"ru-RU");
  CS::SetFormatSettingsReader(settings);
  EXPECT_EQ(GetLengthUnit(nullptr), L"\u043C");
  EXPECT_EQ(GetLatitudeTemplate(false), L"%09.6d\u00B0%H");
  // Changing the shared object is enough to switch the label, so no setting may be cached between
  // calls.
  settings->language = L"en-US";
  EXPECT_EQ(FormatLength(1, true, false), L"   1.00m");
  // The reader is shared by the whole program, so it has to be removed here or later tests would
  // see it. With none installed the template is the ANGLE_DMS one.
  CS::SetFormatSettingsReader(nullptr);
  EXPECT_EQ(GetLatitudeTemplate(true), L"%02D\u00B0%02M\u2032%08.5s\u2033%H");
}

TEST(FormatWStringTest, GrowsUntilTheTextFits) {
  // A null format gives an empty text instead of reaching the printf family, where it would be
  // undefined.
  EXPECT_EQ(FormatWString(nullptr), L"");
  EXPECT_EQ(FormatWString(L"%ls-%d", L"a\u00B0", 5), L"a\u00B0-5");
  const std::wstring long300(300, L'x');
  EXPECT_EQ(FormatWString(L"%ls", long300.c_str()), long300);
  // Widths and precisions are the format's own, however large.
  EXPECT_EQ(FormatWString(L"%.20f", 0.5), L"0.50000000000000000000");
  // A width of 5000000 means 4999999 spaces and the digit, and all of it has to come back without
  // a cut.
  EXPECT_EQ(FormatWString(L"%5000000d", 7), std::wstring(4999999, L' ') + L"7");
  EXPECT_EQ(FormatString("%.20f", 0.5), "0.50000000000000000000");
  EXPECT_EQ(FormatString("%5000000d", 7).size(), 5000000u);
  EXPECT_EQ(FormatString("%s-%d", "ab", 7), "ab-7");
  EXPECT_EQ(FormatString(nullptr), "");
  // The temporary string lives until the end of the full expression, so its c_str pointer is still
  // good during the call.
  EXPECT_EQ(FormatString("%s", std::string(1000, 'y').c_str()).size(), 1000u);
}

}  // namespace
