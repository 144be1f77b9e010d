/*
 * Checks an angle record that keeps a value in degrees with a kind, writes it through a template
 * and reads it from text. Kind 2 is latitude with N and S, 1 is longitude with E and W, 0 is
 * neither, and 3 marks a failed record. A constructor or Init sets value, kind and template, and
 * GetText then expands the template. A failed record yields empty text and value 0, and setting a
 * new value does not revive it.
 */
#include "Coordinates/GeoAngle.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// D, M and S write whole fields, d, m and s fractional ones, all from the magnitude; the sign
// shows through H or h as a letter, or through C and c as a minus. For 55.50291 the fraction gives
// 30.1746 minutes, and .1746 of a minute gives 10.476 seconds, printed as 10.48. An empty template
// acts as the default one, and a percent sign that starts no known conversion stays as text.
TEST(GeoAngleTest, FormatTemplates) {
  struct Case {
    double value;
    int kind;
    std::wstring format, expected;
  } cases[] = {
      {55.50291, 2, L"%02D\u00B0%02M\u2032%05.2s\u2033%H", L"55\u00B030\u203210.48\u2033N"},
      {55.50291, 2, L"%H%D %m", L"N55 30.174600"},
      {55.50291, 2, L"", L"N55 30.174600"},
      {55.5, 2, GeoAngle::DefaultTemplate, L"N55 30.000000"},
      {55.50291, 2, L"%09.6d\u00B0%H", L"55.502910\u00B0N"},
      {-37.512345, 1, L"%03D\u00B0%02M\u2032%08.5s\u2033%H", L"037\u00B030\u203244.44200\u2033W"},
      {-1, 0, L"%H", L"W"},
      {-5.25, 2, L"%h", L"S"},
      {180.0, 1, L"%D", L"180"},
      {-12.5, 1, L"%C|%c|%.1c", L"-12|-12.500000|-12.5"},
      {1, 2, L"abc%", L"abc%"},
      {1, 2, L"%5%x", L"%x"},
      {1, 2, L"no placeholders", L"no placeholders"},
      {55.5, 2, L"%+D|%-4D|%5.2ld", L"+55|55  |55.50"},
  };
  for (const auto& c : cases) {
    GeoAngle angle(c.value, c.kind, c.format);
    EXPECT_EQ(angle.GetText(), c.expected) << c.format;
  }
}

