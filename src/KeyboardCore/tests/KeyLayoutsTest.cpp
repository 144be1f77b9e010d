/*
 * Checks the key layouts from the table text up to the key sets that the selection hands out.
 * Small helpers reduce a key set to ids, widths, switches or a full text dump, so that two sets
 * can be compared although their keys are separate objects. The selection remembers the last
 * layout id between calls, so in the tests that ask to keep the current layout the order of the
 * calls matters. The last tests cover keys made from an id alone and the ownership of keys by
 * their set.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "KeyboardCore/Keys/CKP4KeySet.h"
#include "KeyboardCore/layouts/KeyLayoutTable.h"
#include "KeyboardCore/layouts/KeySetBuilders.h"
#include "Utils/Text/TextConversion.h"

using namespace KP4Keyboard;

namespace {

// Uses at(), so a missing row ends the test with an exception instead of reading past the rows.
std::vector<std::wstring> Ids(const KeySetPtr& set, std::size_t row) {
  std::vector<std::wstring> ids;
  for (const auto& key : set->rows.at(row)) ids.push_back(key->keyId);
  return ids;
}

float RowWidth(const KeySetPtr& set, std::size_t row) {
  float width = 0;
  // The gaps before and after a key take up room in the row as well, so they count towards its
  // width.
  for (const auto& key : set->rows.at(row)) width += key->width + key->spaceBefore + key->spaceAfter;
  return width;
}

// The reference points into a key of the set, so the set must outlive it. An id that is not there
// throws with its name, which says more in a failing test than a null pointer would.
const CKP4KeySwitch& SwitchOf(const KeySetPtr& set, const wchar_t* id) {
  const CKP4SimpleKeyDescription* key = set->Find(id);
  if (!key) throw std::runtime_error("no key " + Util::WideToUtf8(id));
  return key->keySwitch;
}

// The language page is recognised by its key "Deutsch".
bool IsPage(const KeySetPtr& set) { return set->Find(L"Deutsch") != nullptr; }

// Starts from a null pointer, so the builder has to create the set itself.
KeySetPtr Built(KeySetBuilder build) {
  KeySetPtr set;
  build(set);
  return set;
}

// Every field of every key, row by row, so that two key sets compare as a whole.
std::wstring Dump(const KeySetPtr& set) {
  std::wostringstream out;
  for (const auto& row : set->rows) {
    for (const auto& key : row) {
      // The colour components are converted to int so that they print as numbers even where their
      // type is a character type.
      out << key->kind << L' ' << key->keyId << L' ' << key->width << L'x' << key->height << L' ' << key->spaceBefore
          << L'/' << key->spaceAfter << L' ' << int(key->colour[0]) << L',' << int(key->colour[1]) << L','
          << int(key->colour[2]) << L',' << int(key->colour[3]) << L' ' << key->keySwitch.targetLayout << L':'
          << key->keySwitch.counterpartKeyId << L':' << key->keySwitch.language;
      // The kind tells which class the key has, so it must be tested before the cast. A label or
      // image number is written only for the kind that has one.
      if (key->kind == kLabelKey) out << L" label " << static_cast<const CKP4LabelKeyDescription&>(*key).label;
      if (key->kind == kImageKey) out << L" image " << static_cast<const CKP4ImageKeyDescription&>(*key).imageId;
      out << L"; ";
    }
    // The end of a row is marked, so a key that moved to the neighbouring row changes the dump.
    out << L"|\n";
  }
  return out.str();
}

}  // namespace

TEST(KeyLayoutsTest, EveryLayoutOfTheTableHasFourRowsOfKnownKeys) {
  const LayoutTable& table = GetLayoutTable();
  // That is 7 + 1 + 1 + 5 * 4 = 29.
  EXPECT_EQ(table.size(), 29u);  // 2 to 8, the language page, the calculator, 9 to 13 in four languages
  for (const auto& [id, entry] : table) {
    const KeySetPtr set = BuildFromTable(id.first, id.second);
    // Stops here on null, because the lines below go through the pointer.
    ASSERT_TRUE(set) << id.first << "/" << id.second;
    EXPECT_EQ(set->rows.size(), 4u) << id.first << "/" << id.second;
    for (const auto& row : set->rows)
      for (const auto& key : row) {
        if (key->kind == kImageKey) {
          // An image key whose id has no automatic image gets number 0, so this finds a table
          // entry that should have named its image.
          EXPECT_GT(static_cast<const CKP4ImageKeyDescription&>(*key).imageId, 0);
        }
        EXPECT_LE(key->keySwitch.targetLayout, 14);
      }
  }
}

TEST(KeyLayoutsTest, TheTableRefusesWhatItCannotRead) {
  // In turn: a key row before any layout line, an unknown attribute, a quote that is not closed, a
  // row number outside 0 to 3, and the same layout twice.
  for (const wchar_t* bad : {L"0\t\"a\"", L"layout 2 0\n0\t\"a\" (wide 2)", L"layout 2 0\n0\t\"a", L"layout 2 0\n5\t\"a\"",
                             L"layout 2 0\nlayout 2 0"})
    EXPECT_THROW(ParseLayoutTable(bad), std::runtime_error) << Util::WideToUtf8(bad);
  // One key with many attributes: an escaped quote as its id, and a label whose comma lies inside
  // quotes and so does not end the attribute. The four colour numbers, also parted by commas, stay
  // together.
  const LayoutTable table = ParseLayoutTable(
      L"layout 3 0\n0\t\"\\\"\" (label \"a, b\", colour 1,2,3,4, width 0.5, switch to 4 selecting \"q\", language 2)");
  const KeyEntry& key = table.at({3, 0}).rows[0].at(0);
  EXPECT_EQ(key.keyId, L"\"");
  EXPECT_EQ(key.label, L"a, b");
  EXPECT_EQ(key.colour, (KeyColour{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(key.width, 0.5f);
  EXPECT_EQ(key.keySwitch, (CKP4KeySwitch{4, L"q", 2}));
}

TEST(KeyLayoutsTest, SelectionByIdAndLanguage) {
  // An unknown id gives an empty key set and not a null pointer, so callers can use the result
  // without a test.
  EXPECT_EQ(CreateKeySetFor(99, 0, L"en-US")->rows.size(), 0u);
  EXPECT_EQ(CreateKeySetFor(kLayoutKeepCurrent, 0, L"en-US")->rows.size(), 0u);
  // Only the remembered id matters here, so the returned set is dropped. Keeping the current
  // layout must then build the capitals again, recognised by a shift key that leads to lower case.
  CreateKeySetFor(kLayoutLatinCapitals, 0, L"en-US");
  const KeySetPtr again = CreateKeySetFor(kLayoutKeepCurrent, 0, L"en-US");
  EXPECT_EQ(SwitchOf(again, L"shift").targetLayout, kLayoutLatinLower);
  // The request to keep the current layout is not remembered itself; the id it stood for is.
  EXPECT_EQ(GetLastLayoutId(), kLayoutLatinCapitals);

  EXPECT_TRUE(CreateKeySetFor(kLayoutNationalLower, 0, L"de-DE")->Find(L"\u00fc"));
  // The locale comes before the language asked for: with de-DE the German letters appear even
  // though Russian was requested. With en-US, which has no national layout, the requested language
  // decides, and without one the language page is shown.
  EXPECT_TRUE(CreateKeySetFor(kLayoutNationalLower, kRussian, L"de-DE")->Find(L"\u00fc"));
  EXPECT_TRUE(CreateKeySetFor(kLayoutNationalLower, kGerman, L"en-US")->Find(L"\u00fc"));
  EXPECT_TRUE(IsPage(CreateKeySetFor(kLayoutNationalLower, 0, L"en-US")));
  // Language 7 has no national layouts, so it is treated like no language at all.
  EXPECT_TRUE(IsPage(CreateKeySetFor(kLayoutNationalSymbols, 7, L"")));

  // The language page asks for the national id built last, in the language of the key.
  CreateKeySetFor(kLayoutNationalOneShot, 0, L"en-US");
  // Copied and not held by reference, since the set made by Built is destroyed at the end of this
  // statement.
  const CKP4KeySwitch czech = SwitchOf(Built(&CreateLanguagePageKeySet), L"\u010cesky");
  EXPECT_EQ(czech, (CKP4KeySwitch{kLayoutKeepCurrent, L"changeLanguage", kCzech}));
  EXPECT_TRUE(CreateKeySetFor(czech.targetLayout, czech.language, L"en-US")->Find(L"\u00da"));
}

// The selection builds every layout through the builder of its name, and each builder puts a new
// key set into the pointer it is given, whatever that held before.
TEST(KeyLayoutsTest, EachLayoutHasItsNamedBuilder) {
  struct Case {
    KeySetBuilder build;
    int layoutId;
    int language;
  };
  const Case cases[] = {
      {&CreateDigitPadKeySet, kLayoutDigits, 0},
      {&CreateSignedDigitPadKeySet, kLayoutSignedDigits, 0},
      {&CreateLowerCaseKeySet, kLayoutLatinLower, 0},
      {&CreateOneShotCapitalsKeySet, kLayoutLatinOneShot, 0},
      {&CreateCapitalsKeySet, kLayoutLatinCapitals, 0},
      {&CreateNumbersAndSymbolsKeySet, kLayoutSymbols, 0},
      {&CreateMoreSymbolsKeySet, kLayoutMoreSymbols, 0},
      {&CreateGermanLowerCaseKeySet, kLayoutNationalLower, kGerman},
      {&CreateGermanOneShotCapitalsKeySet, kLayoutNationalOneShot, kGerman},
      {&CreateGermanCapitalsKeySet, kLayoutNationalCapitals, kGerman},
      {&CreateGermanNumbersAndSymbolsKeySet, kLayoutNationalSymbols, kGerman},
      {&CreateGermanMoreSymbolsKeySet, kLayoutNationalMoreSymbols, kGerman},
      {&CreatePolishLowerCaseKeySet, kLayoutNationalLower, kPolish},
      {&CreatePolishOneShotCapitalsKeySet, kLayoutNationalOneShot, kPolish},
      {&CreatePolishCapitalsKeySet, kLayoutNationalCapitals, kPolish},
      {&CreatePolishNumbersAndSymbolsKeySet, kLayoutNationalSymbols, kPolish},
      {&CreatePolishMoreSymbolsKeySet, kLayoutNationalMoreSymbols, kPolish},
      {&CreateRussianLowerCaseKeySet, kLayoutNationalLower, kRussian},
      {&CreateRussianMoreSymbolsKeySet, kLayoutNationalMoreSymbols, kRussian},
      {&CreateCzechCapitalsKeySet, kLayoutNationalCapitals, kCzech},
      {&CreateCzechNumbersAndSymbolsKeySet, kLayoutNationalSymbols, kCzech},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layoutId) + "/" + std::to_string(c.language));
    EXPECT_EQ(KeySetBuilderOf(c.layoutId, c.language), c.build);
    // The pointer starts out with a digit pad, so the test shows that a builder replaces what it
    // is given.
    KeySetPtr set = Built(&CreateDigitPadKeySet);
    // Keeps the old set alive. Were it freed, the new one could be placed at the same address and
    // the comparison below would fail without cause.
    const KeySetPtr before = set;
    const KeySetPtr returned = c.build(set);
    EXPECT_NE(set, before);
    EXPECT_EQ(returned, set);
    // The named builder and the selection must agree in content, not just in the function found.
    EXPECT_EQ(Dump(set), Dump(CreateKeySetFor(c.layoutId, c.language, L"")));
  }
  // No builder where the selection shows the language page or the empty layout.
  EXPECT_EQ(KeySetBuilderOf(kLayoutNationalLower, kNoLanguage), nullptr);
  EXPECT_EQ(KeySetBuilderOf(kLayoutEmpty, kNoLanguage), nullptr);
  // This id lies outside 9 to 13, so its language is ignored and the lookup finds nothing; the
  // selection has to replace it with the remembered id first.
  EXPECT_EQ(KeySetBuilderOf(kLayoutKeepCurrent, kGerman), nullptr);
  EXPECT_EQ(Dump(Built(&CreateLanguagePageKeySet)), Dump(CreateKeySetFor(kLayoutNationalCapitals, 0, L"en-US")));
}

// The top rows are the first two rows of the symbol pages, which every language's pages share;
// rows 2 and 3 are left to the page.
TEST(KeyLayoutsTest, SymbolPageTopRowsAreSharedByEveryLanguage) {
  for (const auto& [top, page] : {std::make_pair(&CreateNumbersAndSymbolsTopRows, kLayoutSymbols),
                                  std::make_pair(&CreateMoreSymbolsTopRows, kLayoutMoreSymbols)}) {
    SCOPED_TRACE(page);
    const KeySetPtr rows = Built(top);
    // Must hold before rows 2 and 3 are indexed below.
    ASSERT_EQ(rows->rows.size(), 4u);
    EXPECT_TRUE(rows->rows[2].empty());
    EXPECT_TRUE(rows->rows[3].empty());
    for (int language : {kNoLanguage, kRussian, kGerman, kPolish, kCzech}) {
      // A national symbol page has the id of the common page plus 5: 7 becomes 12 and 8 becomes
      // 13. With no language the value is 0 and the common page itself is taken.
      const KeySetPtr full = CreateKeySetFor(language ? page + 5 : page, language, L"");
      for (std::size_t row = 0; row < 2; ++row) EXPECT_EQ(Ids(rows, row), Ids(full, row)) << language;
      // The lower rows differ between languages in content but not in size: 9 keys and 7 keys.
      EXPECT_EQ(full->rows[2].size(), 9u) << language;
      EXPECT_EQ(full->rows[3].size(), 7u) << language;
    }
  }
  EXPECT_EQ(Ids(Built(&CreateMoreSymbolsTopRows), 1),
            (std::vector<std::wstring>{L"_", L"\\", L"|", L"~", L"<", L">", L"\u20ac", L"\u00a3", L"\u00a5", L"\u2022"}));
}

TEST(KeyLayoutsTest, DigitPadsAndLatinLetters) {
  const KeySetPtr digits = CreateKeySetFor(kLayoutDigits, 0, L"");
  EXPECT_EQ(Ids(digits, 0), (std::vector<std::wstring>{L"7", L"8", L"9"}));
  ASSERT_EQ(digits->rows[3].size(), 7u);
  // The gaps after keys 0 and 5 split the row of seven into groups of one, five and one.
  EXPECT_FLOAT_EQ(digits->rows[3][0]->spaceAfter, 1.5f);
  EXPECT_FLOAT_EQ(digits->rows[3][5]->spaceAfter, 1.5f);
  EXPECT_EQ(digits->rows[3][0]->colour, kBlackKey);
  EXPECT_EQ(digits->rows[3][2]->kind, kImageKey);

  const KeySetPtr oneShot = CreateKeySetFor(kLayoutLatinOneShot, 0, L"");
  // Typing a capital ends the one-shot state: Q leads to lower case with q selected there.
  EXPECT_EQ(SwitchOf(oneShot, L"Q"), (CKP4KeySwitch{kLayoutLatinLower, L"q", 0}));
  // Clear and the full stop have target 0, which is not the id of a table layout, so unlike Q they
  // do not lead back to lower case.
  EXPECT_EQ(SwitchOf(oneShot, L"clear").targetLayout, 0);
  EXPECT_EQ(SwitchOf(oneShot, L".").targetLayout, 0);
  const KeySetPtr lower = CreateKeySetFor(kLayoutLatinLower, 0, L"");
  // In lower case the full stop leads to the one-shot capitals, so the next letter starts a
  // sentence with a capital, while the full stop stays selected.
  EXPECT_EQ(SwitchOf(lower, L"."), (CKP4KeySwitch{kLayoutLatinOneShot, L".", 0}));
  // The number has to come from the table, because the id "shift" alone gives image 0.
  EXPECT_EQ(static_cast<const CKP4ImageKeyDescription*>(lower->Find(L"shift"))->imageId, 409);
  EXPECT_EQ(static_cast<const CKP4LabelKeyDescription*>(lower->Find(L"switchToNumpad"))->label, L"123");
}

TEST(KeyLayoutsTest, RowWidthsAddUp) {
  const KeySetPtr czech = CreateKeySetFor(kLayoutNationalLower, kCzech, L"");
  EXPECT_EQ(czech->rows[0].size(), 14u);
  EXPECT_EQ(czech->rows[3].size(), 9u);
  // The widths of the 14 keys add up to slightly more than 10, so the exact sum is expected here;
  // the tolerance of 0.0001 covers float rounding but not that difference of 0.005.
  EXPECT_NEAR(RowWidth(czech, 0), 10.005f, 1e-4);
  EXPECT_NEAR(RowWidth(czech, 2), 10.0f, 1e-4);
  for (int page : {kLayoutSymbols, kLayoutMoreSymbols})
    for (std::size_t row = 0; row < 4; ++row) EXPECT_NEAR(RowWidth(CreateKeySetFor(page, 0, L""), row), 10.0f, 1e-4);
  const KeySetPtr calculator = Built(&CreateCalculatorKeySet);
  // The calculator's rows are half a unit narrower than the 10 of the symbol pages, but equal
  // among themselves.
  for (std::size_t row = 0; row < 4; ++row) EXPECT_NEAR(RowWidth(calculator, row), 9.5f, 1e-4) << row;
}

TEST(KeyLayoutsTest, NationalSymbolPagesStayInTheirLanguage) {
  for (int language : {kRussian, kGerman, kPolish, kCzech}) {
    SCOPED_TRACE(language);
    const KeySetPtr symbols = CreateKeySetFor(kLayoutNationalSymbols, language, L"");
    EXPECT_EQ(Ids(symbols, 0), Ids(CreateKeySetFor(kLayoutSymbols, 0, L""), 0));
    // The switch carries the language along, so going from page 12 to 13, or back to the letters
    // in 9, stays in the same national set.
    EXPECT_EQ(SwitchOf(symbols, L"switchToSymbols"), (CKP4KeySwitch{13, L"switchToNumpad", language}));
    EXPECT_EQ(SwitchOf(symbols, L"switchToLetters"), (CKP4KeySwitch{9, L"switchToNumpad", language}));
    // Changing the language leaves the national set for the common page of the same kind, 12 to 7
    // and 13 to 8, with language 0.
    EXPECT_EQ(SwitchOf(symbols, L"changeLanguage"), (CKP4KeySwitch{7, L"changeLanguage", 0}));
    const KeySetPtr more = CreateKeySetFor(kLayoutNationalMoreSymbols, language, L"");
    EXPECT_EQ(SwitchOf(more, L"switchToNumpad"), (CKP4KeySwitch{12, L"switchToSymbols", language}));
    EXPECT_EQ(SwitchOf(more, L"changeLanguage"), (CKP4KeySwitch{8, L"changeLanguage", 0}));
    const std::wstring letters =
        static_cast<const CKP4LabelKeyDescription*>(more->Find(L"switchToLetters"))->label;
    // The key back to the letters shows the first three letters of the alphabet it leads to,
    // Cyrillic for Russian and Latin for the others.
    EXPECT_EQ(letters, language == kRussian ? L"\u0410\u0411\u0412" : L"ABC");
  }
}

// The letters beyond ASCII of each national letter set, compared by Unicode name with the list
// Python's unicodedata made (tests/fixtures/make_national_letters.py).
TEST(KeyLayoutsTest, NationalLettersAreTheLettersTheirNamesSay) {
  std::ifstream in(KEYBOARD_FIXTURES "/NationalLetters.tsv");
  // Without the file there would be nothing to compare, so the test stops here.
  ASSERT_TRUE(in);
  std::map<std::pair<int, int>, std::map<wchar_t, std::string>> wanted;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string language, layout, name, code;
    // The columns are parted by tabs, in the order language, layout, name and code, with the code
    // in hexadecimal.
    std::getline(fields, language, '\t');
    std::getline(fields, layout, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, code, '\t');
    // The key is turned round to layout first, the order in which the selection takes its
    // arguments.
    wanted[{std::stoi(layout), std::stoi(language)}][wchar_t(std::stoul(code, nullptr, 16))] = name;
  }
  // Three letter layouts in four languages make 12. A shortened list fails here instead of passing
  // with fewer comparisons.
  ASSERT_EQ(wanted.size(), 12u);
  for (const auto& [layout, letters] : wanted) {
    const KeySetPtr set = CreateKeySetFor(layout.first, layout.second, L"");
    // Collects the ids of one character beyond ASCII. Named keys such as "shift" are longer and
    // drop out, and the euro sign, 0x20ac, is passed over because it is not a letter.
    std::set<wchar_t> found;
    for (const auto& row : set->rows)
      for (const auto& key : row)
        if (key->keyId.size() == 1 && key->keyId[0] > 0x7f && key->keyId[0] != 0x20ac) found.insert(key->keyId[0]);
    // Compared in both directions: first the letters of the list that the layout lacks, then the
    // letters of the layout that the list does not have.
    for (const auto& [letter, name] : letters)
      EXPECT_TRUE(found.count(letter)) << "layout " << layout.first << " language " << layout.second << ": " << name;
    for (wchar_t letter : found)
      EXPECT_TRUE(letters.count(letter)) << "layout " << layout.first << " language " << layout.second
                                         << ": unexpected U+" << std::hex << int(letter);
  }
}

namespace {

// A key that counts how often it is destroyed.
struct CountedKey : CKP4SimpleKeyDescription {
  // The key holds a reference to the test's counter, so the counter must outlive the key.
  explicit CountedKey(int& destroyed) : CKP4SimpleKeyDescription(L"k", {255, 255, 255, 255}, 1, 1, 0, 0), destroyed(destroyed) {}
  // Runs through the virtual destructor of the base, since the key set deletes its keys by base
  // pointer.
  ~CountedKey() override { ++destroyed; }
  int& destroyed;
};

}  // namespace

// The key set owns the descriptions its rows point at: the last pointer to it destroys each once.
// A key made from its id alone takes the label or the image that id stands for.
TEST(KeyLayoutsTest, KeysMadeFromTheirIdTakeTheAutomaticLabelOrImage) {
  const CKP4LabelKeyDescription clear(L"clear", kBlackKey, 0.8f);
  EXPECT_EQ(clear.kind, kLabelKey);
  // An id with an automatic label shows that label, "Clr" for "clear"; another id, such as "q"
  // below, is its own label.
  EXPECT_EQ(clear.label, L"Clr");
  EXPECT_EQ(clear.keyId, L"clear");
  EXPECT_FLOAT_EQ(clear.width, 0.8f);
  EXPECT_EQ(CKP4LabelKeyDescription(L"q", kWhiteKey).label, L"q");
  const CKP4ImageKeyDescription left(L"left", kBlackKey);
  EXPECT_EQ(left.kind, kImageKey);
  EXPECT_EQ(left.imageId, 401);
  // The selected image is the same as the normal one when the key is made from its id.
  EXPECT_EQ(left.selectedImageId, 401);
  // The id "shift" has no automatic image, and 0 says so.
  EXPECT_EQ(CKP4ImageKeyDescription(L"shift", kBlackKey).imageId, 0);
}

TEST(KeyLayoutsTest, TheLastPointerToAKeySetDestroysItsKeysOnce) {
  // Declared before the key sets, so it is destroyed after them and the keys' destructors can
  // still count, even if a check fails.
  int destroyed = 0;
  KeySetPtr set;
  ResetKeySet(set);
  set->rows.resize(2);
  // The rows hold plain pointers, and the set takes ownership of what is put into them, so the
  // test must not delete these keys.
  set->rows[0].push_back(new CountedKey(destroyed));
  set->rows[0].push_back(new CountedKey(destroyed));
  set->rows[1].push_back(new CountedKey(destroyed));
  KeySetPtr copy = set;
  // Gives up one of two pointers to the same set, so no key is destroyed yet and the copy still
  // reaches all three.
  set.reset();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(copy->KeyCount(), 3u);
  copy.reset();
  EXPECT_EQ(destroyed, 3);
}
