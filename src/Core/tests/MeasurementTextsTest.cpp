/*
 * Checks the length, area, volume, speed, angle and descriptor-driven number formatters against
 * literal expected texts. The formatters take a value but no unit, so a test first stores the unit
 * in the settings and then calls the formatter, which reads it from there. Number and unit come
 * back in two strings for the measurements and in one string for speeds, angles and plain numbers.
 * Input that can't be shown gives an empty text or N/A, depending on the formatter.
 */
#include "Core/Units/MeasurementTexts.h"

#include <cmath>

#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/LengthUnits.h"
#include "Core/Units/NumberTexts.h"
#include "Core/tests/CoreTestKit.h"

namespace CoreTest {
namespace {

// Factors as GNU units gives them: "units -t 'ft' 'm'" 0.3048, "units -t 'survey foot' 'm'"
// 0.30480061, "units -t 'mile/hour' 'm/s'" 0.44704.
class MeasurementTextsTest : public CoreSettingsTest {
 protected:
  // Has to run before the call under test: the distance unit reaches the conversions through this
  // setting and not through an argument. It stays in force until the next call, so a row that
  // skipped it would be formatted in the unit of the row before.
  void Use(const wchar_t* unit) { Settings::SetValueTextById("Stng/Units/Distance", unit, Settings::kStoreWithoutMapping); }
  // Puts a bar between the two results so that one comparison covers both. Padding inside the
  // number stays visible, as in " 5.0|cm", and a lone bar means that both parts came back empty.
  std::wstring Joined(void (*format)(double, std::wstring&, std::wstring&), double value) {
    std::wstring number;
    std::wstring unit;
    format(value, number, unit);
    return number + L"|" + unit;
  }
};

// The US foot is the fraction 1200/3937, about 0.30480061 m, and differs from the international
// 0.3048 first in the seventh decimal, so it is written as a quotient to keep full precision. The
// last row holds a name that is no known unit: it falls back to unit 0, metres, with factor 1.
TEST_F(MeasurementTextsTest, UnitsAndFactors) {
  const struct {
    const wchar_t* text;
    int unit;
    double factor;
  } cases[] = {{L"LENGTH_METRIC", 0, 1.0},
               {L"LENGTH_INT_FEET", 1, 0.3048},
               {L"LENGTH_US_FEET", 2, 1200.0 / 3937.0},
               {L"LENGTH_MARS", 0, 1.0}};
  for (const auto& c : cases) {
    Use(c.text);
    EXPECT_EQ(GetLengthUnit(), c.unit) << c.text;
    // Ten feet must give 3.048 m, and the next check takes that product back to 10. The comparison
    // allows a few units in the last place, which the multiplication and division may cost.
    EXPECT_DOUBLE_EQ(LengthToMeters(10.0), 10.0 * c.factor) << c.text;
    EXPECT_DOUBLE_EQ(LengthFromMeters(10.0 * c.factor), 10.0) << c.text;
  }
}

TEST_F(MeasurementTextsTest, FixedDistances) {
  const struct {
    const wchar_t* unit;
    double meters;
    const wchar_t* expected;
  } cases[] = {
      {L"LENGTH_US_FEET", 1.0, L"3.28|ft"},       {L"LENGTH_US_FEET", 0.5, L"1.640|ft"},
      {L"LENGTH_METRIC", 0.999, L"0.999|m"},      {L"LENGTH_METRIC", 1.0, L"1.00|m"},
      {L"LENGTH_INT_FEET", 0.3048, L"1.000|ift"},  {L"LENGTH_METRIC", -0.25, L"-0.250|m"},
  };
  for (const auto& c : cases) {
    Use(c.unit);
    EXPECT_EQ(Joined(FormatDistance, c.meters), c.expected) << c.unit << " " << c.meters;
  }
}

// Lengths move to the unit that suits their size and keep three significant digits, padded on the
// left to four characters: 12345 m gives 12.3 km and 500 m gives " 500". Areas and volumes keep
// two decimals instead. The values 5281 ft and 43561 ft² lie one past a mile and an acre, so those
// rows don't depend on how the limit itself is treated. A square chain is 66 × 66 = 4356 ft²,
// hence 8712 ft² gives 2.00.
TEST_F(MeasurementTextsTest, SelfScalingTables) {
  const struct {
    // This pointer type selects the three-argument overload of FormatDistanceWithPrecision; the
    // one that takes a precision doesn't match it and has a test of its own.
    const wchar_t* unit;
    void (*format)(double, std::wstring&, std::wstring&);
    double value;  // metres, square metres or cubic metres
    const wchar_t* expected;
  } cases[] = {
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 0.05, L" 5.0|cm"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, -0.05, L"-5.0|cm"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 5, L"5.00|m"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 12.345, L"12.3|m"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 500, L" 500|m"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 1234, L"1.23|km"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 12345, L"12.3|km"},
      {L"LENGTH_METRIC", FormatDistanceWithPrecision, 123456, L" 123|km"},
      {L"LENGTH_INT_FEET", FormatDistanceWithPrecision, 5281 * 0.3048, L"1.00|mi"},
      {L"LENGTH_INT_FEET", FormatDistanceWithPrecision, 0.5 * 0.3048, L"6.00|in"},
      {L"LENGTH_INT_FEET", FormatDistanceWithPrecision, 0.9 * 0.3048, L"10.8|in"},
      {L"LENGTH_INT_FEET", FormatDistanceWithPrecision, 50 * 0.3048, L"50.0|ift"},
      {L"LENGTH_US_FEET", FormatDistanceWithPrecision, 2 * 1200.0 / 3937.0, L"2.00|ft"},
      {L"LENGTH_METRIC", FormatArea, 0.5, L"5000.00|cm²"},
      {L"LENGTH_METRIC", FormatArea, 2500, L"2500.00|m²"},
      {L"LENGTH_METRIC", FormatArea, 2500000, L"2.50|km²"},
      {L"LENGTH_US_FEET", FormatArea, 43561 * (1200.0 / 3937.0) * (1200.0 / 3937.0), L"1.00|acre"},
      {L"LENGTH_US_FEET", FormatArea, 100 * (1200.0 / 3937.0) * (1200.0 / 3937.0), L"100.00|ft²"},
      {L"LENGTH_INT_FEET", FormatArea, 8712 * 0.3048 * 0.3048, L"2.00|ch²"},
      {L"LENGTH_INT_FEET", FormatArea, 0.5 * 0.3048 * 0.3048, L"72.00|in²"},
      {L"LENGTH_METRIC", FormatVolume, 0.5, L"500000.00|cm³"},
      {L"LENGTH_METRIC", FormatVolume, 3, L"3.00|m³"},
      {L"LENGTH_METRIC", FormatVolume, 2e8, L"0.20|km³"},
      {L"LENGTH_INT_FEET", FormatVolume, 1, L"35.31|ift³"},
      {L"LENGTH_US_FEET", FormatVolume, 1, L"35.31|ft³"},
      {L"LENGTH_INT_FEET", FormatVolume, 0.5 * 0.3048 * 0.3048 * 0.3048, L"864.00|in³"},
  };
  for (const auto& c : cases) {
    Use(c.unit);
    EXPECT_EQ(Joined(c.format, c.value), c.expected) << c.unit << " " << c.value;
  }
}

// Here the caller sets the decimals and the value picks just the unit. The precision is held to
// the range 0 to 2: asking for 7 turns 12.346 into 12.35, and asking for -1 turns 12.345 into "
// 12". The padding to four characters stays.
TEST_F(MeasurementTextsTest, FixedPrecisionDistancesScaleTheUnitOnly) {
  const struct {
    const wchar_t* unit;
    double metres;
    int precision;
    const wchar_t* expected;
  } cases[] = {
      {L"LENGTH_METRIC", 0.05, 1, L" 5.0|cm"},    {L"LENGTH_METRIC", -0.05, 2, L"-5.00|cm"},
      {L"LENGTH_METRIC", 5, 0, L"   5|m"},        {L"LENGTH_METRIC", 12.346, 2, L"12.35|m"},
      {L"LENGTH_METRIC", 999.94, 1, L"999.9|m"},  {L"LENGTH_METRIC", 1000, 1, L" 1.0|km"},
      {L"LENGTH_METRIC", 123456, 1, L"123.5|km"}, {L"LENGTH_METRIC", 12.346, 7, L"12.35|m"},
      {L"LENGTH_METRIC", 12.345, -1, L"  12|m"},  {L"LENGTH_INT_FEET", 0.5 * 0.3048, 2, L"6.00|in"},
      {L"LENGTH_INT_FEET", 50 * 0.3048, 1, L"50.0|ift"}, {L"LENGTH_US_FEET", 5281 * 1200.0 / 3937.0, 2, L"1.00|mi"},
  };
  for (const auto& c : cases) {
    Use(c.unit);
    std::wstring number, unit;
    FormatDistanceWithPrecision(c.metres, number, unit, c.precision);
    EXPECT_EQ(number + L"|" + unit, c.expected) << c.unit << " " << c.metres << " " << c.precision;
  }
  // Both strings start with text in them, so the lone bar expected below proves that a NaN clears
  // the outputs and doesn't just leave them untouched.
  std::wstring number = L"x", unit = L"m";
  FormatDistanceWithPrecision(std::nan(""), number, unit, 1);
  EXPECT_EQ(number + L"|" + unit, L"|");
}

// The first call stores no unit and so relies on the fixture's default, metric: 10 m/s × 3.6 =
// 36.00 km/h.
TEST_F(MeasurementTextsTest, Speeds) {
  std::wstring text;
  FormatSpeedWithUnit(10.0, text);
  EXPECT_EQ(text, L"36.00 km/h");
  Use(L"LENGTH_US_FEET");
  FormatSpeedWithUnit(0.44704, text);
  EXPECT_EQ(text, L"1.00 mph");
  // A round trip shows that the two conversions undo one another in the three units, not that
  // their scale is right; the two texts above cover the scale for metric and US feet.
  for (const wchar_t* unit : {L"LENGTH_METRIC", L"LENGTH_INT_FEET", L"LENGTH_US_FEET"}) {
    Use(unit);
    EXPECT_DOUBLE_EQ(SpeedToMetersPerSecond(SpeedFromMetersPerSecond(7.25)), 7.25) << unit;
  }
}

// Angles follow the coordinate unit, a setting separate from the distance unit. Worked through for
// -2.3456789: 0.3456789 × 60 = 20.740734 minutes, and 0.740734 × 60 = 44.44404 seconds. The
// compact form runs degrees, minutes and seconds together, so 12.5 becomes 012, 30 and 00.00000.
// The sign is printed for positive angles too. Grads give an empty text and infinity gives N/A.
TEST_F(MeasurementTextsTest, AngleTexts) {
  const struct {
    const wchar_t* unit;
    double degrees;
    const wchar_t* expected;
  } cases[] = {
      {L"ANGLE_DMS", 45.5, L"+045° 30' 00.00000\" "},
      {L"ANGLE_DMS", -2.3456789, L"-002° 20' 44.44404\" "},
      {L"ANGLE_COMPACT_DMS", 12.5, L"+0123000.00000"},
      {L"ANGLE_DEGREE", 45.5, L"+045.500000000° "},
      {L"ANGLE_DEGREE", -0.000000001, L"-000.000000001° "},
      {L"ANGLE_GRAD", 45.5, L""},
      {L"ANGLE_DMS", std::numeric_limits<double>::infinity(), L"N/A"},
  };
  for (const auto& c : cases) {
    Settings::SetValueTextById("Stng/Units/Coordinates", c.unit, Settings::kStoreWithoutMapping);
    std::wstring text;
    FormatAngleText(c.degrees, text);
    EXPECT_EQ(text, c.expected) << c.unit << " " << c.degrees;
  }
}

// In a descriptor a 0 is a digit that is printed regardless and a # one that is printed when
// needed: with 0.0## the value 2.5 stays 2.5, while 5678.2468 is rounded to three decimals. A
// number with more integer digits than places, such as 1234.5 in ##0.0, gives N/A rather than a
// cut number. A text that is no descriptor falls back to a plain format, 3.0.
TEST_F(MeasurementTextsTest, NumberTextsByDescriptor) {
  // References: printf '%.3f' 5678.2468 gives 5678.247; printf '%03d' 7 gives 007.
  const struct {
    double value;
    const wchar_t* descriptor;
    const wchar_t* expected;
  } reals[] = {
      {5678.2468, L"VER01:+########0.0##", L"5678.247"}, {-0.125, L"VER01:0.000", L"-0.125"},
      {2.5, L"VER01:+########0.0##", L"2.5"},           {1234.5, L"VER01:##0.0", L"N/A"},
      {std::nan(""), L"VER01:0.0", L"N/A"},             {3, L"not a descriptor", L"3.0"},
  };
  for (const auto& c : reals) {
    std::wstring text;
    FormatNumberText(c.value, c.descriptor, text);
    EXPECT_EQ(text, c.expected) << c.value << " " << c.descriptor;
  }
  std::wstring text;
  // The minus sign takes none of the three places, so -7 is filled up to 007 behind it. Five
  // digits don't fit into ### and give N/A.
  FormatIntegerText(-7, L"VER01:000", text);
  EXPECT_EQ(text, L"-007");
  FormatIntegerText(12345, L"VER01:###", text);
  EXPECT_EQ(text, L"N/A");
}

}  // namespace
}  // namespace CoreTest
