#include <sys/stat.h>

#include <set>

#include "Settings/Objects/BaseSettingObject.h"
#include "Settings/Persistence/SecretSettings.h"
#include "Settings/Persistence/SettingsFileNames.h"
#include "Settings/Persistence/StoredText.h"
#include "Settings/tests/SettingsTestKit.h"
#include "Utils/tests/Support/DefaultLogCapture.h"

namespace SettingsTest {
namespace {

int ModeOf(const std::string& hostPath) {
  struct stat info {};
  if (::stat(hostPath.c_str(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 0777);
}

// The mode a new file gets from the process's umask; only the secret file is kept from others.
int OrdinaryMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<int>(0666 & ~mask);
}

class SettingDatabaseTest : public ModelTest {};

TEST_F(SettingDatabaseTest, FirstStartWritesTheChangedValuesInTheFileFormat) {
  OpenModel();
  EXPECT_EQ(L"", model.GetObject("Stng/Common/System/SettingsName")->GetValue());
  model.GetObject("Stng/Common/System/Debug")->SetValue(L"on", 0);
  model.GetObject("Stng/Common/System/SettingsName")->SetValue(L"Rover", 0);
  model.GetObject("Stng/Units/Distance")->SetValue(L"LENGTH_US_FEET", 0);
  model.GetObject("Stng/Antenna/Height")->SetValue(L"+7.2", 0);  // equal to the default: not written
  model.Commit();
  EXPECT_EQ(
      "[Common]\nStng/Common/System/Debug=on\nStng/Common/System/SettingsName=Rover\n\n"
      "[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n"
      "[GROUP]\nCUR_GROUP=F2\n\n",
      MainFile());
  EXPECT_EQ(OrdinaryMode(), ModeOf(Host("data/KP4Settings.ini")));
}

TEST_F(SettingDatabaseTest, BackToTheDefaultIsWrittenOnceAValueIsStored) {
  OpenModel();
  auto height = model.GetObject("Stng/Antenna/Height");
  height->SetValue(L"1.5", 1);
  height->SetValue(L"+7.2", 1);
  EXPECT_EQ("[F2]\nStng/Antenna/Height=+7.2\n\n[GROUP]\nCUR_GROUP=F2\n\n", MainFile());
}

TEST_F(SettingDatabaseTest, ValuesWithLineBreaksRoundTripWithoutInjectingEntries) {
  OpenModel();
  const std::wstring comment = L"line one\n[Common]\r\nStng/Common/System/Debug=on\\n";
  model.GetObject("Stng/Survey/Comment")->SetValue(comment.c_str(), 1);
  const std::string file = MainFile();
  EXPECT_EQ(
      "[F2]\nStng/Survey/Comment=_(*esc*)_line one\\n[Common]\\r\\nStng/Common/System/Debug=on\\\\n\n\n"
      "[GROUP]\nCUR_GROUP=F2\n\n",
      file);

  TestModel reread;
  RegisterSampleSettings(&reread.factory);
  ASSERT_TRUE(reread.Open(Host("data")));
  EXPECT_EQ(comment, reread.GetObject("Stng/Survey/Comment")->GetValue());
  EXPECT_EQ(L"off", reread.GetObject("Stng/Common/System/Debug")->GetValue());
  RegisterSampleSettings(&model.factory);
}

TEST(StoredText, IsReversibleAndLeavesPlainValuesAlone) {
  const std::wstring cases[] = {L"",    L"plain \\dev\\ser\\a", L"a\nb",        L"\r",
                                L"\\n", L"_(*esc*)_",           L"_(*esc*)_x\\"};
  for (const std::wstring& value : cases)
    EXPECT_EQ(value, Settings::FromStoredText(Settings::ToStoredText(value)));
  EXPECT_EQ(L"plain \\dev\\ser\\a", Settings::ToStoredText(L"plain \\dev\\ser\\a"));
  EXPECT_EQ(std::wstring::npos, Settings::ToStoredText(L"a\nb\rc").find_first_of(L"\r\n"));
}

TEST_F(SettingDatabaseTest, StoredTextsAreTakenAsWritten) {
  Write("data/KP4Settings.ini",
        "[F2]\nStng/Survey/Comment=a=b\nStng/Units/Distance=_(*#*)_\n\n[GROUP]\nCUR_GROUP=F5\n\n");
  OpenModel();
  EXPECT_EQ(L"a=b", model.GetObject("Stng/Survey/Comment")->GetValue());
  EXPECT_EQ(L"LENGTH_METRIC", model.GetObject("Stng/Units/Distance")->GetValue());
  EXPECT_EQ(L"F2", model.database.GetCurrentGroup());  // every start begins in F2
}

TEST_F(SettingDatabaseTest, GroupSwitchKeepsCommonValues) {
  Write("data/KP4Settings.ini",
        "[Common]\nStng/Common/System/Debug=on\n\n[F3]\nStng/Units/Distance=LENGTH_US_FEET\n\n");
  OpenModel();
  model.database.SetCurrentGroup(L"F3");
  std::wstring value;
  EXPECT_TRUE(model.database.GetValue("Stng/Units/Distance", 1, value));
  EXPECT_EQ(L"LENGTH_US_FEET", value);
  EXPECT_TRUE(model.database.GetValue("Stng/Common/System/Debug", 4, value));
  EXPECT_TRUE(model.database.GetGroupValue("Stng/Units/Distance", 1, L"F3", value));
  model.database.SetCurrentGroup(L"F2");
  EXPECT_FALSE(model.database.GetValue("Stng/Units/Distance", 1, value));
  EXPECT_EQ(L"LENGTH_US_FEET", model.GetGroupValue("Stng/Units/Distance", L"F3"));
  EXPECT_EQ(L"F2", model.database.GetCurrentGroup());
}

// A reload that cannot read the file keeps the values in memory, so the next save cannot write
// an emptied file over the good one.
TEST_F(SettingDatabaseTest, FailedReloadKeepsTheSettingsInMemory) {
  OpenModel();
  model.GetObject("Stng/Units/Distance")->SetValue(L"LENGTH_US_FEET", 1);
  const std::string saved = MainFile();
  const std::string file = Host("data/KP4Settings.ini");
  std::wstring value;
  TestSupport::DefaultLogCapture log;
  // Unreadable for a plain user; something that is not a file at all for every user.
  ASSERT_EQ(0, ::chmod(file.c_str(), 0000));
  model.database.ReloadFiles();
  EXPECT_TRUE(model.database.GetValue("Stng/Units/Distance", 1, value));
  ASSERT_EQ(0, ::rename(file.c_str(), (file + ".away").c_str()));
  ASSERT_EQ(0, ::mkdir(file.c_str(), 0700));
  model.database.ReloadFiles();
  EXPECT_TRUE(model.database.GetValue("Stng/Units/Distance", 1, value));
  EXPECT_EQ(L"LENGTH_US_FEET", value);
  ASSERT_EQ(0, ::rmdir(file.c_str()));
  EXPECT_TRUE(model.database.SaveFiles());
  EXPECT_EQ(saved, MainFile());
  EXPECT_EQ(log.Text(), "");  // the files fail silently; the caller keeps what it holds

  // A file that no longer exists reads as empty.
  ::unlink(Host("data/KP4Settings.ini").c_str());
  model.database.ReloadFiles();
  EXPECT_FALSE(model.database.GetValue("Stng/Units/Distance", 1, value));
}

TEST_F(SettingDatabaseTest, ExportAndImportAcrossGroups) {
  Write("data/KP4Settings.ini",
        "[Common]\nStng/Common/System/Debug=on\nStng/Common/System/SettingsName=Rover\n\n"
        "[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n[F4]\nStng/Survey/Comment=old\n\n");
  OpenModel();
  ASSERT_TRUE(model.database.SaveTo(Path("data/Settings/Field.ini")));
  EXPECT_EQ(
      "[Common]\nStng/Common/System/Debug=on\nStng/Common/System/SettingsName=Rover\n\n"
      "[FN]\nStng/Units/Distance=LENGTH_US_FEET\n\n",
      Read("data/Settings/Field.ini"));
  EXPECT_EQ(OrdinaryMode(), ModeOf(Host("data/Settings/Field.ini")));

  model.database.SetCurrentGroup(L"F4");
  std::set<std::string> ids;
  ASSERT_TRUE(model.database.LoadFrom(Path("data/Settings/Field.ini"), &ids));
  EXPECT_EQ((std::set<std::string>{"Stng/Common/System/Debug", "Stng/Common/System/SettingsName",
                                   "Stng/Units/Distance"}),
            ids);
  EXPECT_EQ(
      "[Common]\nStng/Common/System/Debug=on\nStng/Common/System/SettingsName=Rover\n\n"
      "[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n[F4]\nStng/Units/Distance=LENGTH_US_FEET\n\n"
      "[GROUP]\nCUR_GROUP=F4\n\n",
      MainFile());

  EXPECT_FALSE(model.database.LoadFrom(Path("data/Settings/Missing.ini"), &ids));
  Write("data/Settings/NoGroup.ini", "[Common]\nStng/Common/System/Debug=off\n\n");
  ASSERT_TRUE(model.database.LoadFrom(Path("data/Settings/NoGroup.ini"), nullptr));
  EXPECT_EQ(
      "[Common]\nStng/Common/System/Debug=off\n\n[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n[F4]\n\n"
      "[GROUP]\nCUR_GROUP=F4\n\n",
      MainFile());
}

// A folder under a settings file's name opens as a stream that reads nothing: taken for an
// empty file, the recall would empty the current group and the common settings, on disk too.
TEST_F(SettingDatabaseTest, ARecallOfAFolderChangesNothing) {
  for (const bool withDeviceFile : {false, true}) {
    SCOPED_TRACE(withDeviceFile ? "with a device-settings file" : "main file only");
    TestModel fresh;
    RegisterSampleSettings(&fresh.factory);
    Write("data/KP4Settings.ini",
          "[Common]\nStng/Common/System/Debug=on\n\n[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n");
    ASSERT_TRUE(fresh.Open(Host("data")));
    fresh.database.SetCurrentGroup(L"F2");
    if (withDeviceFile) fresh.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R10 1234");
    ASSERT_TRUE(fresh.database.SaveFiles());
    const std::string before = MainFile();
    ::mkdir(Host("data/Settings").c_str(), 0700);
    ASSERT_EQ(0, ::mkdir(Host("data/Settings/Folder.ini").c_str(), 0700));

    std::set<std::string> ids;
    EXPECT_FALSE(fresh.database.LoadFrom(Path("data/Settings/Folder.ini"), &ids));
    EXPECT_TRUE(ids.empty());
    std::wstring value;
    EXPECT_TRUE(fresh.database.GetValue("Stng/Common/System/Debug", Settings::kCommonSetting, value));
    EXPECT_TRUE(fresh.database.GetValue("Stng/Units/Distance", Settings::kGroupSetting, value));
    EXPECT_EQ(before, MainFile());
    ASSERT_EQ(0, ::rmdir(Host("data/Settings/Folder.ini").c_str()));
  }
}

TEST_F(SettingDatabaseTest, SecretsLiveOnlyInTheirOwnOwnerOnlyFile) {
  const std::string password = "Stng/Communication/NetworkServices/tcp_server/settings/Password";
  // An earlier version kept the password in the main file: it moves at the first open.
  Write("data/KP4Settings.ini", "[Common]\n" + password + "=old-pass\nStng/Common/System/Debug=on\n\n[F2]\n" +
                                    password + "=group-pass\n\n[GROUP]\nCUR_GROUP=F2\n\n");
  OpenModel();
  EXPECT_EQ(MainFile().find("pass"), std::string::npos) << MainFile();
  EXPECT_NE(Read("data/KP4Secrets.ini").find("old-pass"), std::string::npos);
  EXPECT_EQ(0600, ModeOf(Host("data/KP4Secrets.ini")));
  const std::wstring before = model.GetObject(password)->GetValue();
  EXPECT_TRUE(before == L"old-pass" || before == L"group-pass");

  model.GetObject(password)->SetValue(L"s3cret", 0);
  model.Commit();
  EXPECT_EQ(MainFile().find("s3cret"), std::string::npos);
  EXPECT_NE(Read("data/KP4Secrets.ini").find("s3cret"), std::string::npos);
  EXPECT_EQ(0600, ModeOf(Host("data/KP4Secrets.ini")));

  // An export carries no secret; an import that brings one puts it into the secret file only.
  ASSERT_TRUE(model.database.SaveTo(Path("data/Settings/Field.ini")));
  EXPECT_EQ(Read("data/Settings/Field.ini").find("s3cret"), std::string::npos);
  Write("data/Settings/Other.ini", "[Common]\n" + password + "=imported\n\n[FN]\n" + password + "=imported\n\n");
  ASSERT_TRUE(model.database.LoadFrom(Path("data/Settings/Other.ini"), nullptr));
  EXPECT_EQ(MainFile().find("imported"), std::string::npos);
  EXPECT_NE(Read("data/KP4Secrets.ini").find("imported"), std::string::npos);
  std::wstring value;
  EXPECT_TRUE(model.database.GetValue(password, Settings::BaseSettingObject::FlagsForId(password), value));
  EXPECT_EQ(value, L"imported");
}

TEST_F(SettingDatabaseTest, DeviceSettingsFileHoldsTheDeviceIdsAndExportsMerged) {
  OpenModel();
  model.GetObject("Stng/Units/Distance")->SetValue(L"LENGTH_US_FEET", 1);
  model.GetObject("Stng/Common/System/Debug")->SetValue(L"on", 1);
  model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R10 1234");
  model.GetObject("Stng/Gnss/ASIC_Frequency")->SetValue(L"5", 1);
  EXPECT_EQ("[F2]\nStng/Gnss/ASIC_Frequency=5\n\n[GROUP]\nCUR_GROUP=F2\n\n",
            Read("data/Settings/SubDB/R10 1234.ini"));
  EXPECT_EQ(OrdinaryMode(), ModeOf(Host("data/Settings/SubDB/R10 1234.ini")));
  EXPECT_EQ(std::string::npos, MainFile().find("ASIC"));

  ASSERT_TRUE(model.database.SaveTo(Path("data/Settings/All.ini")));
  EXPECT_EQ(
      "[Common]\nStng/Common/System/Debug=on\n\n"
      "[FN]\nStng/Gnss/ASIC_Frequency=5\nStng/Units/Distance=LENGTH_US_FEET\n\n",
      Read("data/Settings/All.ini"));

  Write("data/Settings/Other.ini",
        "[Common]\nStng/Common/System/Debug=off\n\n[FN]\nStng/Gnss/ASIC_Frequency=7\nStng/Survey/"
        "Comment=c\n\n");
  // A recall goes into both files: the receiver's reads its device ids from it, and the main file
  // holds the recalled device values for the times without a receiver's file.
  ASSERT_TRUE(model.database.LoadFrom(Path("data/Settings/Other.ini"), nullptr));
  const std::string recalled =
      "[Common]\nStng/Common/System/Debug=off\n\n[F2]\nStng/Gnss/ASIC_Frequency=7\nStng/Survey/Comment=c\n\n"
      "[GROUP]\nCUR_GROUP=F2\n\n";
  EXPECT_EQ(recalled, Read("data/Settings/SubDB/R10 1234.ini"));
  EXPECT_EQ(recalled, MainFile());
  const std::string asic = "Stng/Gnss/ASIC_Frequency";
  std::wstring value;
  model.database.DropDeviceSettingsFile();
  ASSERT_TRUE(model.database.GetValue(asic, Settings::BaseSettingObject::FlagsForId(asic), value));
  EXPECT_EQ(L"7", value);
}

// The receiver's file opens only once the board has answered. A factory reset or a recall made
// before then is the newer state: the values the receiver's file kept must not come back with it.
// A file opened later in the normal way keeps its values.
TEST_F(SettingDatabaseTest, AResetOrRecallBeforeTheReceiversFileOpensIsNotUndoneByIt) {
  const std::string asic = "Stng/Gnss/ASIC_Frequency";
  const int flags = Settings::BaseSettingObject::FlagsForId(asic);
  const auto stored = [&]() -> std::wstring {
    std::wstring value;
    return model.database.GetValue(asic, flags, value) ? value : L"<none>";
  };
  const std::string kept = "[F2]\nStng/Gnss/ASIC_Frequency=5\n\n[GROUP]\nCUR_GROUP=F2\n\n";
  for (const char* name : {"R10", "R11"}) Write(std::string("data/Settings/SubDB/") + name + ".ini", kept);
  Write("data/Settings/Other.ini", "[Common]\n\n[FN]\nStng/Gnss/ASIC_Frequency=7\n\n");
  OpenModel();

  model.database.Clear();
  // A receiver's file that comes after the reset (another board's, say) is no older state.
  Write("data/Settings/SubDB/R12.ini", kept);
  model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R10");
  EXPECT_EQ(L"<none>", stored()) << "reset";
  EXPECT_EQ(std::string::npos, Read("data/Settings/SubDB/R10.ini").find("ASIC")) << "reset";

  model.database.DropDeviceSettingsFile();
  ASSERT_TRUE(model.database.LoadFrom(Path("data/Settings/Other.ini"), nullptr));
  model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R11");
  EXPECT_EQ(L"7", stored()) << "recall";
  EXPECT_NE(std::string::npos, Read("data/Settings/SubDB/R11.ini").find("ASIC_Frequency=7")) << "recall";

  model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R12");
  EXPECT_EQ(L"5", stored()) << "an ordinary switch";
}

// A factory reset clears the reset group of the files in use; other groups stay. Made before any
// receiver answered, it leaves no receiver's file on disk with an older value of that group (a
// program that ends before its receiver answers never opens one, and its next start would take
// the old values up again). With a receiver's file open, the other receivers' files keep theirs.
TEST_F(SettingDatabaseTest, AResetClearsTheReceiversFilesOnlyWhenNoneIsOpen) {
  const std::string kept = "[F2]\nStng/Gnss/ASIC_Frequency=5\n\n[F3]\nStng/Gnss/ASIC_Frequency=6\n\n[GROUP]\nCUR_GROUP=F3\n\n";
  const struct {
    const char* inUse;
    bool otherKeeps;
  } cases[] = {{"", false}, {"R10", true}};
  for (const auto& c : cases) {
    for (const char* name : {"R10", "R11"}) Write(std::string("data/Settings/SubDB/") + name + ".ini", kept);
    OpenModel();
    if (*c.inUse) model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), c.inUse);
    model.database.Clear();
    ASSERT_TRUE(model.database.SaveFiles());
    model.database.Close();
    for (const char* name : {"R10", "R11"}) {
      const std::string file = Read(std::string("data/Settings/SubDB/") + name + ".ini");
      const bool keeps = std::string(name) == "R11" && c.otherKeeps;
      EXPECT_EQ(keeps, file.find("ASIC_Frequency=5") != std::string::npos)
          << "in use: " << c.inUse << ", " << name << ":\n" << file;
      EXPECT_NE(file.find("ASIC_Frequency=6"), std::string::npos) << "in use: " << c.inUse << ", " << name << ":\n" << file;
    }
  }
}

// Only what the main file still holds is carried into the receiver's file: a write rolled back
// (the files read again) before the file opens leaves the receiver's own value, not the main
// file's value of an earlier day.
TEST_F(SettingDatabaseTest, ADeviceIdWrittenBeforeTheReceiversFileOpensIsCarriedOnlyWhileStored) {
  const std::string asic = "Stng/Gnss/ASIC_Frequency";
  const int flags = Settings::BaseSettingObject::FlagsForId(asic);
  const std::string kept = "[F2]\nStng/Gnss/ASIC_Frequency=5\n\n[GROUP]\nCUR_GROUP=F2\n\n";
  const struct {
    bool rolledBack;
    const wchar_t* expected;
  } cases[] = {{false, L"9"}, {true, L"5"}};
  for (const auto& c : cases) {
    Write("data/Settings/SubDB/R10.ini", kept);
    Write("data/KP4Settings.ini", "[F2]\nStng/Gnss/ASIC_Frequency=3\n\n[GROUP]\nCUR_GROUP=F2\n\n");
    OpenModel();
    ASSERT_TRUE(model.database.SetValue(asic, L"9", flags));
    if (c.rolledBack) {
      model.database.ReloadFiles();
    } else {
      ASSERT_TRUE(model.database.SaveFiles());
    }
    model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R10");
    std::wstring value;
    EXPECT_TRUE(model.database.GetValue(asic, flags, value));
    EXPECT_EQ(c.expected, value) << "rolled back: " << c.rolledBack;
    model.database.Close();
  }
}

TEST_F(SettingDatabaseTest, OutsideNamesCannotLeaveTheSettingsFolder) {
  OpenModel();
  model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R10");
  EXPECT_TRUE(model.database.HasDeviceSettingsFile());
  for (const char* name : {"../../evil", "a/b", "..", ".", "x\\y", "\xc3\xa9"}) {
    model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), name);
    EXPECT_FALSE(model.database.HasDeviceSettingsFile()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Host("evil.ini")));

  std::wstring path;
  EXPECT_TRUE(Settings::MakeSettingsFilePath(L"/s", L"Field 2.v1-a_b", path));
  EXPECT_EQ(L"/s/Field 2.v1-a_b.ini", path);
  for (const wchar_t* name : {L"", L"..", L"../x", L"a/b", L"a\\b", L"a:b"})
    EXPECT_FALSE(Settings::MakeSettingsFilePath(L"/s", name, path)) << name;
}

