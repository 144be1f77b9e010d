// The named settings files: the name rule, the abbreviation, and save, recall, rename and delete
// over the real settings model, with the secret settings kept out of every saved file.

#include <sys/stat.h>

#include "Core/Settings/SettingAccessors.h"
#include "Screens/SettingsScreens/SettingsFiles.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"
#include "Utils/Text/TextConversion.h"

using namespace SettingsScreens;

namespace {

constexpr const char* kFilesMask = "Stng/Gnss/elevation_mask";
constexpr const char* kSecret = "Stng/Connection/GnssBoard/Remote/TCP/Password";

TEST(SettingsNamesTest, OnlySafeShortNamesAreAccepted) {
  const struct {
    const wchar_t* name;
    bool valid;
  } cases[] = {{L"Field A", true},    {L"a.b-c_d 1", true}, {L"", false},         {L".", false},
               {L"..", false},        {L"../KP4Settings", false}, {L"..\\X", false}, {L"a/b", false},
               {L"Feld\u00e4", false}, {L"tab\there", false}};
  for (const auto& c : cases) EXPECT_EQ(IsValidSettingsName(c.name), c.valid) << Util::WideToUtf8(c.name);
  EXPECT_TRUE(IsValidSettingsName(std::wstring(64, L'x')));
  EXPECT_FALSE(IsValidSettingsName(std::wstring(65, L'x')));
}

TEST(SettingsNamesTest, TheAbbreviationIsTheFirstThreeCharactersAndNeverPadded) {
  EXPECT_EQ(SettingsAbbreviation(L"Field A"), L"Fie");
  EXPECT_EQ(SettingsAbbreviation(L"ABC"), L"ABC");
  EXPECT_EQ(SettingsAbbreviation(L"AB"), L"AB");
  EXPECT_EQ(SettingsAbbreviation(L"A").find(L'\0'), std::wstring::npos);
}

class SettingsFilesTest : public SettingsScreensTest {
 protected:
  void SetUp() override {
    SettingsScreensTest::SetUp();
    files_ = SettingsFiles();  // the folder of the test's data root
    ASSERT_EQ(files_.GetFolder().rfind(Util::Utf8ToWide(root_), 0), 0u);
  }
  SettingsFiles files_{L"/nonexistent"};
};

TEST_F(SettingsFilesTest, SaveWritesAnOwnerOnlyFileWithoutSecretsAndRecallBringsTheValuesBack) {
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
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  Settings::SetValue<std::wstring>(kFilesMask, L"20", 1);
  Settings::SetValue<std::wstring>(kSecret, L"changed", 1);
  ASSERT_TRUE(files_.Recall(L"Field A"));
  EXPECT_EQ(Value(kFilesMask), L"15");
  EXPECT_EQ(Value(kSecret), L"changed") << "the live secret stays";
  EXPECT_NE(Ini().find("elevation_mask=15"), std::string::npos);
  EXPECT_EQ(files_.List(), std::vector<std::wstring>{L"Field A"}) << "no leftover of the recall";
}

TEST_F(SettingsFilesTest, ARecalledFileSetsItsSecretsAndKeepsNoCopyOfThem) {
  std::ofstream(root_ + "/data/Settings/Foreign.ini")
      << "[FN]\nStng/Gnss/elevation_mask=12\n[Common]\n" << kSecret << "=planted\n";
  Settings::SetValue<std::wstring>(kSecret, L"mine", 1);
  ASSERT_TRUE(files_.Recall(L"Foreign"));
  EXPECT_EQ(Value(kFilesMask), L"12");
  EXPECT_EQ(Value(kSecret), L"planted");
  EXPECT_EQ(Read("data/Settings/Foreign.ini").find("planted"), std::string::npos);
  EXPECT_NE(Read("data/Settings/Foreign.ini").find("elevation_mask=12"), std::string::npos);
  EXPECT_EQ(Ini().find("planted"), std::string::npos) << "the main settings file holds no secret";
  EXPECT_NE(Read("data/KP4Secrets.ini").find("planted"), std::string::npos);
}

TEST_F(SettingsFilesTest, ARecalledFileNeverTurnsANetworkLoginOff) {
  constexpr const char* kServerPassword = "Stng/Communication/NetworkServices/tcp_server/settings/Password";
  constexpr const char* kServerFormat = "Stng/Gnss/ReceiveData/TCPServerFormat";
  // An empty password in the file is not taken: the live one stays, and command mode with it.
  Settings::SetValue<std::wstring>(kServerPassword, L"guarded", 1);
  std::ofstream(root_ + "/data/Settings/Open.ini")
      << "[FN]\n" << kServerFormat << "=Command Mode\n[Common]\n" << kServerPassword << "=\n";
  ASSERT_TRUE(files_.Recall(L"Open"));
  EXPECT_EQ(Value(kServerPassword), L"guarded");
  EXPECT_EQ(Value(kServerFormat), L"Command Mode");
  // Without any password the recalled command mode is dropped.
  Settings::SetValue<std::wstring>(kServerFormat, L"None", 1);
  Settings::SetValue<std::wstring>(kServerPassword, L"", 1);
  std::ofstream(root_ + "/data/Settings/Open.ini") << "[FN]\n" << kServerFormat << "=Command Mode\n[Common]\n";
  ASSERT_TRUE(files_.Recall(L"Open"));
  EXPECT_EQ(Value(kServerFormat), L"None");
}

TEST_F(SettingsFilesTest, RefusedNamesAndMissingFilesChangeNothing) {
  std::ofstream(root_ + "/data/Settings/A.ini") << "[FN]\n[Common]\n";
  std::ofstream(root_ + "/data/Settings/B.ini") << "[FN]\n[Common]\n";
  std::ofstream(root_ + "/data/Outside.ini") << "[FN]\n[Common]\n";
  EXPECT_FALSE(files_.Save(L"../Outside"));
  EXPECT_FALSE(files_.Recall(L"Missing"));
  EXPECT_FALSE(files_.Recall(L""));
  EXPECT_FALSE(files_.Rename(L"A", L"B")) << "never over another file";
  EXPECT_FALSE(files_.Rename(L"A", L"../Outside"));
  EXPECT_FALSE(files_.Delete(L"")) << "nothing selected deletes nothing";
  EXPECT_FALSE(files_.Delete(L"../Outside"));
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Outside.ini"));
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/A.ini"));
  EXPECT_TRUE(files_.Rename(L"A", L"C"));
  EXPECT_TRUE(files_.Delete(L"B"));
  EXPECT_EQ(files_.List(), std::vector<std::wstring>{L"C"});
}

}  // namespace
