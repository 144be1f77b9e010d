// The edges of what every stream detector inherits, as one table over the separator skips, the
// index rules, LoadOptions and Clone; and the options file that may replace a detector's table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Parsers/BwxParser.h"
#include "ReceiverData/Parsers/CParserData.h"
#include "ReceiverData/Parsers/ParserOptionsFile.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

constexpr int kLeading = CParserData::kLeadingChannel;
constexpr int kTrailing = CParserData::kTrailingChannel;
// With this limit a separator matches as often as it repeats in the input.
constexpr unsigned kAny = ParserDelimiter::kNoLimit;

// A detector that recognises nothing: only the base's behaviour is under test.
class ProbeDetector : public CParserData {
 public:
  // The name selects the section that LoadOptions reads from an options file, here [Probe].
  ProbeDetector() : CParserData("Probe") {}
  bool Detect(ParseBuffer*, ParsedMessageInfo*) override { return false; }
  IParserData* CreateInstance() override { return new TUnknown<ProbeDetector>(); }
  // Counts the calls instead of loading anything, so a test can tell whether LoadOptions fell back
  // to the defaults.
  void ResetOptions() override { ++defaultsLoaded; }
  int defaultsLoaded = 0;
};

// One row for AddDelimiter. The limit counts repeats after the first match, so limit n allows n +
// 1 matches.
struct Separator {
  const char* text;
  unsigned limit;
  int enabled;
};

TEST(ParserBaseEdges, SeparatorSkips) {
  // A result of 0 means the skip could not be decided because an open input ended inside a
  // separator; consumed is compared just for the other rows.
  struct Case {
    const char* what;
    int set;
    std::vector<Separator> separators;
    std::string input;
    bool closed;
    int result;
    int consumed;
  } cases[] = {
      {"an empty list leaves the cursor", kLeading, {}, "\r\nX", true, 1, 0},
      {"CR and LF without limit: four matches", kLeading, {{"\\r", kAny, 1}, {"\\n", kAny, 1}}, "\r\n\r\nX", true, 1, 4},
      {"limit 0 matches once", kLeading, {{"\\n", 0, 1}}, "\n\nX", true, 1, 1},
      {"limit 1 matches twice", kLeading, {{"\\n", 1, 1}}, "\n\n\nX", true, 1, 2},
      {"an empty separator never matches", kLeading, {{"", kAny, 1}, {"\\n", kAny, 1}}, "\nX", true, 1, 1},
      {"enabled 2 takes part", kLeading, {{"\\n", kAny, 2}}, "\n\nX", true, 1, 2},
      {"disabled does not", kLeading, {{"\\n", kAny, 0}}, "\nX", true, 1, 0},
      {"data ends mid-separator, closed input", kLeading, {{"ab", kAny, 1}}, "a", true, 1, 0},
      {"data ends mid-separator, open input", kLeading, {{"ab", kAny, 1}}, "a", false, 0, 0},
      {"a multi-byte separator", kLeading, {{"ab", kAny, 1}}, "ababX", true, 1, 4},
      {"trailing: a byte not yet here is no match", kTrailing, {{"\\r\\n", kAny, 1}}, "\r", false, 1, 0},
      {"trailing CR LF before the next message", kTrailing, {{"\\r", kAny, 1}, {"\\n", kAny, 1}}, "\r\nX", false, 1, 2},
  };
  // The rows with open input run into a short read; one millisecond and no retries keep that wait
  // brief.
  ParserSettings::SetReadWait(1);
  ParserSettings::SetRetries(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TUnknown<ProbeDetector> detector;
    // A new detector already holds CR and LF. Dropping them first leaves exactly the row's
    // separators in the list.
    detector.SetDelimiterCount(c.set, 0);
    for (const Separator& s : c.separators) detector.AddDelimiter(c.set, s.text, s.limit, s.enabled);
    boost::intrusive_ptr<ParseBuffer> buffer(new ParseBuffer());
    buffer->WriteBlock(c.input.data(), static_cast<int>(c.input.size()), 0, 0);
    // Decides the rows that end inside "ab": a closed input can bring no "b", so the "a" is
    // ordinary data and the result is 1, while an open one may still complete it and gives 0.
    buffer->SetClosed(c.closed);
    const int result = c.set == kLeading ? detector.SkipLeadingDelimiters(buffer.get())
                                         : detector.SkipTrailingDelimiters(buffer.get());
    EXPECT_EQ(result, c.result);
    if (c.result) {
      EXPECT_EQ(buffer->GetReadCount(), c.consumed);
    }
  }
  // The settings are static and shared by the whole test program, so they have to be put back for
  // the tests that follow.
  ParserSettings::RestoreDefaults();
}

