/*
 * Checks how an INI document is read, edited, copied and saved, by comparing the exact bytes on
 * disk and the values read back. The fixture writes and reads raw bytes under temporary roots,
 * while the class under test reaches the same files through its own path form. The expected files
 * share one canonical layout: sections and keys in code-unit order, one key=value per line and a
 * blank line after each section. Several tests rely on this layout to show that saving and loading
 * again changes nothing.
 */
#include "Utils/Ini/IniFile.h"

#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

using Util::IniFile;

class IniFileTest : public TestSupport::TempRootsTest {
 protected:
  // Loads the bytes and gives back the bytes Save writes for them.
  std::string Reformat(const std::string& text) {
    Write("in.ini", text);
    IniFile ini;
    EXPECT_TRUE(ini.Load(Path("in.ini")));
    EXPECT_TRUE(ini.Save(Path("out.ini")));
    return Read("out.ini");
  }
  // Counts regular files directly in the folder, so a leftover temporary file shows up as one too
  // many, while a directory that bears the settings file's name does not count. The folder must
  // exist, or the iterator throws.
  std::size_t FilesIn(const std::string& relative) const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Host(relative)))
      count += entry.is_regular_file();
    return count;
  }
};

TEST_F(IniFileTest, LoadThenSaveGivesTheCanonicalBytes) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const std::string longValue(5000, 'x');
  // Keys met before any header go into the section with the empty name, saved as []. In a=b=c the
  // first equals sign splits, giving key a and value b=c, and the empty key of =e sorts before it.
  // A repeated [A] drops what the first one held, so x=1 is gone and only z=3 remains. A line such
  // as ;c=1 is an ordinary entry with the key ;c, whereas lines without an equals sign vanish.
  const Case cases[] = {
      {"repeated header empties", "[A]\nx=1\n[B]\ny=2\n[A]\nz=3\n", "[A]\nz=3\n\n[B]\ny=2\n\n"},
      {"blanks belong to key and value", "[S]\nk = v\n", "[S]\nk = v\n\n"},
      {"indented header is ignored", " [S]\n", ""},
      {"first equals splits", "a=b=c\n=e\nf=\n", "[]\n=e\na=b=c\nf=\n\n"},
      {"last bracket closes", "[a]x]\nk=1\n[b] ;note\nk=2\n", "[a]x]\nk=1\n\n[b]\nk=2\n\n"},
      // Saved as a key line, the entry would read as a header again: it is skipped on reading.
      {"header with equals is only a header", "[a=b]\n", "[a=b]\n\n"},
      {"comments only count with equals", ";c=1\n#x\n;y\n", "[]\n;c=1\n\n"},
      // A leading byte-order mark is part of the first line, which then reads as no header.
      {"a byte-order mark hides the header", "\xEF\xBB\xBF[A]\nk=v\n", "[]\nk=v\n\n"},
      {"a byte-order mark stays in a key", "[A]\n\xEF\xBB\xBFk=v\n", "[A]\n\xEF\xBB\xBFk=v\n\n"},
      {"last line without line feed", "[A]\nk=v", "[A]\nk=v\n\n"},
      {"carriage returns dropped", "[A]\r\nk=v\r\n\r\n", "[A]\nk=v\n\n"},
      {"long lines stay whole", "[A]\nk=" + longValue + "\n", "[A]\nk=" + longValue + "\n\n"},
      {"code-unit order", "[b]\n[B]\n[a]\n[]\n", "[]\n\n[B]\n\n[a]\n\n[b]\n\n"},
      {"utf-8 text", "[\xC3\x84]\n\xE2\x82\xAC=\xF0\x9F\x98\x80\n",
       "[\xC3\x84]\n\xE2\x82\xAC=\xF0\x9F\x98\x80\n\n"},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Reformat(c.in), c.out) << c.name;
}

