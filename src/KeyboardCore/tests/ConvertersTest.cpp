/*
 * Checks the path a value takes from its stored text into the fragments of an edit buffer and
 * back. Most tests wrap one converter, its target string and a buffer in a small fixture, fill the
 * buffer under a format, and then look at the fragments or apply them and read the string again.
 * Filling has to come before applying, because applying joins the fragments that the fill laid
 * out. The last test swaps the string target for a setting and watches its reference count.
 */
#include <gtest/gtest.h>

#include "KeyboardCore/Converters/CKP4NameAndAbbreviationConverter.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/Converters/KeyboardTextStyle.h"
#include "KeyboardCore/Converters/TextNumbers.h"
#include "KeyboardCore/Converters/ValueFragments.h"
#include "KeyboardCore/tests/KeyboardTestBuffers.h"

using namespace KP4Keyboard;
using KeyboardTest::Texts;

namespace {

// Ties one converter to a string and a buffer. The string is shared with the converter's source,
// so a test can read through value what Apply has stored.
template <template <class> class Converter>
struct Over {
  explicit Over(const std::wstring& stored, const std::wstring& label = L"", const std::wstring& suffix = L"") {
    value = std::make_shared<std::wstring>(stored);
    converter.GetSource().SetTarget(value);
    converter.SetLabelAndSuffix(label, suffix);
  }
  // The value fragments' texts (prefix and suffix left out).
  std::vector<std::wstring> Fill(const std::wstring& format) {
    // The converter takes the format from the buffer, so it must be set before the fill.
    buffer.format = format;
    converter.Fill(buffer);
    std::vector<std::wstring> texts = Texts(buffer);
    // The first and last fragments are the frame and are present even when label and suffix are
    // empty, so cutting one off at either end stays within the vector.
    return std::vector<std::wstring>(texts.begin() + 1, texts.end() - 1);
  }
  std::shared_ptr<std::wstring> value;
  CKP4TextConverter<Converter, CKP4PointerSource> converter;
  CKP4TextBuffer buffer;
};

using Strings = std::vector<std::wstring>;

}  // namespace

TEST(ConvertersTest, TheLabelAndSuffixFrameTheValue) {
  Over<CKP4IntConverter> height(L"12", L"Height", L"m");
  height.Fill(L"VER01:+########0");
  // The second fill must replace the first one's fragments: the count stays at prefix, sign,
  // digits and suffix, which is 4.
  height.Fill(L"VER01:+########0");
  ASSERT_EQ(height.buffer.Count(), 4u);
  EXPECT_EQ(height.buffer.At(0).text, L"Height: ");
  // "Height" has 6 characters and the added colon and space make 8.
  EXPECT_EQ(height.buffer.At(0).maxLength, 8);
  EXPECT_EQ(height.buffer.At(3).text, L"m");
  EXPECT_FALSE(height.buffer.At(3).flowing);
  EXPECT_EQ(height.buffer.At(3).column, 19);
  // Editing starts in the sign fragment, the first one after the prefix.
  EXPECT_EQ(height.buffer.current, 1);
  EXPECT_EQ(height.buffer.cursor, 0);

  // Without a label the colon and space are left out too, so the prefix is empty with length 0.
  Over<CKP4StringConverter> plain(L"x");
  plain.Fill(L"");
  EXPECT_EQ(plain.buffer.At(0).text, L"");
  EXPECT_EQ(plain.buffer.At(0).maxLength, 0);
}