// The writer adds the rest of a separator run and finishes the input just after the waiting peek
// gave up: the pass ends there with the input's finished state, the late bytes left unread.
TEST(ParserBaseEdges, AWaitingPeekThatGivesUpEndsThePass) {
  // In the third row "ab" is skipped, the peek for the next byte gives up, and then "abX" arrives.
  // The pass does not look again: 2 bytes stay consumed, and the result is true because the input
  // was closed in the meantime. The last row differs in the closing alone and gives false.
  struct Case {
    const char* what;
    std::string present;
    std::string late;
    bool closes;
    bool result;
    int consumed;
  } cases[] = {
      {"the first byte comes late", "", "\r\nX", true, true, 0},
      {"a separator's second byte comes late", "a", "bX", true, true, 0},
      {"a later separator comes late", "ab", "abX", true, true, 2},
      {"the input is not finished yet", "ab", "abX", false, false, 2},
  };
  ParserSettings::SetReadWait(1);
  ParserSettings::SetRetries(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TUnknown<ProbeDetector> detector;
    detector.SetDelimiterCount(kLeading, 0);
    detector.AddDelimiter(kLeading, "\\r", kAny, 1);
    detector.AddDelimiter(kLeading, "\\n", kAny, 1);
    detector.AddDelimiter(kLeading, "ab", kAny, 1);
    boost::intrusive_ptr<ParseBuffer> buffer(new ParseBuffer());
    buffer->WriteBlock(c.present.data(), static_cast<int>(c.present.size()), 0, 0);
    // The observer may be called for more than one peek; this flag lets the late bytes in once,
    // and afterwards proves that a peek did give up.
    bool stepped = false;
    buffer->SetPeekGaveUpObserver([&] {
      if (stepped) return;
      stepped = true;
      buffer->Write(c.late.data(), static_cast<int>(c.late.size()));
      buffer->SetClosed(c.closes);
    });
    EXPECT_EQ(detector.SkipLeadingDelimiters(buffer.get()), c.result);
    // The lambda refers to locals of this loop pass, so it is detached before they go out of
    // scope.
    buffer->SetPeekGaveUpObserver(nullptr);
    EXPECT_TRUE(stepped);
    EXPECT_EQ(buffer->GetReadCount(), c.consumed);
  }
  ParserSettings::RestoreDefaults();
}

TEST(ParserBaseEdges, IndexesOutOfRangeChangeNothing) {
  TUnknown<ProbeDetector> detector;
  for (int set : {kLeading, kTrailing}) {
    const int count = detector.GetDelimiterCount(set);
    // The nearest invalid index on either side: -1 and, with the two constructed separators, 2.
    for (int index : {-1, count}) {
      detector.SetDelimiterEnabled(set, index, 0);
      detector.SetDelimiterText(set, index, "x");
      detector.SetDelimiterLimit(set, index, 3);
      EXPECT_FALSE(detector.IsDelimiterEnabled(set, index));
      EXPECT_EQ(detector.GetDelimiterText(set, index), nullptr);
      EXPECT_EQ(detector.GetDelimiterLimit(set, index), 0);
    }
    // The setters above tried to disable, rename and limit; the valid entries must still be CR and
    // an enabled LF.
    EXPECT_EQ(detector.GetDelimiterCount(set), count);
    EXPECT_STREQ(detector.GetDelimiterText(set, 0), "\\r");
    EXPECT_TRUE(detector.IsDelimiterEnabled(set, 1));
  }
  // Grows the list from two to three, so index 2 is the entry that was added.
  detector.SetDelimiterCount(kLeading, 3);
  EXPECT_STREQ(detector.GetDelimiterText(kLeading, 2), "");  // an added empty separator
}