TEST(SecretSettings, ValuesOfSecretIdsAreMasked) {
  for (const char* id :
       {"Stng/Communication/NetworkServices/tcp_server/settings/Password", "Stng/Connection/WiFi/Profile/Key",
        "Stng/Communication/GSM_GPRS/SimCard1/PIN"})
    EXPECT_EQ(L"***", Settings::ValueForLog(id, L"hunter2")) << id;
  for (const char* id : {"Stng/Common/System/SettingsName", "Stng/Communication/GSM_GPRS/SimCard1/UsePin",
                         "Stng/Support/UpdateFirmware/PackageKey"})
    EXPECT_EQ(L"Rover", Settings::ValueForLog(id, L"Rover")) << id;
}

// An earlier version took every id whose last name held "pin", "key", ... for a secret and kept
// its value in the secret file: such a value is read where the id lives now, a device id's in the
// next device file too; a real secret stays where it is.
TEST_F(SettingDatabaseTest, ValuesAnEarlierVersionTookForSecretsAreReadWhereTheyLiveNow) {
  const std::string usePin = "Stng/Communication/GSM_GPRS/SimCard1/UsePin";
  const std::string pin = "Stng/Communication/GSM_GPRS/SimCard1/PIN";
  const std::string index = "Stng/HydroGuidance/NewSpecialPoint/TmpInd";
  Write("data/KP4Settings.ini", "[F2]\n" + index + "=7\n\n[GROUP]\nCUR_GROUP=F2\n\n");
  Write("data/KP4Secrets.ini", "[F2]\n" + usePin + "=off\n" + pin + "=1234\n" + index + "=5\n\n[F3]\n" + index +
                                   "=6\n\n[GROUP]\nCUR_GROUP=F2\n\n");
  OpenModel();
  const auto stored = [this](const std::string& id) {
    std::wstring value = L"<none>";
    model.database.GetValue(id, Settings::BaseSettingObject::FlagsForId(id), value);
    return value;
  };
  EXPECT_EQ(stored(usePin), L"off");
  EXPECT_EQ(stored(pin), L"1234");
  EXPECT_EQ(stored(index), L"7") << "the main file's own value is the newer one";
  std::wstring other;
  EXPECT_TRUE(model.database.GetGroupValue(index, Settings::BaseSettingObject::FlagsForId(index), L"F3", other));
  EXPECT_EQ(other, L"6");
  const std::string secrets = Read("data/KP4Secrets.ini");
  EXPECT_EQ(secrets.find("UsePin"), std::string::npos) << secrets;
  EXPECT_EQ(secrets.find("TmpInd"), std::string::npos) << secrets;
  EXPECT_NE(secrets.find(pin + "=1234"), std::string::npos) << secrets;
  EXPECT_NE(MainFile().find(usePin + "=off"), std::string::npos) << MainFile();

  model.database.UseDeviceSettingsFile(Host("data/Settings/SubDB"), "R1");
  EXPECT_EQ(stored(usePin), L"off");
  EXPECT_EQ(stored(pin), L"1234");
  EXPECT_NE(Read("data/Settings/SubDB/R1.ini").find(usePin + "=off"), std::string::npos);
}

// A write into the database is in memory only and always succeeds; a key the file cannot hold
// is left out by the file itself, quietly, and what is written stays well formed.
TEST_F(SettingDatabaseTest, AWriteAlwaysSucceedsAndAKeyTheFileCannotHoldIsLeftOut) {
  OpenModel();
  TestSupport::DefaultLogCapture log;
  for (const char* id : {"Stng/__Custom__/a=b", "Stng/__Custom__/a\nb"})
    EXPECT_TRUE(model.database.SetValue(id, L"x", 16)) << id;
  EXPECT_TRUE(model.database.SetValue("Stng/__Custom__/plain", L"y", 16));
  EXPECT_EQ("", log.Text());
  EXPECT_TRUE(model.database.SaveFiles());
  EXPECT_EQ("[F2]\nStng/__Custom__/plain=y\n\n[GROUP]\nCUR_GROUP=F2\n\n", MainFile());
}

}  // namespace
}  // namespace SettingsTest