// Whatever Load accepts, Save writes so that the next Load gives the same entries: entries that
// would not read back as written are skipped on reading.
TEST_F(IniFileTest, LoadAndSaveRoundTripAwkwardEntries) {
  struct Case {
    const char* name;
    std::string in;
    std::vector<std::pair<std::wstring, std::wstring>> entries;  // of section "S"
  };
  // The texts with an embedded NUL are built with an explicit length, since a plain literal would
  // end at the NUL. The line [Common]= reads as a header, so the = after it belongs to Common and
  // S stays empty; [k=v has no closing bracket and is therefore a normal entry. In v\r\r\n a
  // carriage return remains in the value after the line end is taken off, which makes the entry
  // one to skip.
  const Case cases[] = {
      {"carriage return left over", "[S]\nk=v\r\r\nj=w\n", {{L"j", L"w"}}},
      {"carriage return inside", "[S]\nk=a\rb\n", {}},
      {"NUL in the value", std::string("[S]\nk=a\0b\nj=w\n", 15), {{L"j", L"w"}}},
      {"NUL in the key", std::string("[S]\na\0b=1\n", 11), {}},
      {"key that reads as a header", "[S]\n[Common]=\n=\n", {}},
      {"bracket without header", "[S]\n[k=v\n", {{L"[k", L"v"}}},
      {"empty key and value", "[S]\n=\n", {{L"", L""}}},
      {"key line not UTF-8", "[S]\n\xff=1\nj=w\n", {{L"j", L"w"}}},
      // The entries of a section whose name cannot be saved are skipped with it.
      {"section name not UTF-8", "[S]\nj=w\n[\xff]\nk=1\n", {{L"j", L"w"}}},
      {"section name with NUL", std::string("[S]\nj=w\n[a\0b]\nk=1\n", 18), {{L"j", L"w"}}},
      {"blanks and equals", "[S]\n k = a=b \n", {{L" k ", L" a=b "}}},
  };
  for (const Case& c : cases) {
    Write("in.ini", c.in);
    IniFile first;
    ASSERT_TRUE(first.Load(Path("in.ini"))) << c.name;
    std::vector<std::pair<std::wstring, std::wstring>> read;
    std::vector<std::wstring> keys;
    first.GetKeys(L"S", keys);
    for (const std::wstring& key : keys) read.emplace_back(key, first.GetValue(L"S", key, L"?"));
    EXPECT_EQ(read, c.entries) << c.name;

    ASSERT_TRUE(first.Save(Path("out.ini"))) << c.name;
    IniFile second;
    ASSERT_TRUE(second.Load(Path("out.ini"))) << c.name;
    std::vector<std::wstring> secondKeys;
    second.GetKeys(L"S", secondKeys);
    EXPECT_EQ(secondKeys, keys) << c.name;
    // The two fallbacks differ on purpose: a key missing from both documents would give ? and !
    // and so could not pass as equal.
    for (const std::wstring& key : keys)
      EXPECT_EQ(second.GetValue(L"S", key, L"?"), first.GetValue(L"S", key, L"!"));
    // Saved once more, the bytes stay the same.
    ASSERT_TRUE(second.Save(Path("again.ini")));
    EXPECT_EQ(Read("again.ini"), Read("out.ini")) << c.name;
  }
  // A NUL is refused on the way in as well.
  IniFile ini;
  EXPECT_FALSE(ini.SetValue(L"S", L"k", std::wstring(L"a\0b", 3)));
}

