// The named settings files: the abbreviation, and save, recall, rename and delete over the real
// settings model, with the secret settings kept out of every saved file.

#include <sys/stat.h>

#include <algorithm>

#include "Core/Settings/SettingAccessors.h"
#include "Screens/SettingsScreens/SettingsFiles.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"
#include "Utils/Text/TextConversion.h"

using namespace SettingsScreens;

namespace {

constexpr const char* kFilesMask = "Stng/Gnss/elevation_mask";
constexpr const char* kSecret = "Stng/Connection/GnssBoard/Remote/TCP/Password";

// The expected strings are built with an explicit length, because a wstring made from a plain
// literal ends at the first NUL. L"AB\0" with length 3 keeps 'A', 'B' and NUL, so a result of just
// "AB" would not compare equal.
TEST(SettingsNamesTest, TheAbbreviationIsExactlyThreeCharactersFilledWithNuls) {
  const struct {
    const wchar_t* name;
    std::wstring abbreviation;
  } cases[] = {{L"Field A", L"Fie"}, {L"ABC", L"ABC"}, {L"AB", std::wstring(L"AB\0", 3)},
               {L"A", std::wstring(L"A\0\0", 3)}, {L"", std::wstring(3, L'\0')}};
  for (const auto& c : cases) EXPECT_EQ(SettingsAbbreviation(c.name), c.abbreviation) << Util::WideToUtf8(c.name);
}

// Works on SettingsFiles directly, without a screen, against the real settings model that the base
// fixture sets up.
class SettingsFilesTest : public SettingsScreensTest {
 protected:
  void SetUp() override {
    SettingsScreensTest::SetUp();
    // The member is constructed before SetUp has made the data root, so it starts on a folder that
    // is not used and is replaced here, once the program paths point into the root.
    files_ = SettingsFiles();  // the folder of the test's data root
    // A search from the back limited to position 0 asks whether the folder begins with the root.
    // It keeps the tests from working on files outside the temporary folder.
    ASSERT_EQ(files_.GetFolder().rfind(Util::Utf8ToWide(root_), 0), 0u);
  }
  SettingsFiles files_{L"/nonexistent"};
};

TEST_F(SettingsFilesTest, SaveWritesAnOrdinaryFileWithoutSecretsAndRecallBringsTheValuesBack) {
  Settings::SetValue<std::wstring>(kFilesMask, L"15", 1);
  Settings::SetValue<std::wstring>(kSecret, L"hunter2", 1);
  ASSERT_TRUE(files_.Save(L"Field A"));
  EXPECT_EQ(Value("Stng/Common/System/SettingsName"), L"Field A");
  EXPECT_EQ(Value("Stng/Common/System/SettingsAbbr"), L"Fie");
  const std::string saved = Read("data/Settings/Field A.ini");
  EXPECT_NE(saved.find("[FN]"), std::string::npos);
  EXPECT_NE(saved.find("[Common]"), std::string::npos);
  EXPECT_NE(saved.find("elevation_mask=15"), std::string::npos);
  EXPECT_EQ(saved.find("hunter2"), std::string::npos);
  EXPECT_EQ(saved.find("TCP/Password"), std::string::npos);
  struct stat status {};
  ASSERT_EQ(::stat((root_ + "/data/Settings/Field A.ini").c_str(), &status), 0);
  // The process mask can be read only by setting another one, so it is set to 0 and put back at
  // once. With a mask of 022, the mode expected below is 0666 & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0666u & ~mask) << "the export holds no secret and may be shared";

  // Both values are changed after the save. The mask has to return to 15 from the file, while the
  // secret has to stay "changed", since the file has no line for it to recall.
  Settings::SetValue<std::wstring>(kFilesMask, L"20", 1);
  Settings::SetValue<std::wstring>(kSecret, L"changed", 1);
  ASSERT_TRUE(files_.Recall(L"Field A"));
  EXPECT_EQ(Value(kFilesMask), L"15");
  EXPECT_EQ(Value(kSecret), L"changed") << "the live secret stays";
  EXPECT_NE(Ini().find("elevation_mask=15"), std::string::npos);
  EXPECT_EQ(files_.List(), std::vector<std::wstring>{L"Field A"}) << "no leftover of the recall";
}

// The other direction of the secrets rule: a file that does carry a secret line is obeyed, and the
// value ends up in KP4Secrets.ini instead of the main settings file. The recalled file itself is
// compared byte for byte with what was written.
TEST_F(SettingsFilesTest, ARecalledFileSetsItsSecretsInTheSecretStoreAndIsLeftAsItWas) {
  const std::string foreign = std::string("[FN]\nStng/Gnss/elevation_mask=12\n") + kSecret + "=planted\n[Common]\n";
  std::ofstream(root_ + "/data/Settings/Foreign.ini") << foreign;
  Settings::SetValue<std::wstring>(kSecret, L"mine", 1);
  ASSERT_TRUE(files_.Recall(L"Foreign"));
  EXPECT_EQ(Value(kFilesMask), L"12");
  EXPECT_EQ(Value(kSecret), L"planted");
  EXPECT_EQ(Read("data/Settings/Foreign.ini"), foreign) << "a recall never writes the recalled file";
  EXPECT_EQ(Ini().find("planted"), std::string::npos) << "the main settings file holds no secret";
  EXPECT_NE(Read("data/KP4Secrets.ini").find("planted"), std::string::npos);
}

// An empty value in the file is a value like any other: the line ending in "=" replaces "guarded"
// with the empty password, and the format line beside it is taken over unchanged.
TEST_F(SettingsFilesTest, ARecalledFileTakesItsValuesAsTheyStand) {
  constexpr const char* kServerPassword = "Stng/Communication/NetworkServices/tcp_server/settings/Password";
  constexpr const char* kServerFormat = "Stng/Gnss/ReceiveData/TCPServerFormat";
  // The server never listens without a password, so a file's command mode stands without one.
  Settings::SetValue<std::wstring>(kServerPassword, L"guarded", 1);
  std::ofstream(root_ + "/data/Settings/Open.ini")
      << "[FN]\n" << kServerFormat << "=Command Mode\n" << kServerPassword << "=\n[Common]\n";
  ASSERT_TRUE(files_.Recall(L"Open"));
  EXPECT_EQ(Value(kServerPassword), L"");
  EXPECT_EQ(Value(kServerFormat), L"Command Mode");
}

// Follows names through save, list, rename and delete. The files are rewritten by hand between the
// steps, so that each holds known contents: A has the mask 11, while B and ".ini" have none.
TEST_F(SettingsFilesTest, NamesJoinTheFolderAsTheyStandAndRenameReplaces) {
  Settings::SetValue<std::wstring>(kFilesMask, L"15", 1);
  ASSERT_TRUE(files_.Save(L"AB"));
  // The setting takes its text up to the first NUL.
  EXPECT_EQ(Value("Stng/Common/System/SettingsAbbr"), L"AB");
  ASSERT_TRUE(files_.Save(L""));
  ASSERT_TRUE(std::filesystem::exists(root_ + "/data/Settings/.ini"));
  std::filesystem::remove(root_ + "/data/Settings/AB.ini");
  std::ofstream(root_ + "/data/Settings/A.ini") << "[FN]\nStng/Gnss/elevation_mask=11\n[Common]\n";
  std::ofstream(root_ + "/data/Settings/B.ini") << "[FN]\n[Common]\n";
  std::ofstream(root_ + "/data/Settings/.ini") << "[FN]\n[Common]\n";
  std::vector<std::wstring> listed = files_.List();
  // Sorted first, so the comparison does not depend on the order in which the folder is read.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::wstring>{L"", L"A", L"B"})) << "the file \".ini\" is the empty name's";
  EXPECT_FALSE(files_.Recall(L"Missing"));
  EXPECT_TRUE(files_.Rename(L"A", L"B")) << "the move replaces the other file";
  // Only A held the line with 11, so finding it in B shows that the contents moved and did not
  // merely lose their old name.
  EXPECT_NE(Read("data/Settings/B.ini").find("elevation_mask=11"), std::string::npos);
  EXPECT_FALSE(files_.Rename(L"A", L"C")) << "A is gone";
  EXPECT_TRUE(files_.Delete(L"")) << "nothing selected deletes \".ini\"";
  // The first delete took the file away, so the same call now finds nothing and reports false.
  EXPECT_FALSE(files_.Delete(L""));
  EXPECT_EQ(files_.List(), std::vector<std::wstring>{L"B"});
}

}  // namespace
