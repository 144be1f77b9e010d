// The string resource providers over real language files.

#include <gtest/gtest.h>

#include <memory>

#include "LanguageFile.pb.h"
#include "LanguageFileFixture.h"
#include "Localization/DummyStringResourceProvider.h"
#include "Localization/ProtoBufStringResourceProvider.h"

namespace Localization {
namespace {

using LocalizationTest::Entry;
using LocalizationTest::Group;

// Owns copies of both strings, because an item's pointers die with the item.
struct Looked {
  std::wstring text;
  std::wstring hint;
};

Looked Lookup(IStringResourceProvider& provider, const std::wstring& text, const std::wstring& context) {
  IStdTextResourceItem* item = provider.GetTextResource(text.c_str(), context.c_str());
  Looked result{item->GetText(), item->GetHint()};
  // Released only after both strings are copied into result.
  item->Release();
  return result;
}

// Counts the language events of one provider. The counter's own address is the subscription key
// and Attach has no counterpart that unsubscribes, so the counter must stay in place and outlive
// the last language change of that provider.
struct EventCounter {
  int changing = 0;
  int changed = 0;
  std::wstring languageSeenWhileChanging;
  // The handlers are captureless lambdas that receive only self, so the provider to question has
  // to be kept here.
  IStringResourceProvider* provider = nullptr;

  void Attach(IStringResourceProvider& p) {
    provider = &p;
    p.LanguageChanging().Subscribe(
        [](void* self) {
          auto* counter = static_cast<EventCounter*>(self);
          ++counter->changing;
          counter->languageSeenWhileChanging = counter->provider->GetLanguage();
        },
        EventHandling::KeyOf(this));
    p.LanguageChanged().Subscribe([](void* self) { ++static_cast<EventCounter*>(self)->changed; },
                                  EventHandling::KeyOf(this));
  }
};

// folder_ is declared first, so the language folder is set before provider_ exists and removed
// after it is gone. The tests use provider_ directly, not the process-wide holder.
class LanguageFileProvider : public ::testing::Test {
 protected:
  LocalizationTest::LanguageFolderFixture folder_;
  ProtoBufStringResourceProvider provider_;
};

TEST_F(LanguageFileProvider, LooksUpOnlyInTheFirstGroupOfTheContextAndTakesItsFirstEntry) {
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"Deutsch\"\n" +
                                         Group("Home", Entry("OK", "Gut", "Hinweis") + Entry("OK", "Zweiter")) +
                                         Group("No name group", Entry("OK", "Allgemein") + Entry("Back", "Zurück")) +
                                         Group("Home", Entry("Back", "Nie gesucht"))));
  provider_.SetLanguage(L"de-DE");
  struct Case {
    const wchar_t* text;
    const wchar_t* context;
    const wchar_t* expected;
    const wchar_t* hint;
  };
  // "OK" in "Home" gives "Gut", the first of two entries. "Back" in "Home" comes back as itself:
  // the first "Home" group lacks it, and neither the second "Home" nor "No name group" is tried.
  // "ok" shows that keys are case-sensitive.
  for (const Case& c : {Case{L"OK", L"Home", L"Gut", L"Hinweis"}, Case{L"OK", L"No name group", L"Allgemein", L""},
                        Case{L"OK", L"Elsewhere", L"OK", L""}, Case{L"Back", L"Home", L"Back", L""},
                        Case{L"Back", L"No name group", L"Zurück", L""}, Case{L"ok", L"Home", L"ok", L""}}) {
    const Looked looked = Lookup(provider_, c.text, c.context);
    EXPECT_EQ(looked.text, c.expected) << c.text << " in " << c.context;
    EXPECT_EQ(looked.hint, c.hint) << c.text << " in " << c.context;
  }
}

TEST_F(LanguageFileProvider, LineBreaksAreLookedUpEscapedAndHandedOutReal) {
  // Two rounds of unescaping apply: the compiler turns four backslashes into two, and protoc turns
  // those into one. The file thus holds a backslash followed by n, while the lookups below pass a
  // real line break.
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"x\"\n" +
                                         Group("G", Entry("Two\\\\nlines", "Zwei\\\\nZeilen", "A\\\\nB") +
                                                        Entry("Untranslated", "", "Only a hint"))));
  provider_.SetLanguage(L"de-DE");
  EXPECT_EQ(Lookup(provider_, L"Two\nlines", L"G").text, L"Zwei\nZeilen");
  EXPECT_EQ(Lookup(provider_, L"Two\nlines", L"G").hint, L"A\nB");
  // The key is not in the file, yet its escaped break still comes back as a real one.
  EXPECT_EQ(Lookup(provider_, L"Not\\nthere", L"G").text, L"Not\nthere");
  // An empty translation shows the source text but keeps the entry's hint.
  const Looked untranslated = Lookup(provider_, L"Untranslated", L"G");
  EXPECT_EQ(untranslated.text, L"Untranslated");
  EXPECT_EQ(untranslated.hint, L"Only a hint");
}

TEST_F(LanguageFileProvider, TheSameLanguageTwiceReadsOnceAndRaisesEachEventOnce) {
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"x\"\n" + Group("G", Entry("A", "Eins"))));
  EventCounter counter;
  counter.Attach(provider_);
  provider_.SetLanguage(L"de-DE");
  // The file is rewritten between the two calls, so the old "Eins" at the end proves that it was
  // not read again.
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"x\"\n" + Group("G", Entry("A", "Neu"))));
  provider_.SetLanguage(L"de-DE");
  EXPECT_EQ(counter.changing, 1);
  EXPECT_EQ(counter.changed, 1);
  // While the changing event runs, GetLanguage still gives the former name, here the empty one.
  EXPECT_EQ(counter.languageSeenWhileChanging, L"");
  EXPECT_EQ(Lookup(provider_, L"A", L"G").text, L"Eins");
}