TEST_F(IniFileTest, ValuesAndSectionsAsTheSettingsDatabaseUsesThem) {
  IniFile ini;
  EXPECT_EQ(ini.GetValue(L"Common", L"k", L"_(*#*)_"), L"_(*#*)_");
  EXPECT_TRUE(ini.SetValue(L"Common", L"k", L"1"));
  EXPECT_TRUE(ini.SetValue(L"Common", L"k", L"2"));
  // Keys are case-sensitive, so K is a second entry beside k. Its empty value counts as present:
  // reading it gives the empty text and not the fallback.
  EXPECT_TRUE(ini.SetValue(L"Common", L"K", L""));
  EXPECT_EQ(ini.GetValue(L"Common", L"k", L"d"), L"2");
  EXPECT_EQ(ini.GetValue(L"Common", L"K", L"d"), L"");
  EXPECT_EQ(ini.GetValue(L"Missing", L"k", L"d"), L"d");
  ini.SetValue(L"Emptied", L"x", L"1");
  ini.ClearSection(L"Emptied");
  // Clearing a section that does not exist must not create it: the saved text below has [Emptied]
  // but no [NotThere].
  ini.ClearSection(L"NotThere");
  ASSERT_TRUE(ini.Save(Path("s.ini")));
  EXPECT_EQ(Read("s.ini"), "[Common]\nK=\nk=2\n\n[Emptied]\n\n");

  ini.Clear();
  ASSERT_TRUE(ini.Save(Path("s.ini")));
  EXPECT_EQ(Read("s.ini"), "");
  EXPECT_TRUE(ini.Load(Path("s.ini")));
  // GetKeys appends to the vector and does not clear it, so the earlier element survives. A caller
  // that reuses a vector has to clear it first, as the copy test does.
  std::vector<std::wstring> keys{L"before"};
  ini.GetKeys(L"Common", keys);
  EXPECT_EQ(keys, std::vector<std::wstring>{L"before"});
}

TEST_F(IniFileTest, FailedLoadLeavesTheDocumentEmpty) {
  IniFile ini;
  ini.SetValue(L"A", L"k", L"v");
  // A failed Load does not bring back the earlier content. A caller that still needs the old
  // values has to load into a second object.
  EXPECT_FALSE(ini.Load(Path("missing.ini")));
  EXPECT_EQ(ini.GetValue(L"A", L"k", L"d"), L"d");
}

TEST_F(IniFileTest, TextsThatWouldInjectLinesAreRefused) {
  IniFile ini;
  // Serves as a witness: if one of the refused texts got into the file as a line of its own, this
  // value could change when the file is loaded again.
  ini.SetValue(L"Common", L"Stng/A", L"old");
  struct Case {
    std::wstring section, key, value;
  };
  // The first value would be saved as three lines, of which the second opens [Common] and the
  // third sets its key anew. In the last case neither part is a header alone, but joined they give
  // the line [Common=x], which starts with a bracket and closes it. The check therefore has to
  // look at key and value together.
  const Case refused[] = {
      {L"G", L"k", L"x\n[Common]\nStng/A=y"},
      {L"G", L"k", L"x\r"},
      {L"G", L"k\nz", L"v"},
      {L"G\n[Common]", L"k", L"v"},
      {L"G", L"a=b", L"v"},
      {L"G", L"[Common]", L"v"},
      {L"G", L"[Common", L"x]"},
  };
  for (const Case& c : refused) EXPECT_FALSE(ini.SetValue(c.section, c.key, c.value)) << c.key;

  // Texts that do read back as they are.
  EXPECT_TRUE(ini.SetValue(L"a]b", L"[k", L"v=w"));
  EXPECT_TRUE(ini.SetValue(L"G", L" k ", L" \\Mounted Volume\\x "));
  ASSERT_TRUE(ini.Save(Path("r.ini")));
  IniFile back;
  ASSERT_TRUE(back.Load(Path("r.ini")));
  EXPECT_EQ(back.GetValue(L"Common", L"Stng/A", L"d"), L"old");
  EXPECT_EQ(back.GetValue(L"a]b", L"[k", L"d"), L"v=w");
  EXPECT_EQ(back.GetValue(L"G", L" k ", L"d"), L" \\Mounted Volume\\x ");
  std::vector<std::wstring> keys;
  back.GetKeys(L"G", keys);
  EXPECT_EQ(keys, std::vector<std::wstring>{L" k "});
}