// Raw separators keep their bytes as given: a backslash is a byte, not an escape.
TEST(ParserBaseEdges, RawSeparatorsAreCopiedOutAsTheyWereGiven) {
  TUnknown<ProbeDetector> detector;
  const int count = detector.GetDelimiterCount(kLeading);
  const std::uint8_t raw[] = {'\\', 'n', 0x00, 0xFF};
  // Limit 2 and disabled, so that both values can be told from those of an ordinary unlimited,
  // enabled separator when they are read back.
  detector.AddDelimiterBytes(kLeading, raw, 4, 2, false);
  // A null pointer with a length of 3 and a valid pointer with a length of 0 both append an empty
  // separator; neither call is dropped, so the count still rises by three.
  detector.AddDelimiterBytes(kLeading, nullptr, 3, kAny, true);
  detector.AddDelimiterBytes(kLeading, raw, 0, kAny, true);
  ASSERT_EQ(count + 3, detector.GetDelimiterCount(kLeading));
  EXPECT_FALSE(detector.IsDelimiterEnabled(kLeading, count));
  EXPECT_EQ(2, detector.GetDelimiterLimit(kLeading, count));
  // Filled beforehand to show that the copy replaces the old contents and does not append to them.
  std::vector<std::uint8_t> out{1, 2, 3};
  ASSERT_TRUE(detector.CopyDelimiterBytes(kLeading, count, out));
  EXPECT_EQ((std::vector<std::uint8_t>{'\\', 'n', 0x00, 0xFF}), out);
  for (int empty : {count + 1, count + 2}) {
    ASSERT_TRUE(detector.CopyDelimiterBytes(kLeading, empty, out));
    EXPECT_TRUE(out.empty());
    EXPECT_STREQ("", detector.GetDelimiterText(kLeading, empty));
  }
  out = {7};
  // After three additions the last valid index is count + 2, so count + 3 is the first one past
  // the end.
  EXPECT_FALSE(detector.CopyDelimiterBytes(kLeading, count + 3, out));
  EXPECT_TRUE(out.empty()) << "emptied before the index is checked";
  EXPECT_FALSE(detector.CopyDelimiterBytes(kTrailing, -1, out));
}

// A detector that says when it goes.
class MortalDetector : public ProbeDetector {
 public:
  // Keeps a reference, so the flag has to outlive the detector.
  explicit MortalDetector(bool& destroyed) : destroyed_(destroyed) {}
  ~MortalDetector() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

// Only the Release that brings the count to 0 destroys: one too many, on a detector nobody
// referenced yet, leaves it alive for the reference its creator takes next.
TEST(ParserBaseEdges, TheReleaseThatReachesZeroDestroys) {
  bool destroyed = false;
  // Held by a plain pointer because the test moves the count by hand: 0, -1, 0, 1, 2, 1, 0. The
  // AddRef that returns 0 destroys nothing; the final Release does, and the pointer must not be
  // used after it.
  auto* detector = new TUnknown<MortalDetector>(destroyed);
  EXPECT_EQ(detector->Release(), -1);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(detector->AddRef(), 0);
  EXPECT_EQ(detector->AddRef(), 1);
  EXPECT_EQ(detector->AddRef(), 2);
  EXPECT_EQ(detector->Release(), 1);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(detector->Release(), 0);
  EXPECT_TRUE(destroyed);
}

TEST(ParserBaseEdges, ConfigureWithoutASourceAndCloning) {
  TUnknown<ProbeDetector> detector;
  // The detector is on the stack, where a Release that reached 0 would destroy it wrongly; this
  // reference keeps the count above that.
  detector.AddRef();
  detector.LoadOptions(nullptr);
  EXPECT_EQ(detector.defaultsLoaded, 1);
  // The maximum length comes first, then the fixed length; the clone is asked for the 20 below.
  detector.GetIdTable()["ID"] = {100, 20};
  detector.SetUseDefaultMaxLength(1);
  detector.AddDelimiter(kTrailing, "#", 4, 1);
  ParserDataPtr clone(detector.Clone());
  // AddRef returns the new count, so 2 means one holder before the call. The Release after it
  // brings the count back to the pointer's own reference.
  EXPECT_EQ(clone->AddRef(), 2);  // the clone started at 0; the pointer took the first
  clone->Release();
  // The downcast holds because CreateInstance, overridden above, makes a ProbeDetector.
  auto* copy = static_cast<ProbeDetector*>(clone.get());
  EXPECT_STREQ(copy->GetName(), "Probe");
  EXPECT_EQ(copy->GetIdTable().at("ID").fixedLength, 20);
  EXPECT_TRUE(copy->UsesDefaultMaxLength());
  // Index 2 follows the constructed CR and LF, which the clone carries too.
  EXPECT_EQ(copy->GetDelimiterLimit(kTrailing, 2), 4);
  // The original's counter stands at 1. The clone's 0 shows that cloning copies the configuration
  // without loading defaults again.
  EXPECT_EQ(copy->defaultsLoaded, 0);
}

// Gives each test a temporary directory of its own, removed with all its files afterwards.
class ParserOptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "parser-options-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own writable
    // buffer, and root_ is taken from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string Write(const std::string& text) {
    const std::string path = root_ + "/options" + std::to_string(++files_) + ".ini";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the path is handed out.
    std::ofstream(path) << text;
    return path;
  }
  std::string root_;
  int files_ = 0;
};