// Nothing is carried: whole seconds rounded up, and seconds or minutes with a fraction that the
// template's precision rounds up, are written as 60; a hair less still shows its last digits.
TEST(GeoAngleTest, FieldsThatRoundToSixtyAreNotCarried) {
  // Degrees and minutes are cut off, not rounded, before the seconds are formatted. So 59.996
  // seconds prints as 60.00 beside an unchanged minute 29, while 59.994 prints as 59.99.
  const std::wstring shortDms = L"%02D\u00B0%02M\u2032%05.2s\u2033%H";
  const std::wstring longDms = L"%02D\u00B0%02M\u2032%08.5s\u2033%H";
  const std::wstring longitudeDms = L"%03D\u00B0%02M\u2032%08.5s\u2033%H";
  const std::wstring compact = L"%02D%02M%05.2s\u2033%H";
  const std::wstring whole = L"%02D\u00B0%02M\u2032%02S\u2033";
  const std::wstring twoPlaces = L"%02D %02M %.2s";
  // The cases bracket the small offset from both sides: 59.999997 seconds is about 8.3e-10 degrees
  // short of the minute and moves onto it, while 10 - 2e-9 stays at 9 degrees 59 minutes.
  struct Case {
    double value;
    int kind;
    std::wstring format, expected;
  } cases[] = {
      {10 + 29 / 60.0 + 59.996 / 3600, 2, shortDms, L"10\u00B029\u203260.00\u2033N"},
      {10 + 29 / 60.0 + 59.994 / 3600, 2, shortDms, L"10\u00B029\u203259.99\u2033N"},
      {10 + 29 / 60.0 + 59.99999 / 3600, 2, longDms, L"10\u00B029\u203259.99999\u2033N"},
      {-(10 + 29 / 60.0 + 59.996 / 3600), 2, compact, L"102960.00\u2033S"},
      // 10 deg 0 min 59.6 s: the rounded whole seconds reach 60.
      {10.016555555555556, 2, whole, L"10\u00B000\u203260\u2033"},
      {10 + 29.4 / 3600, 2, whole, L"10\u00B000\u203229\u2033"},
      {10 - 2e-9, 2, longDms, L"09\u00B059\u203260.00000\u2033N"},
      {10 + 59 / 60.0 + 59.996 / 3600, 2, shortDms, L"10\u00B059\u203260.00\u2033N"},
      {-(10 + 59 / 60.0 + 59.996 / 3600), 2, twoPlaces, L"10 59 60.00"},
      {10 + 59 / 60.0 + 59.6 / 3600, 2, whole, L"10\u00B059\u203260\u2033"},
      // Minutes with a fraction (the default template).
      {10 - 5e-9, 2, L"%H%D %m", L"N9 60.000000"},
      {10 - 5e-8, 2, L"%H%D %m", L"N9 59.999997"},
      {-(10 + 59.996 / 60), 1, L"%H%D %.2m", L"W10 60.00"},
      // The small offset added to the magnitude moves a value a hair below a whole minute onto it.
      {10 + 29 / 60.0 + 59.999997 / 3600, 2, longDms, L"10\u00B030\u203200.00000\u2033N"},
      {179 + 59 / 60.0 + 59.999997 / 3600, 1, longitudeDms, L"180\u00B000\u203200.00000\u2033E"},
      {90 - 2e-9, 2, longDms, L"89\u00B059\u203260.00000\u2033N"},
      {-(179 + 59 / 60.0 + 59.996 / 3600), 1, L"%03D\u00B0%02M\u2032%05.2s\u2033%H", L"179\u00B059\u203260.00\u2033W"},
      // Decimal degrees round as printf rounds.
      {10 - 1e-10, 2, L"%09.6d\u00B0%H", L"10.000000\u00B0N"},
      {180 - 1e-10, 1, L"%010.6d\u00B0%H", L"180.000000\u00B0E"},
  };
  for (const auto& c : cases) {
    GeoAngle angle(c.value, c.kind, c.format);
    EXPECT_EQ(angle.GetText(), c.expected) << c.format << " " << c.value;
  }
}

// Widths and precisions reach the formatter as written, up to the 127 characters one conversion
// writes.
TEST(GeoAngleTest, WidthsAndPrecisionsAreTakenAsWritten) {
  // 47.5 is exact in binary, so twenty decimals show zeros and no conversion tail.
  EXPECT_EQ(GeoAngle(47.5, GeoAngle::kLatitude, L"%.20d").GetText(), L"47.50000000000000000000");
  EXPECT_EQ(GeoAngle(47.5, GeoAngle::kLatitude, L"%70D").GetText(), std::wstring(68, L' ') + L"47");
  EXPECT_EQ(GeoAngle(47.5, GeoAngle::kLatitude, L"%0100D|").GetText(), std::wstring(98, L'0') + L"47|");
  // A width of 200 would need 200 characters; the text is cut at 127, not dropped.
  EXPECT_EQ(GeoAngle(47.5, GeoAngle::kLatitude, L"%200D").GetText().size(), 127u);
}

TEST(GeoAngleTest, HemisphereLetterGivesKindAndSign) {
  struct Case {
    wchar_t letter;
    int kind;
    double value;
  } cases[] = {
      {L'N', GeoAngle::kLatitude, 10.5125},  {L'S', GeoAngle::kLatitude, -10.5125},
      {L'E', GeoAngle::kLongitude, 10.5125}, {L'W', GeoAngle::kLongitude, -10.5125},
      {L'x', GeoAngle::kNone, 10.5125},
  };
  for (const auto& c : cases) {
    // 10 + 30 / 60 + 45 / 3600 = 10.5125. S and W negate the whole sum, and an unknown letter
    // leaves it positive without a kind.
    GeoAngle angle(c.letter, 10, 30, 45, L"%d");
    EXPECT_EQ(angle.GetKind(), c.kind) << c.letter;
    EXPECT_DOUBLE_EQ(angle.GetValue(), c.value) << c.letter;
  }
}