TEST(ConvertersTest, NumbersShowAsTheirFormatSays) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* format;
    Strings fragments;
  };
  // The placeholders limit the digits: "########0" has 9 places, so the ten digits of 1234567890
  // do not fit and the field shows 0, as it does for text that is no number. Zeros in the format
  // pad, so 42 under "0000" becomes 0042. Without a plus in the format there is no sign fragment,
  // and -5 shows as 5.
  const Case integers[] = {
      {L"-5", L"VER01:+########0", {L"-", L"5"}},
      {L"abc", L"VER01:+########0", {L"+", L"0"}},
      {L"-5", L"VER01:########0", {L"5"}},
      {L"1234567890", L"VER01:+########0", {L"+", L"0"}},
      {L"42", L"VER01:+0000", {L"+", L"0042"}},
      {L"12345", L"VER01:000", {L"0"}},
  };
  for (const Case& c : integers) {
    SCOPED_TRACE(c.stored);
    // The temporary fixture lives to the end of the statement, and Fill returns copies of the
    // texts, so nothing dangles.
    EXPECT_EQ(Over<CKP4IntConverter>(c.stored).Fill(c.format), c.fragments);
  }
  // The whole part follows the same limit: 123.4 has three digits for the two places of "#0.0" and
  // shows as 0.0. Decimals are cut to the places given, 3.14159 to 3.1, and optional places stay
  // away when not needed, so 12.5 under "0.0##" keeps one. An empty format still gives a sign.
  const Case reals[] = {
      {L"12.5", L"VER01:+########0.0##", {L"+", L"12", L".", L"5"}},
      {L"3.14159", L"VER01:#0.0", {L"3", L".", L"1"}},
      {L"123.4", L"VER01:#0.0", {L"0", L".", L"0"}},
      {L"123.4", L"VER01:00.0", {L"0", L".", L"0"}},
      {L"x", L"", {L"+", L"0", L".", L"0"}},
  };
  for (const Case& c : reals) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(Over<CKP4FloatConverter>(c.stored).Fill(c.format), c.fragments);
  }
}

TEST(ConvertersTest, NumberFieldsKeepSignsAndDigitsApart) {
  Over<CKP4IntConverter> value(L"-5");
  value.Fill(L"VER01:+########0");
  // Fragment 1 is the sign and fragment 2 the digits; each disables the keys that belong in the
  // other.
  EXPECT_EQ(value.buffer.At(1).disabledKeys, DigitKeyIds());
  EXPECT_EQ(value.buffer.At(1).fill, L'+');
  EXPECT_EQ(value.buffer.At(2).disabledKeys, SignKeyIds());
  EXPECT_EQ(value.buffer.At(2).fill, L'0');
  // Eight optional places and one required place make 9.
  EXPECT_EQ(value.buffer.At(2).maxLength, 9);
}

TEST(ConvertersTest, ApplyStoresTheJoinedValue) {
  Over<CKP4IntConverter> integer(L"0");
  integer.Fill(L"VER01:+########0");
  // Stands in for typing: the buffer is changed directly. Apply stores the number, so the plus
  // sign and the leading zeros are not in the stored text.
  integer.buffer.At(2).text = L"0042";
  integer.converter.Apply(integer.buffer);
  EXPECT_EQ(*integer.value, L"42");

  Over<CKP4IntConverter> unsignedValue(L"-5");
  // This format has no sign fragment, so what is applied is the 5 on show and not the -5 stored
  // before.
  unsignedValue.Fill(L"VER01:########0");
  unsignedValue.converter.Apply(unsignedValue.buffer);
  EXPECT_EQ(*unsignedValue.value, L"5");

  Over<CKP4FloatConverter> real(L"-12.5");
  real.Fill(L"");
  real.converter.Apply(real.buffer);
  EXPECT_EQ(*real.value, L"-12.5");
}