TEST_F(LanguageFileProvider, AMissingFileAfterASwitchKeepsTheTextsReadBefore) {
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"x\"\n" + Group("G", Entry("A", "Eins"))));
  provider_.SetLanguage(L"de-DE");
  // "pl-PL" is a known language without a file in this folder: the name changes, but the German
  // texts remain.
  provider_.SetLanguage(L"pl-PL");
  EXPECT_STREQ(provider_.GetLanguage(), L"pl-PL");
  EXPECT_EQ(Lookup(provider_, L"A", L"G").text, L"Eins");
}

TEST_F(LanguageFileProvider, ATruncatedFileKeepsWhatWasRead) {
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"x\"\n" + Group("G", Entry("A", "Eins")) +
                                         Group("H", Entry("B", "Zwei"))));
  const auto size = std::filesystem::file_size(folder_.Path("de-DE"));
  // The cut falls into "H", the last group. Parsing then fails, the unfinished group is dropped
  // and "B" comes back as itself, while "G" was complete and stays.
  std::filesystem::resize_file(folder_.Path("de-DE"), size - 3);
  provider_.SetLanguage(L"de-DE");
  EXPECT_EQ(Lookup(provider_, L"A", L"G").text, L"Eins");
  EXPECT_EQ(Lookup(provider_, L"B", L"H").text, L"B");
}

TEST_F(LanguageFileProvider, OnlyTheLanguagesOfTheSettingOpenAFile) {
  ASSERT_TRUE(folder_.Write("de-DE", "LanguageName: \"x\"\n" + Group("G", Entry("A", "Eins"))));
  std::filesystem::create_directories(folder_.Folder() / "sub");
  std::filesystem::copy_file(folder_.Path("de-DE"), folder_.Folder() / "sub" / "x.lng");
  std::filesystem::copy_file(folder_.Path("de-DE"), folder_.Folder() / "Klingon.lng");
  EventCounter counter;
  counter.Attach(provider_);
  // "sub/x" and "Klingon" do have readable files, so getting "A" instead of "Eins" shows that the
  // list of known names refuses them, not a missing file. No known language is set first, as its
  // texts would stay loaded and answer the lookup.
  for (const wchar_t* name : {L"sub/x", L"../" L"de-DE", L"Klingon", L"DE-de"}) {
    provider_.SetLanguage(name);
    EXPECT_EQ(Lookup(provider_, L"A", L"G").text, L"A") << name;
  }
  EXPECT_EQ(counter.changed, 4);  // the name still changes: only the file is refused
}

TEST_F(LanguageFileProvider, TextsThatAreNotValidUnicodeGiveTheSourceText) {
  PbLanguageRoot root;
  root.set_languagename("x");
  PbResourceGroup* group = root.add_resourcegroups();
  group->set_name("G");
  PbResourceString* entry = group->add_resourcestrings();
  entry->set_referencetext("A");
  // The bytes 0xFF and 0xFE never occur in valid UTF-8. The space after the second escape matters:
  // a "b" directly behind it would be read as another hex digit.
  entry->set_translatedtext("bad \xff\xfe bytes");
  entry->set_translatedhint("");
  std::string bytes;
  ASSERT_TRUE(root.SerializePartialToString(&bytes));
  // Written from the message class instead of the fixture's protoc step, so the raw bytes reach
  // the file directly.
  std::ofstream(folder_.Path("de-DE"), std::ios::binary) << bytes;
  provider_.SetLanguage(L"de-DE");
  EXPECT_EQ(Lookup(provider_, L"A", L"G").text, L"A");
  // Here the key itself fails to convert: a surrogate has no UTF-8 form, so the source text
  // returns before any group is searched.
  const std::wstring loneSurrogate = std::wstring(L"x") + static_cast<wchar_t>(0xD800);
  EXPECT_EQ(Lookup(provider_, loneSurrogate, L"G").text, loneSurrogate);
}

TEST(DummyProvider, GivesEveryTextBackWithoutAHint) {
  DummyStringResourceProvider provider;
  EXPECT_EQ(provider.GetProviderType(), 0);
  const Looked looked = Lookup(provider, L"Take shot", L"Camera Zoom Control");
  EXPECT_EQ(looked.text, L"Take shot");
  EXPECT_EQ(looked.hint, L"");
  // The dummy's FindTextResource returns the key unchanged, so the escaped break is turned into a
  // real one in GetTextResource, for this provider as well.
  EXPECT_EQ(Lookup(provider, L"a\\nb", L"").text, L"a\nb");
  EventCounter counter;
  counter.Attach(provider);
  // Although this provider loads nothing, a new language name still raises the event, and
  // repeating the name does not.
  provider.SetLanguage(L"de-DE");
  provider.SetLanguage(L"de-DE");
  EXPECT_EQ(counter.changed, 1);
}

TEST(LanguageEvents, TheVirtualRaiseIsNotImplemented) {
  DummyStringResourceProvider provider;
  EXPECT_THROW(provider.LanguageChanged().RaisePending(0, 0), std::logic_error);
}

}  // namespace
}  // namespace Localization