TEST_F(ParserOptionsFileTest, ASectionReplacesItsDetectorsTable) {
  ParserOptionsFile options(Write("; lengths\n[Probe]\nAB=100\nCD=200,20\nEF=lots\n[Other]\nXY=5\n"));
  ASSERT_TRUE(options.IsLoaded());
  EXPECT_TRUE(options.HasSection("Probe"));
  EXPECT_FALSE(options.HasSection("CycleSlip"));
  TUnknown<ProbeDetector> detector;
  // An entry the file does not mention, to tell replacing the table from merging into it.
  detector.GetIdTable()["OLD"] = {10, -1};
  detector.LoadOptions(&options);
  const IdTable& table = detector.GetIdTable();
  ASSERT_EQ(table.size(), 2u);  // the old entry gone, the one that is no number skipped
  EXPECT_EQ(table.at("AB").maxLength, 100);
  // -1 stands for no fixed length; "AB=100" gives a maximum alone.
  EXPECT_EQ(table.at("AB").fixedLength, -1);
  EXPECT_EQ(table.at("CD").fixedLength, 20);

  // Receiver frames name their check; a word that is none skips the entry.
  ParserOptionsFile frames(Write("[BWX]\nRE=4096\nPG=40,40,sum8\nSC=200,-1,crc16\nXX=5,-1,md5\n"));
  // FirstItem and NextItem walk the section selected here, so this has to come first.
  ASSERT_TRUE(frames.SelectSection("BWX"));
  std::vector<ParserOptionItem> entries;
  for (const ParserOptionItem* item = frames.FirstItem(); item != nullptr; item = frames.NextItem())
    entries.push_back(*item);
  // Four lines give three entries: the XX line names md5, which is no known check.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].fields.empty());
  ASSERT_EQ(entries[1].fields.size(), 1u);
  EXPECT_EQ(entries[1].fields[0].name, "cs");
  EXPECT_EQ(entries[1].fields[0].typeCode, BwxParser::kChecksum8Type);
  EXPECT_EQ(entries[1].fixedLength, 40);
  EXPECT_EQ(entries[2].fields[0].typeCode, BwxParser::kCrc16Type);
  // A failed selection also drops the earlier one: BWX was selected until here, yet FirstItem now
  // returns null.
  EXPECT_FALSE(frames.SelectSection("NMEA"));
  EXPECT_EQ(frames.FirstItem(), nullptr) << "no section selected, no items";

  // A section without a usable item still replaces the table: with nothing.
  ParserOptionsFile emptied(Write("[Probe]\nAB=lots\n"));
  TUnknown<ProbeDetector> cleared;
  cleared.GetIdTable()["OLD"] = {10, -1};
  cleared.LoadOptions(&emptied);
  EXPECT_TRUE(cleared.GetIdTable().empty());

  // A file that does not exist, a key given twice in one section, and a section header without its
  // closing bracket each make the whole source unusable.
  for (const std::string& path : {root_ + "/missing.ini", Write("[Probe]\nAB=1\nAB=2\n"), Write("[Probe\n")}) {
    ParserOptionsFile unusable(path);
    EXPECT_FALSE(unusable.IsLoaded()) << path;
    detector.LoadOptions(&unusable);
    // Still AB and CD from the first load in this test.
    EXPECT_EQ(detector.GetIdTable().size(), 2u) << "an unusable source changes nothing";
  }
}

}  // namespace