TEST(ConvertersTest, AnglesShowDegreesMinutesAndSeconds) {
  Over<CKP4DegreeConverter> angle(L"45.5");
  // Half a degree is 30 minutes, so 45.5 becomes 45 degrees, 30 minutes and 0.0 seconds. The units
  // are fragments of their own, which makes nine in all.
  EXPECT_EQ(angle.Fill(L""), (Strings{L"+", L"45", L"\u00b0 ", L"30", L"' ", L"0", L".", L"0", L"\" "}));
  Over<CKP4DegreeConverter> negative(L"-12.25");
  EXPECT_EQ(negative.Fill(L""), (Strings{L"-", L"12", L"\u00b0 ", L"15", L"' ", L"0", L".", L"0", L"\" "}));
  negative.converter.Apply(negative.buffer);
  // The sign covers the whole angle: -(12 + 15/60) is -12.25, whereas a sign on the degrees alone
  // would give -11.75. Compared as a number, so the stored text may have more decimals.
  EXPECT_DOUBLE_EQ(std::stod(*negative.value), -12.25);

  for (const auto& [format, digits] : {std::pair<const wchar_t*, int>{L"VER03:maxAbsValue=90", 2},
                                       {L"VER03:maxAbsValue=360", 3}, {L"", 3}}) {
    Over<CKP4DegreeConverter> limited(L"1");
    limited.Fill(format);
    // The degrees field is as wide as the limit's digits, 2 for 90 and 3 for 360, and 3 without a
    // limit. Index 2 follows the prefix and the sign.
    EXPECT_EQ(limited.buffer.At(2).maxLength, digits) << format;
  }
}

// The angle is read from the nine fragments the fill made; a buffer without them is no angle and
// is refused loudly rather than applied as an empty text.
TEST(ConvertersTest, AnAngleIsReadFromTheFillsFragmentsOnly) {
  CKP4TextBuffer filled;
  ASSERT_TRUE(FillDegrees(filled, L"-12.25"));
  // Called directly, the fill adds no prefix or suffix, so the nine fragments start at index 0.
  ASSERT_EQ(filled.Count(), 9u);
  EXPECT_DOUBLE_EQ(std::stod(ApplyDegrees(filled)), -12.25);
  CKP4TextBuffer shortened = filled;
  shortened.Resize(3);
  EXPECT_THROW(ApplyDegrees(shortened), std::out_of_range);
}

TEST(ConvertersTest, IpAddressesNeedFourOctets) {
  EXPECT_EQ(Over<CKP4IPConverter>(L"192.168.1.10").Fill(L""),
            (Strings{L"192", L".", L"168", L".", L"1", L".", L"10"}));
  // Too few octets, letters and empty text all give four octets of 000, while the label still
  // stands in front.
  for (const wchar_t* bad : {L"10.0.0", L"a.b", L""}) {
    Over<CKP4IPConverter> ip(bad, L"IP");
    EXPECT_EQ(ip.Fill(L""), (Strings{L"000", L".", L"000", L".", L"000", L".", L"000"})) << bad;
    EXPECT_EQ(ip.buffer.At(0).text, L"IP: ");
  }
}

TEST(ConvertersTest, TextFieldsHaveRoomToGrow) {
  struct Case {
    std::size_t length;
    int stringMax, multilineMax;
  };
  // The limit is the larger of the text's length and a minimum of 25 or 300: 10 characters get 25,
  // 40 get 40, and 500 exceed both minimums. A stored text is therefore never longer than its
  // field.
  for (const Case& c : {Case{10, 25, 300}, Case{40, 40, 300}, Case{500, 500, 500}}) {
    Over<CKP4StringConverter> text(std::wstring(c.length, L'a'));
    text.Fill(L"");
    EXPECT_EQ(text.buffer.At(1).maxLength, c.stringMax);
    EXPECT_EQ(text.buffer.At(1).minLength, 0);
    Over<CKP4MultilineConverter> lines(std::wstring(c.length, L'a'));
    lines.Fill(L"");
    EXPECT_EQ(lines.buffer.At(1).maxLength, c.multilineMax);
    EXPECT_EQ(lines.buffer.columnWidth, 15);
  }
}

TEST(ConvertersTest, FillFromTextJudgesATextWithoutWritingIt) {
  Over<CKP4IntConverter> integer(L"7");
  // The result says whether the text is a value for this converter. Only the buffer is filled, so
  // the target still holds 7 after one accepted and two refused texts.
  EXPECT_TRUE(integer.converter.FillFromText(integer.buffer, L"-12"));
  EXPECT_EQ(integer.buffer.At(2).text, L"12");
  EXPECT_FALSE(integer.converter.FillFromText(integer.buffer, L"abc"));
  EXPECT_FALSE(integer.converter.FillFromText(integer.buffer, L"12345678901"));
  EXPECT_EQ(*integer.value, L"7");
}

