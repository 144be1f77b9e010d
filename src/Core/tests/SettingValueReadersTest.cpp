/*
 * Stores one text after another in a single setting and compares what each typed reader makes of
 * it with a table row. The readers differ mainly in how they report a text that does not convert:
 * -1, NaN, the largest int or false. The second test calls the conversion functions directly,
 * without a setting, and covers the forms that throw and the parsing of GUIDs.
 */
#include "Core/Settings/SettingValueReaders.h"

#include <cmath>

#include <boost/lexical_cast.hpp>

#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"

namespace CoreTest {
namespace {

class SettingValueReadersTest : public CoreSettingsTest {
 protected:
  // A text setting that takes any value.
  static constexpr const char* kId = "Stng/Gnss/ReceiverName";
};

TEST_F(SettingValueReadersTest, EachReaderHasItsOwnAnswerForATextThatDoesNotConvert) {
  struct Row {
    const wchar_t* text;
    int asInt;
    double asDouble;  // NaN: not a number
    int asIntOrMax;
    bool asBool;
  };
  const double nan = std::nan("");
  // GetInt answers -1 both for a failure and for a real "-1", while GetValueIntOrMax tells them
  // apart. "2147483648" is one above the int range, so both int readers fail on it, yet it still
  // reads as a double.
  const Row rows[] = {
      {L"12", 12, 12.0, 12, false},
      {L"12a", -1, nan, 2147483647, false},
      {L" 5", -1, nan, 2147483647, false},
      {L"-1", -1, -1.0, -1, false},
      {L"2147483648", -1, 2147483648.0, 2147483647, false},
      {L"0.25", -1, 0.25, 2147483647, false},
      {L"on", -1, nan, 2147483647, true},
      {L"On", -1, nan, 2147483647, false},
      {L"1", 1, 1.0, 1, false},
      {L"", -1, nan, 2147483647, false},
      {L"inf", -1, nan, 2147483647, false},
      {L"-infinity", -1, nan, 2147483647, false},
  };
  for (const Row& row : rows) {
    Settings::SetValueText(kId, row.text, 0);
    ASSERT_EQ(row.text, Settings::GetValueText(kId));
    std::wstring read;
    Settings::ReadValueText(kId, read);
    EXPECT_EQ(row.text, read);
    EXPECT_EQ(row.asInt, Settings::GetInt(kId)) << row.text;
    const double real = Settings::GetDouble(kId);
    // NaN compares unequal to itself, so these rows need isnan instead of a comparison.
    if (std::isnan(row.asDouble)) {
      EXPECT_TRUE(std::isnan(real)) << row.text;
    } else {
      EXPECT_DOUBLE_EQ(row.asDouble, real) << row.text;
    }
    int orMax = 0;
    Settings::GetValueIntOrMax(kId, orMax);
    EXPECT_EQ(row.asIntOrMax, orMax) << row.text;
    // Starts as the opposite of the expected answer, so a reader that leaves its output untouched
    // fails the row.
    bool on = !row.asBool;
    Settings::GetValueBool(kId, on);
    EXPECT_EQ(row.asBool, on) << row.text;
    float single = 0;
    Settings::GetValueFloat(kId, single);
    EXPECT_EQ(std::isnan(row.asDouble), std::isnan(single)) << row.text;
  }
}

TEST(SettingTextConversions, StrictFormsRaiseAndGuidsTakeBracesOrNot) {
  EXPECT_EQ(-17, Settings::StringToIntOrThrow("-17"));
  EXPECT_THROW(Settings::StringToIntOrThrow("17 "), std::bad_cast);
  EXPECT_THROW(Settings::StringToDoubleOrThrow("1.5x"), std::bad_cast);
  for (const char* text : {"1.5x", "", "inf", "-Infinity"}) {
    try {
      Settings::StringToDoubleOrThrow(text);
      // Reached only when the conversion did not throw.
      ADD_FAILURE() << text;
    } catch (const boost::bad_lexical_cast& e) {
      // The message is fixed, unlike the longer text boost's own exception gives.
      EXPECT_STREQ("bad cast", e.what());
    }
  }
  try {
    Settings::StringToIntOrThrow("2147483648");
    ADD_FAILURE();
  } catch (const boost::bad_lexical_cast& e) {
    EXPECT_STREQ("bad cast", e.what());
  }
  EXPECT_DOUBLE_EQ(1.5, Settings::StringToDoubleOrThrow("1.5"));
  EXPECT_EQ(-1, Settings::WStringToInt(L"x"));
  const GUID braced = Settings::WStringToGuid(L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  EXPECT_EQ(braced, Settings::WStringToGuid(L"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"));
  // Two failed parses would also be equal, so this shows that the braced text really was parsed.
  EXPECT_NE(GUID{}, braced);
  // A text cut short gives the value-initialised GUID and does not throw.
  EXPECT_EQ(GUID{}, Settings::WStringToGuid(L"0A1B2C3D-4E5F"));
}

}  // namespace
}  // namespace CoreTest
