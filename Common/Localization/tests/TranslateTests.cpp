// The translation service: records, formatting, the provider holder and its language handlers.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "LanguageFileFixture.h"
#include "Localization/ContextTexts.h"
#include "Localization/FormatTranslated.h"
#include "Localization/GuilianiStringBuilder.h"
#include "Localization/LanguageFolder.h"
#include "Localization/Translate.h"

namespace Localization {
namespace {

using LocalizationTest::Entry;
using LocalizationTest::Group;

// Each test gets a fresh language folder with a German file, a provider of kind 1 and two counters
// driven by the language handlers.
class TranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed write ends the set-up here, and Google Test then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"Deutsch\"\n" +
                                           Group("Home", Entry("OK", "Gut", "Bestätigen")) +
                                           Group("L1 Offset External", Entry("L1 Offset External", "L1", "Erklärung")) +
                                           Group("Fmt", Entry("%1% of %2%", "%1% von %2%", "Zählung"))));
    GetProviderHolder().SetKind(1);
    // The handlers are in place before SetLanguage, so that call is counted too: a test body
    // starts with both counters at 1.
    GetProviderHolder().SetLanguageHandlers([this] { ++changing_; }, [this] { ++changed_; });
    GetStringResourceProvider()->SetLanguage(L"de-DE");
  }
  void TearDown() override {
    // The handlers capture this, so they must be gone before the fixture is destroyed, and before
    // the switch below, which would call them.
    GetProviderHolder().SetLanguageHandlers(nullptr, nullptr);
    GetProviderHolder().SetKind(0);
    // SetKind takes effect only when the provider is next asked for; this call makes the holder
    // give up the provider of kind 1 while the test's folder still exists.
    GetStringResourceProvider();
    GetProviderHolder().SetKind(1);
  }

  LocalizationTest::LanguageFolderFixture folder_;
  int changing_ = 0;
  int changed_ = 0;
};

TEST_F(TranslateTest, RecordsCarryTextHintContextAndSource) {
  const TranslatedText ok = Translate("OK", "Home");
  EXPECT_EQ(ok.Text, eC_String("Gut"));
  EXPECT_EQ(ok.Hint.ToWide(), L"Bestätigen");
  EXPECT_EQ(ok.Context, eC_String("Home"));
  EXPECT_EQ(ok.SourceText, eC_String("OK"));
  // An empty source yields empty texts, yet the record keeps the context it was asked in.
  const TranslatedText empty = Translate("", "Home");
  EXPECT_TRUE(empty.Text.IsEmpty() && empty.Hint.IsEmpty() && empty.SourceText.IsEmpty());
  EXPECT_EQ(empty.Context, eC_String("Home"));
  EXPECT_EQ(TranslateToWString(L"OK", L"Home"), L"Gut");
  Dll::ITString<wchar_t>* forSettings = TranslateForSettings(L"OK", L"Home");
  EXPECT_STREQ(forSettings->GetString(), L"Gut");
  // The caller owns the string that TranslateForSettings returns and has to release it.
  forSettings->Release();
}

// Made at compile time, as a screen file's texts are, so static registrations may use them.
constexpr ContextTexts kHomeTexts(L"Home");

// The file lists "OK" under "Home" only, so the same source becomes "Gut" through kHomeTexts and
// comes back unchanged through "Fmt".
TEST_F(TranslateTest, ContextTextsTranslateInTheirOwnContext) {
  const TranslatedText ok = kHomeTexts(L"OK");
  EXPECT_EQ(ok.Text, eC_String("Gut"));
  EXPECT_EQ(ok.Context, eC_String("Home"));
  EXPECT_EQ(ok.SourceText, eC_String("OK"));
  // Another context does not know the text: it stays as it is.
  EXPECT_EQ(ContextTexts(L"Fmt")(L"OK").Text, eC_String("OK"));
}

// "5 deg" has no entry in its context, so its hint starts empty. UseContextHint then takes the
// hint of the entry whose source is the context's own name, here "Erklärung".
TEST_F(TranslateTest, ContextHintAndRecordEdits) {
  TranslatedText caption = Translate("5 deg", "L1 Offset External");
  EXPECT_TRUE(caption.Hint.IsEmpty());
  EXPECT_EQ(caption.UseContextHint().Hint.ToWide(), L"Erklärung");
  // Assigning a plain string replaces the text and drops hint and context, but SourceText keeps "5
  // deg".
  caption = eC_String("new");
  EXPECT_EQ(caption.Text, eC_String("new"));
  EXPECT_TRUE(caption.Hint.IsEmpty() && caption.Context.IsEmpty());
  EXPECT_EQ(caption.SourceText, eC_String("5 deg"));
  caption.ClearText();
  EXPECT_TRUE(caption.Text.IsEmpty());
  // The literal is split before "e" because a hex escape takes in every hex digit that follows,
  // and "e" is one.
  EXPECT_EQ(TranslatedText("Gr\xc3\xbc\xc3\x9f" "e").Text.ToWide(), L"Grüße");
  // The byte 0xFF occurs in no valid UTF-8, and one such byte empties the whole text, not just its
  // own place.
  EXPECT_TRUE(TranslatedText("bad \xff").Text.IsEmpty());
}