TEST(ConvertersTest, NameAndAbbreviation) {
  CKP4NameAndAbbreviationConverter converter;
  auto name = std::make_shared<std::wstring>(L"Survey");
  auto abbreviation = std::make_shared<std::wstring>();
  converter.SetTargets(name, abbreviation);
  CKP4TextBuffer buffer;
  converter.Fill(buffer);
  ASSERT_EQ(buffer.Count(), 4u);
  EXPECT_FALSE(buffer.At(2).flowing);
  EXPECT_EQ(buffer.At(2).column, 32);
  converter.Apply(buffer);
  // The abbreviation was empty, so applying makes one from the first three letters of the name.
  EXPECT_EQ(*abbreviation, L"Sur");
  // The first dollar sign parts name from abbreviation and later ones are dropped, so reading the
  // value back gives "Map$MX" and not the text that was set.
  converter.SetValueText(L"Map$M$X");
  EXPECT_EQ(*name, L"Map");
  EXPECT_EQ(*abbreviation, L"MX");
  EXPECT_EQ(converter.GetValueText(), L"Map$MX");
}

TEST(ConvertersTest, TextToIntTakesOnlyWholeDecimalNumbers) {
  EXPECT_EQ(TextToInt(L"+0042"), 42);
  EXPECT_EQ(TextToInt(L"-7"), -7);
  // Refused are empty text, trailing characters, a number beyond the range of int and a leading
  // space, which std::stoi would skip.
  for (const wchar_t* bad : {L"", L"1.5", L"12a", L"99999999999", L" 1"}) EXPECT_EQ(TextToInt(bad), kNoNumber) << bad;
}

TEST(ConvertersTest, TheIdleConverterDoesNothing) {
  CKP4IdleConverter idle;
  CKP4TextBuffer buffer;
  idle.Fill(buffer);
  idle.SetValueText(L"x");
  EXPECT_EQ(buffer.Count(), 0u);
  EXPECT_EQ(idle.GetValueText(), L"");
}

namespace {

// A setting that counts the references taken on it.
class CountedSetting final : public Settings::ISettingObject {
 public:
  // The counter is only counted and never deletes the object, so a test can keep the setting on
  // the stack and read the balance at any time.
  void AddRef() override { ++references; }
  void Release() override { --references; }
  const Settings::TObjectId<std::string>& GetId() const override { return id_; }
  int GetFlags() const override { return 0; }
  const std::wstring& GetDefault() const override { return value; }
  std::wstring GetValue() override { return value; }
  void SetValue(const wchar_t* text, int) override { value = text; }
  void SetEnabled(bool) override {}
  bool IsEnabled() override { return true; }
  void SetPersistent(bool) override {}
  bool IsPersistent() override { return false; }
  void ReloadValue() override {}
  int GetValueType() const override { return 4; }
  int GetUnitKind() const override { return 0; }

  int references = 0;
  std::wstring value = L"North";

 private:
  const Settings::TObjectId<std::string> id_{};
};

}  // namespace

// The settings model keeps its objects; the source only points at the one it edits.
TEST(ConvertersTest, ASettingsSourceTakesNoReferenceOnItsSetting) {
  CountedSetting setting;
  {
    // The inner scope ends the converter's life before the last check, so a release in its
    // destructor without a matching reference would show as -1.
    CKP4TextConverter<CKP4StringConverter, CKP4SettingsSource> converter;
    converter.GetSource().SetSetting(Settings::SettingObjectPtr(&setting));
    // The pointer passed in was a temporary and is gone by now, so a count above 0 would be a
    // reference the source kept.
    EXPECT_EQ(setting.references, 0);
    EXPECT_EQ(converter.GetValueText(), L"North");
    converter.SetValueText(L"South");
    EXPECT_EQ(setting.value, L"South");
    EXPECT_EQ(setting.references, 0);
  }
  EXPECT_EQ(setting.references, 0);
}