TEST(GeoAngleTest, OutOfRangeMakesTheRecordInvalidUntilReinitialised) {
  // The limit itself is allowed, as the 180.0 case above shows; a millionth of a degree more is
  // refused.
  GeoAngle angle(180.000001, 1, L"%D");
  EXPECT_TRUE(angle.IsInvalid());
  EXPECT_EQ(angle.GetText(), L"");
  EXPECT_EQ(angle.GetValue(), 0);
  // A valid number alone does not clear the invalid state, so the text stays empty until Init sets
  // value, template and kind together.
  angle.SetValue(10);
  EXPECT_EQ(angle.GetText(), L"");
  angle.Init(10.5, L"%D %m", GeoAngle::kLatitude);
  EXPECT_EQ(angle.GetText(), L"10 30.000000");
  // NaN compares false with any bound, so a range check that merely looks for values above the
  // limit would let it through.
  GeoAngle nan(std::numeric_limits<double>::quiet_NaN(), 2, L"%D");
  EXPECT_TRUE(nan.IsInvalid());
  angle.Clear();
  EXPECT_EQ(angle.GetKind(), GeoAngle::kNone);
}

// With an empty mask the parts are split at blanks; with a mask each position names its digit.
// Thus 5530105N under DDMMSSsH reads as 55, 30 and 10.5 seconds, or 55.5029167. A hemisphere
// letter sets the kind, otherwise kindIn stays. A leading minus covers the minutes too: -12 30 is
// -12.5. Minutes of 75 or a blank inside a number fail the whole text.
TEST(GeoAngleTest, ParseTexts) {
  struct Case {
    std::wstring text, mask;
    int kindIn, kind;
    double value;
  } cases[] = {
      {L"N55 30 10.5", L"", 0, 2, 55.502916666666667},
      {L"-12 30", L"", 0, 0, -12.5},
      {L"  -12 30", L"", 1, 1, -12.5},
      {L"W 037 30 00", L"", 0, 1, -37.5},
      {L"55 75 0", L"", 2, 3, 0},
      {L"181", L"", 2, 3, 0},
      {L"12 . 5", L"", 2, 3, 0},
      {L"", L"", 2, 3, 0},
      {L"5530105N", L"DDMMSSsH", 0, 2, 55.502916666666667},
      {L"0373000W", L"DDDMMSSH", 0, 1, -37.5},
      {L"12.345S", L"DD.dddH", 0, 2, -12.345},
      {L"1x", L"DD", 0, 0, 1},
  };
  for (const auto& c : cases) {
    GeoAngle angle(c.text, c.mask, c.kindIn);
    EXPECT_EQ(angle.GetKind(), c.kind) << c.text;
    EXPECT_NEAR(angle.GetValue(), c.value, 1e-12) << c.text;
    if (c.kind == GeoAngle::kInvalid) {
      EXPECT_EQ(angle.GetText(), L"") << c.text;
    }
  }
}

TEST(GeoAngleTest, OtherConstructors) {
  // The four parts are joined with blanks and parsed. GetText returns the joined text itself, so
  // 10.5 is not padded to the default template's decimals.
  GeoAngle joined(L"N", L"55", L"30", L"10.5");
  EXPECT_EQ(joined.GetText(), L"N55 30 10.5");
  EXPECT_TRUE(joined.IsLatitude());
  EXPECT_NEAR(joined.GetValue(), 55.502916666666667, 1e-12);

  GeoAngle south(L'S', 33, 52, 30, L"%02D %02M %02S %H");
  EXPECT_EQ(south.GetText(), L"33 52 30 S");
  EXPECT_NEAR(south.GetValue(), -(33 + 52 / 60.0 + 30 / 3600.0), 1e-12);
  // Without a kind, H falls back to the longitude letters, E for a positive value.
  GeoAngle other(L'X', 1, 0, 0, L"%H");
  EXPECT_EQ(other.GetKind(), GeoAngle::kNone);
  EXPECT_EQ(other.GetText(), L"E");

  GeoAngle text(L"E 10 30", GeoAngle::kNone);
  EXPECT_TRUE(text.IsLongitude());
  // New text replaces the old value and sign: S makes it -1 although the record was an eastern
  // longitude before.
  text.SetText(L"S 1");
  EXPECT_EQ(text.GetValue(), -1);
}

}  // namespace