// The lookup uses the format with its placeholders, "%1% of %2%", and the values go into the
// translated "%1% von %2%". Translating after filling would search for "3 of 5", which has no
// entry.
TEST_F(TranslateTest, FormatsAreTranslatedWholeThenFilled) {
  const TranslatedText format = Translate("%1% of %2%", "Fmt");
  GuilianiStringBuilder builder = GuilianiStringBuilder::FromTranslatedText(format);
  builder % std::wstring(L"3") % eC_String("5");
  const TranslatedText filled(builder);
  EXPECT_EQ(filled.Text, eC_String("3 von 5"));
  EXPECT_EQ(filled.Hint.ToWide(), L"Zählung");
  EXPECT_EQ(filled.Context, eC_String("Fmt"));
  // Hint and context survive the filling, but the source does not.
  EXPECT_TRUE(filled.SourceText.IsEmpty());
  builder.ClearHint();
  EXPECT_TRUE(builder.GetHint().IsEmpty());

  // The operator also works on the record itself and carries hint and context along as the builder
  // does.
  const TranslatedText chained(format % std::wstring(L"4") % eC_String("6"));
  EXPECT_EQ(chained.Text, eC_String("4 von 6"));
  EXPECT_EQ(chained.Hint.ToWide(), L"Zählung");
  EXPECT_EQ(chained.Context, eC_String("Fmt"));

  // The first value as a number or a text; the next ones through the builder.
  const TranslatedText counted(FormatTranslated(format, -12) % std::wstring(L"105"));
  EXPECT_EQ(counted.Text, eC_String("-12 von 105"));
  EXPECT_EQ(counted.Hint.ToWide(), L"Zählung");
  EXPECT_EQ(counted.Context, eC_String("Fmt"));
  EXPECT_EQ((FormatTranslated(format, eC_String("a")) % std::wstring(L"b")).Str(), L"a von b");
  // A number that is its format's only value takes the placeholder's own form; a per cent sign
  // of the text stays one.
  const struct {
    // Every format is filled once with a double and once with an int. "%1$.1f" cuts 12.345 to 12.3
    // but leaves the int 7 without decimals; "%1$02d" pads 3 to "03" but leaves 3.5 as it is.
    const char* format;
    double real;
    int whole;
    const char* realText;
    const char* wholeText;
  } numbers[] = {{"FPS: %1$.1f (100%%)", 12.345, 7, "FPS: 12.3 (100%)", "FPS: 7 (100%)"},
                 {"Seite %1$02d", 3.5, 3, "Seite 3.5", "Seite 03"},
                 {"%1%", -0.25, -12, "-0.25", "-12"}};
  for (const auto& number : numbers) {
    const TranslatedText source{eC_String(number.format)};
    EXPECT_EQ(FormatTranslated(source, number.real).Str(), eC_String(number.realText).ToWide()) << number.format;
    EXPECT_EQ(FormatTranslated(source, number.whole).Str(), eC_String(number.wholeText).ToWide()) << number.format;
  }
}

// Both counters stay at 1 after SetKind(0) and reach 2 with the next Translate, which swaps the
// provider and hands "de-DE" over to it.
TEST_F(TranslateTest, ASwitchToTheDummyProviderTakesOverTheLanguageAtTheNextTranslation) {
  EXPECT_EQ(changing_, 1);
  EXPECT_EQ(changed_, 1);
  GetProviderHolder().SetKind(0);
  EXPECT_EQ(changed_, 1);  // lazily: nothing until the next translation
  EXPECT_EQ(Translate("OK", "Home").Text, eC_String("OK"));
  EXPECT_EQ(changing_, 2);
  EXPECT_EQ(changed_, 2);
  EXPECT_STREQ(GetStringResourceProvider()->GetLanguage(), L"de-DE");
  EXPECT_EQ(GetStringResourceProvider()->GetProviderType(), 0);
  GetProviderHolder().SetKind(7);  // no such kind: the held provider stays
  EXPECT_EQ(GetStringResourceProvider()->GetProviderType(), 0);
}

// Before the settings name a provider the texts come back as asked for, as the registry's kind says.
TEST(ProcessWideHolder, StartsWithTheDummyProvider) {
  EXPECT_EQ(GetProviderHolder().GetKind(), 0);
  EXPECT_EQ(GetStringResourceProvider()->GetProviderType(), 0);
}

// The title counts as breaking only when it is the entire text: one trailing space makes it a
// single line again.
TEST(SingleLineText, OnlyTheOneTitleBreaks) {
  EXPECT_FALSE(IsSingleLineText(eC_String(L"\u901A\u8A0A")));
  EXPECT_TRUE(IsSingleLineText(eC_String(L"\u901A\u8A0A ")));
  EXPECT_TRUE(IsSingleLineText(eC_String("")));
  std::wstring target = L"old";
  EXPECT_EQ(CopyGuilianiStringToWString(eC_String("new"), target), L"new");
}

// Both sides are compared as sets, so order and duplicates do not matter. A catalogue that cannot
// be opened leaves items empty.
TEST(KnownLanguages, AreTheItemsOfTheLanguageSetting) {
  std::ifstream catalogue(CATALOGUE_TABLE);
  std::string line;
  std::set<std::wstring> items;
  // The tabs on both ends make the path match a whole column, not part of a longer path; the rest
  // of the line after it is the item.
  const std::string parent = "\tStng/Common/Language/Language\t";
  while (std::getline(catalogue, line)) {
    const auto at = line.find(parent);
    if (line.find("\titem\t") != std::string::npos && at != std::string::npos)
      items.insert(Util::Utf8ToWide(line.substr(at + parent.size())));
  }
  EXPECT_EQ(items, std::set<std::wstring>(KnownLanguages().begin(), KnownLanguages().end()));
}

}  // namespace
}  // namespace Localization