TEST_F(IniFileTest, SectionCopiesBetweenFiles) {
  IniFile source;
  source.SetValue(L"Group", L"b", L"2");
  source.SetValue(L"Group", L"a", L"1");
  source.SetValue(L"Empty", L"x", L"1");
  source.ClearSection(L"Empty");

  IniFile target;
  target.SetValue(L"FN", L"old", L"0");
  // A missing source section gives false and leaves the target's FN as it was. An empty one gives
  // true, yet no section New appears in the saved target.
  EXPECT_FALSE(source.CopySectionTo(L"Missing", L"FN", target));
  EXPECT_TRUE(source.CopySectionTo(L"Empty", L"New", target));
  // Copying merges into the section: a and b join the existing key old.
  EXPECT_TRUE(source.CopySection(L"Group", L"FN", target));
  std::vector<std::wstring> keys;
  target.GetKeys(L"FN", keys);
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"a", L"b", L"old"}));
  keys.clear();
  target.GetKeys(L"New", keys);
  EXPECT_TRUE(keys.empty());
  ASSERT_TRUE(target.Save(Path("t.ini")));
  EXPECT_EQ(Read("t.ini"), "[FN]\na=1\nb=2\nold=0\n\n");

  // Replacing, in contrast to copying, drops the keys that were there before, so old falls back to
  // its default.
  EXPECT_TRUE(target.ReplaceSection(source, L"Group", L"FN"));
  EXPECT_EQ(target.GetValue(L"FN", L"old", L"gone"), L"gone");
  // This direction empties the destination even when the source section is missing: it returns
  // false, and the a and b just put into FN are gone. CopySectionTo above kept its target in the
  // same situation.
  EXPECT_FALSE(target.CopySectionFrom(L"Missing", L"FN", source));
  keys.clear();
  target.GetKeys(L"FN", keys);
  EXPECT_TRUE(keys.empty());
}

TEST_F(IniFileTest, SaveOverADirectoryFailsAndLeavesNoTemporaryFile) {
  // A directory takes the place of the target file, so Save cannot put its result there.
  std::filesystem::create_directories(Host("conf/settings.ini"));
  IniFile ini;
  ini.SetValue(L"A", L"k", L"v");
  EXPECT_FALSE(ini.Save(Path("conf/settings.ini")));
  // Save does not create missing folders.
  EXPECT_FALSE(ini.Save(Path("no/such/folder/settings.ini")));
  EXPECT_TRUE(std::filesystem::is_directory(Host("conf/settings.ini")));
  EXPECT_EQ(FilesIn("conf"), 0u);
}

TEST_F(IniFileTest, FailedWriteKeepsTheOldFile) {
  Write("conf/settings.ini", "[A]\nk=old\n\n");
  IniFile ini;
  ini.SetValue(L"A", L"k", std::wstring(4096, L'n'));

  // Writes beyond 64 bytes fail as on a full medium.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the size limit raises SIGXFSZ, whose default action ends the process. With the
  // signal ignored, the write returns an error that Save can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered; the hard limit stays, which lets the process raise the soft
  // one again afterwards.
  limited.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The result is kept and checked only after limit and handler are restored, since the limit
  // holds for the whole process and would also hit test output written to a file.
  const bool saved_ok = ini.Save(Path("conf/settings.ini"));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(Read("conf/settings.ini"), "[A]\nk=old\n\n");
  // One file means the old settings file alone, with no partly written file beside it.
  EXPECT_EQ(FilesIn("conf"), 1u);
  EXPECT_TRUE(ini.Save(Path("conf/settings.ini")));
  // The parts are [A] with its line feed (4), k= (2), the value (4096) and two line feeds (2),
  // 4104 bytes in all.
  EXPECT_EQ(Read("conf/settings.ini").size(), 4 + 2 + 4096 + 2u);
}

TEST_F(IniFileTest, DevicePathsAreMappedOntoTheirRoots) {
  IniFile ini;
  ini.SetValue(L"A", L"k", L"v");
  // A path in the device's form lands below the device folder of the temporary root, with the
  // backslashes turned into folder levels. Load must map it in the same way to find the file
  // again.
  ASSERT_TRUE(ini.Save(L"\\Mounted Volume\\s.ini"));
  EXPECT_EQ(Read("device/Mounted Volume/s.ini"), "[A]\nk=v\n\n");
  IniFile back;
  EXPECT_TRUE(back.Load(L"\\Mounted Volume\\s.ini"));
  EXPECT_EQ(back.GetValue(L"A", L"k", L""), L"v");
}

}  // namespace
