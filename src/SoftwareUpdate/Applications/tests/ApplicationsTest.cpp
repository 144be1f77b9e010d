/*
 * Puts each application class through its id, size, version and upgrade steps, with parts in a
 * real repository on disk and fakes in place of the boards. A test stores parts with StorePart,
 * switches an application on by inserting its setting id into settingsOn, and then calls prepare,
 * run and finish in that order. Results are judged by the return codes and by what the fakes
 * recorded. The ApplicationKindsTest cases use no fixture, since they only match ids against kind
 * tests and search a list.
 */
#include "UpdateFixture.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Applications/WQGeoData.h"
#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "SoftwareUpdate/Applications/WQYQApplication.h"

#include "CoordinateSystemDB/CSDataBase.h"
#include "ReceiverServices/Firmware/WQReceiverApplication.h"

#include <gmock/gmock.h>

namespace {

using namespace UpgradableApplications;
using UpdateTest::App::Application;
namespace fs = std::filesystem;

const std::wstring kGeo = Ids::kGeoData;

class ApplicationsTest : public UpdateTest::UpdateFixture {};

TEST_F(ApplicationsTest, PackageSizeRuleCountsUnpackedZipsAndOtherFilesOfAnAvailablePart) {
  // The two entries unpack to 3000 + 2000 = 5000 bytes. Of the other files, version.txt has 11
  // bytes (7 characters, CR LF and two dots), the file named "zip" has 16 and bad.zip has 3. The
  // part's recorded size, 1234, comes back unchanged as the second value.
  const std::string zip = MakeZip("geo", {{"GeoData/a.txt", std::string(3000, 'a')}, {"GeoData/b.txt", std::string(2000, 'b')}});
  StorePart(kGeo, "GeoData", Util::CVersion(1, 0, 0, 0),
            {{"GeoData.ZIP", zip}, {"version.txt", "1.0.0.0\r\n.."}, {"zip", "not a zip at all"}, {"bad.zip", "PK?"}},
            1234);
  const auto stored = Stored(kGeo);
  ASSERT_TRUE(stored);
  // StorePart signs the folder and records the signature as a file of the part, so it counts
  // towards the size. Its length is taken from disk to keep the sum independent of the signature
  // format.
  const std::uint64_t signature = fs::file_size(PartFolder(kGeo, Util::CVersion(1, 0, 0, 0)) / "package.sig");
  // The unpacked entries, then the repository sizes of the version file, the file named "zip",
  // the zip that cannot be read, and the signature.
  EXPECT_EQ(PackageSizeRule(*stored, "WQGeoData"), SizeRequired(5000 + 11 + 16 + 3 + signature, 1234));
}

TEST_F(ApplicationsTest, SizeRulesOfPartsStillToDownloadAndOfApplicationsNotStored) {
  // One file marked as not available is enough to make the whole part count as still to download.
  // The package rule then gives the recorded sizes, 900000 unpacked and 700000 packed, instead of
  // measuring files, while the firmware rule gives no unpacked size.
  StorePart(kGeo, "GeoData", Util::CVersion(1, 0, 0, 0), {{"GeoData.zip", "x"}, {"version.txt", "y"}}, 700000, 900000,
            {"version.txt"});
  const auto stored = Stored(kGeo);
  ASSERT_TRUE(stored);
  EXPECT_EQ(PackageSizeRule(*stored, "WQGeoData"), SizeRequired(900000, 700000));
  EXPECT_EQ(WQKP4BaseFirmwareApplication::GetRequiredSize(*stored), SizeRequired(0, 700000));

  // Here all files of the part are available, so the firmware rule has nothing left to count and
  // gives 0 for both values, although the part is recorded with 700000.
  StorePart(Ids::kComBoard, "ComBoard", Util::CVersion(1, 0, 0, 0), {{"firmware.hex", "x"}}, 700000);
  EXPECT_EQ(WQKP4BaseFirmwareApplication::GetRequiredSize(*Stored(Ids::kComBoard)), SizeRequired(0, 0));

  Application notStored;  // ID 0
  // The part has a size of 5, yet both rules give 0: an application without a database ID is not
  // measured at all.
  notStored.AddPart(boost::make_shared<UpdateTest::App::ApplicationPart>(Util::CVersion(1, 0, 0, 0), 5));
  EXPECT_EQ(PackageSizeRule(notStored, "WQGeoData"), SizeRequired(0, 0));
  EXPECT_EQ(WQKP4BaseFirmwareApplication::GetRequiredSize(notStored), SizeRequired(0, 0));
}

TEST_F(ApplicationsTest, GeoDataVersionFile) {
  WQGeoData geo(environment);
  EXPECT_FALSE(geo.GetInstalledVersion().found) << "updating switched off reads nothing";
  settingsOn.insert(kGeoDataSettingId);
  const fs::path file = Nand() / "GeoData" / "version.txt";
  struct Case {
    const char* contents;  // null: no file
    Util::CVersion expected;
  };
  for (const Case& c : {Case{nullptr, {0, 0, 0, 0}}, Case{"1.2.3\n", {0, 0, 0, 0}}, Case{"2.0.1.7\r\nrest", {2, 0, 1, 7}},
                        Case{"3.1.0.2", {3, 1, 0, 2}},
                        // Read as text: a byte-order mark is no character, CR LF one line end.
                        Case{"\xEF\xBB\xBF" "5.4.3.2\n", {5, 4, 3, 2}}, Case{"1.2.3\r\n", {0, 0, 0, 0}}}) {
    // Removing the file first keeps the null case from reading what the round before it left
    // behind.
    fs::remove(file);
    if (c.contents) Write(file, c.contents);
    const InstalledVersion installed = geo.GetInstalledVersion();
    // With the setting on, found is true even without a version file; a missing or malformed file
    // shows only as version 0.0.0.0.
    EXPECT_TRUE(installed.found) << (c.contents ? c.contents : "(none)");
    EXPECT_EQ(installed.version, c.expected) << (c.contents ? c.contents : "(none)");
  }
}

TEST_F(ApplicationsTest, GeoDataInstallUnpacksTheNewestPartsPackageIntoTheInternalRoot) {
  const std::map<std::string, std::string> contents = {{"GeoData/version.txt", "4.0.0.1\n"},
                                                       {"GeoData/Grids/g.bin", std::string(70000, 'g')}};
  const std::string zip = MakeZip("geo", contents);
  StorePart(kGeo, "GeoData", Util::CVersion(1, 0, 0, 0), {{"GeoData.zip", zip}});
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GEODATA.ZIP", zip}});
  WQGeoData geo(environment);
  // The catalogue connection open before the package was found is let go, so that the next
  // catalogue query opens the catalogue the package brings.
  const std::weak_ptr<CoordinateSystemCommunication::CSDataBase> before =
      CoordinateSystemCommunication::CSDataBase::Instance();
  ASSERT_EQ(geo.UpgradePrepare(), 0);
  // A weak pointer keeps nothing alive, so expired() means that the last owner has released the
  // connection. Holding a shared pointer here would itself keep the old connection open.
  EXPECT_TRUE(before.expired());
  EXPECT_THAT(Util::WideToUtf8(geo.PreparedPath()), ::testing::HasSubstr("2.0.0.0"));
  ASSERT_EQ(geo.UpgradeRun(), 0);
  // Finishing answers 1 for the geo data, where the com board and the modem answer 0, and it also
  // forgets the prepared path.
  EXPECT_EQ(geo.UpgradeFinish(), 1);
  EXPECT_TRUE(geo.PreparedPath().empty());
  // The unzip program unpacks the same archive a second time as an independent reference. diff -r
  // returns 0 only if both trees hold the same files with the same contents.
  EXPECT_EQ(Shell("unzip -q -d '" + (root / "expected").string() + "' '" + (root / "geo.zip").string() + "'"), 0);
  EXPECT_EQ(Shell("diff -r '" + (root / "expected" / "GeoData").string() + "' '" + (Nand() / "GeoData").string() + "'"), 0);
  settingsOn.insert(kGeoDataSettingId);
  EXPECT_EQ(geo.GetInstalledVersion().version, Util::CVersion(4, 0, 0, 1));
}

TEST_F(ApplicationsTest, GeoDataPrepareFailsWhenOnlyAnOlderPartHoldsThePackage) {
  WQGeoData geo(environment);
  EXPECT_EQ(geo.UpgradePrepare(), -1) << "nothing stored";
  StorePart(kGeo, "GeoData", Util::CVersion(1, 0, 0, 0), {{"GeoData.zip", "x"}});
  StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"other.zip", "x"}});
  EXPECT_EQ(geo.UpgradePrepare(), -1);
  EXPECT_EQ(geo.GetUpgradePhase(), kPrepareStarted);
}

TEST_F(ApplicationsTest, ProgramIdByDeviceKind) {
  struct Case {
    int kind;
    const wchar_t* id;
  };
  for (const Case& c : {Case{kRodellYQ, Ids::kProgramRodellYQ}, Case{kOrvanteYQ, Ids::kProgramOrvante},
                        Case{kOrvanteJX, Ids::kProgramOrvante}, Case{kOrvanteQX, Ids::kProgramUnknown},
                        Case{kRodellQX, Ids::kProgramUnknown}}) {
    environment.deviceKind = [&c]() { return c.kind; };
    EXPECT_EQ(WQYQApplication(environment).GetApplicationUuid(), c.id) << c.kind;
  }
  environment.programVersion = []() { return std::wstring(L"3.2.1.0"); };
  // The version callback is already set at this point, so found is false only because the setting
  // is off.
  EXPECT_FALSE(WQYQApplication(environment).GetInstalledVersion().found);
  settingsOn.insert(kYQApplicationSettingId);
  EXPECT_EQ(WQYQApplication(environment).GetInstalledVersion().version, Util::CVersion(3, 2, 1, 0));
}

// The kind can be changed while an application holds the board, which shows that the id is worked
// out anew at each call. An empty prepared list means that the board was never asked to prepare.
struct FakeWinCeBoard : IWinCeBoard {
  bool UpgradePrepare(const std::wstring& a, const std::wstring& b, const std::wstring& c) override {
    prepared = {a, b, c};
    return true;
  }
  bool UpgradeRun() override { return true; }
  Util::CVersion GetVersion() override { return Util::CVersion(1, 0, 0, 0); }
  int GetBoardKind() override { return kind; }
  int kind = 2;
  std::vector<std::wstring> prepared;
};

TEST_F(ApplicationsTest, WindowsCEImageNeedsAllThreeFilesAndIdFollowsTheBoardKind) {
  auto board = std::make_shared<FakeWinCeBoard>();
  WQWindowsCEApplication ce(environment, board);
  EXPECT_EQ(ce.GetApplicationUuid(), Ids::kWindowsCEKind2);
  board->kind = 3;
  EXPECT_EQ(ce.GetApplicationUuid(), Ids::kWindowsCEKind3);
  board->kind = 7;
  EXPECT_EQ(ce.GetApplicationUuid(), Ids::kWindowsCEUnknown);
  board->kind = 3;
  // Two of the three images are present. Preparing must fail before the board is called, so that
  // it never receives an incomplete set.
  StorePart(Ids::kWindowsCEKind3, "CE", Util::CVersion(1, 0, 0, 0), {{"nk.NB0", "k"}, {"XLDRNAND.nb0", "x"}});
  EXPECT_EQ(ce.UpgradePrepare(), -1);
  EXPECT_TRUE(board->prepared.empty());
  StorePart(Ids::kWindowsCEKind3, "CE", Util::CVersion(1, 1, 0, 0), {{"nk.NB0", "k"}, {"XLDRNAND.nb0", "x"}, {"EBOOTND.nb0", "e"}});
  EXPECT_EQ(ce.UpgradePrepare(), 0);
  ASSERT_EQ(board->prepared.size(), 3u);
  // The board expects its three paths in a fixed order, with XLDRNAND first and nk last. An order
  // sorted by file name would start with EBOOTND instead.
  EXPECT_THAT(Util::WideToUtf8(board->prepared[0]), ::testing::EndsWith("XLDRNAND.nb0"));
  EXPECT_THAT(Util::WideToUtf8(board->prepared[2]), ::testing::EndsWith("nk.NB0"));

  // Without a board the application still answers: the unknown id, no installed version even with
  // its setting on, and -1 for a run.
  WQWindowsCEApplication placeholder(environment, nullptr);
  settingsOn.insert(kWindowsCESettingId);
  EXPECT_EQ(placeholder.GetApplicationUuid(), Ids::kWindowsCEUnknown);
  EXPECT_FALSE(placeholder.GetInstalledVersion().found);
  EXPECT_EQ(placeholder.UpgradeRun(), -1);
}

// The repository as it answers while its file select cannot run: the parts come without files.
class FileListUnreadable : public UpdateTest::App::IKP4DomainModel {
 public:
  // Only a reference is kept, so the real repository must outlive this wrapper.
  explicit FileListUnreadable(UpdateTest::App::IKP4DomainModel& real) : real_(real) {}
  boost::shared_ptr<Application> GetApplication(const std::wstring& uuid) override { return Unread(real_.GetApplication(uuid)); }
  boost::shared_ptr<Application> GetApplication(const boost::uuids::uuid& uuid) override {
    return Unread(real_.GetApplication(uuid));
  }
  std::vector<boost::shared_ptr<Application>> GetApplications() override { return real_.GetApplications(); }
  void CheckRepository() override {}
  void RemoveApplicationPart(UpdateTest::App::ApplicationPart&) override {}
  bool SaveApplication(Application&) override { return false; }

 private:
  static boost::shared_ptr<Application> Unread(boost::shared_ptr<Application> application) {
    if (application) {
      for (const auto& part : application->GetParts()) {
        // An empty file list alone would look like a package without files. Clearing the read flag
        // as well is what marks the list as unreadable, and callers have to tell the two apart.
        part.second->ClearFiles();
        part.second->SetFilesRead(false);
      }
    }
    return application;
  }
  UpdateTest::App::IKP4DomainModel& real_;
};

// The ready value is the board's answer to a preparation, 0 for yes and -1 for a refusal. The
// uploaded list keeps each path in call order, so a test can check both whether and with what the
// board was called.
struct FakeBoard : IBoardFirmware {
  Util::CVersion GetFWVersion() override { return reported; }
  Util::CVersion reported{1, 2, 0, 0};
  int PrepareFirmwareUpdate() override { return ready; }
  int UpdateFirmware(const std::wstring& path) override {
    uploaded.push_back(path);
    return 0;
  }
  int FinishFirmwareUpdate() override { return 0; }
  int ready = 0;
  std::vector<std::wstring> uploaded;
};

TEST_F(ApplicationsTest, ComBoardHandsTheNewestFirmwareToTheBoard) {
  auto board = std::make_shared<FakeBoard>();
  WQComBoardApplication com(environment, board);
  // The name is stored in capitals and is found all the same. The path given to the board keeps
  // that stored spelling, which matters on a file system that tells case apart.
  StorePart(Ids::kComBoard, "ComBoard", Util::CVersion(1, 0, 0, 0), {{"FIRMWARE.HEX", "hex"}});
  board->ready = -1;
  EXPECT_EQ(com.UpgradePrepare(), -1) << "board not ready";
  board->ready = 0;
  ASSERT_EQ(com.UpgradePrepare(), 0);
  EXPECT_EQ(com.UpgradeRun(), 0);
  ASSERT_EQ(board->uploaded.size(), 1u);
  EXPECT_THAT(Util::WideToUtf8(board->uploaded[0]), ::testing::EndsWith("FIRMWARE.HEX"));
  EXPECT_EQ(com.UpgradeFinish(), 0);
  EXPECT_TRUE(com.PreparedPath().empty());
  ASSERT_EQ(com.UpgradePrepare(), 0);
  // The -1 does not mean that the path was kept: it is cleared all the same, as the next check
  // shows.
  EXPECT_EQ(com.ClearPreparedFile(), -1);
  EXPECT_TRUE(com.PreparedPath().empty());
  com.UpgradeRun();
  EXPECT_EQ(board->uploaded.back(), L"") << "a cleared path reaches the board empty";
  EXPECT_EQ(WQUHFModemApplication(environment, board).GetApplicationUuid(), Ids::kUhfModem);
}

TEST_F(ApplicationsTest, PowerBoardIdByKindAndAMissingApplicationIsNothingToDo) {
  const std::pair<int, const wchar_t*> kinds[] = {
      {3, Ids::kPowerBoardRodellYQ}, {1, Ids::kPowerBoardOrvante}, {2, Ids::kPowerBoardOrvante}, {4, Ids::kPowerBoardUnknown}, {0, Ids::kPowerBoardUnknown}};
  for (const auto& kind : kinds) {
    environment.deviceKind = [&kind] { return kind.first; };
    EXPECT_EQ(WQPowerBoardApplication(environment, nullptr).GetApplicationUuid(), kind.second) << kind.first;
  }
  // Kind 3 makes the application look for kPowerBoardRodellYQ, the id under which the parts below
  // are stored.
  environment.deviceKind = [] { return 3; };
  int versionReads = 0;
  WQPowerBoardApplication board(environment, [&] {
    ++versionReads;
    return Util::CVersion(2, 1, 0, 7);
  });
  EXPECT_FALSE(board.GetInstalledVersion().found);
  EXPECT_EQ(versionReads, 0) << "switched off, the board is not asked";
  settingsOn.insert(kPowerBoardSettingId);
  EXPECT_TRUE(board.GetInstalledVersion().found);
  EXPECT_EQ(board.GetExtraInfo().flag, 1);

  EXPECT_EQ(board.UpgradePrepare(), 0) << "no power-board application stored";
  EXPECT_TRUE(board.FirmwarePath().empty());
  // Size 0 outweighs the file list: firmware.bin is recorded, yet preparing answers 0 and sets no
  // path. The next part has a size but lacks that file, and this counts as a failure with -1.
  StorePart(Ids::kPowerBoardRodellYQ, "PowerBoard", Util::CVersion(0, 9, 0, 0), {{"firmware.bin", "bin"}}, 0);
  EXPECT_EQ(board.UpgradePrepare(), 0) << "an empty package is nothing to do";
  EXPECT_TRUE(board.FirmwarePath().empty());
  StorePart(Ids::kPowerBoardRodellYQ, "PowerBoard", Util::CVersion(1, 0, 0, 0), {{"readme.txt", "x"}});
  EXPECT_EQ(board.UpgradePrepare(), -1) << "a package without firmware.bin";
  EXPECT_TRUE(board.FirmwarePath().empty());
  StorePart(Ids::kPowerBoardRodellYQ, "PowerBoard", Util::CVersion(1, 1, 0, 0), {{"firmware.bin", "bin"}});
  EXPECT_EQ(board.UpgradePrepare(), 0);
  EXPECT_THAT(Util::WideToUtf8(board.FirmwarePath()), ::testing::EndsWith("firmware.bin"));
  EXPECT_EQ(board.UpgradeRun(), 0);
  EXPECT_EQ(board.UpgradeFinish(), 0);
  EXPECT_FALSE(board.FirmwarePath().empty()) << "kept until the next preparation";

  // A stored package whose file list cannot be read is no package without files: it fails.
  FileListUnreadable unreadable(*repository);
  // The application is built after the repository has been swapped, so its environment already
  // points to the wrapper.
  environment.repository = &unreadable;
  WQPowerBoardApplication unread(environment, nullptr);
  EXPECT_EQ(unread.UpgradePrepare(), -1);
  EXPECT_TRUE(unread.FirmwarePath().empty());
}

TEST_F(ApplicationsTest, UhfModemNeedsItsApplicationAndAsksNothingWhileSwitchedOff) {
  auto modem = std::make_shared<FakeBoard>();
  WQUHFModemApplication uhf(environment, modem);
  EXPECT_FALSE(uhf.GetInstalledVersion().found);
  EXPECT_EQ(uhf.GetExtraInfo().flag, 0);
  EXPECT_EQ(uhf.UpgradePrepare(), -1) << "no UHF-modem application stored";
  settingsOn.insert(kUhfModemSettingId);
  EXPECT_TRUE(uhf.GetInstalledVersion().found);
  // A version the modem reports with a part unset is nothing installed: all four parts -1.
  modem->reported = Util::CVersion(1, 2, -1, 7);
  // One unset part spoils the whole version: 1.2.-1.7 becomes -1.-1.-1.-1 with found false, so no
  // half-valid number is passed on.
  const InstalledVersion partial = uhf.GetInstalledVersion();
  EXPECT_FALSE(partial.found);
  EXPECT_EQ(partial.version.ToString(), Util::CVersion(-1, -1, -1, -1).ToString());
  modem->reported = Util::CVersion(1, 2, 0, 0);
  // An empty package (size 0) is refused before the modem is asked, whatever files it lists.
  StorePart(Ids::kUhfModem, "UhfModem", Util::CVersion(0, 9, 0, 0), {{"firmware.xmd", "xmd"}}, 0);
  EXPECT_EQ(uhf.UpgradePrepare(), -1);
  EXPECT_TRUE(uhf.PreparedPath().empty());
  StorePart(Ids::kUhfModem, "UhfModem", Util::CVersion(1, 0, 0, 0), {{"firmware.xmd", "xmd"}});
  // The stored part is now complete, so the -1 can only come from the modem's own refusal.
  modem->ready = -1;
  EXPECT_EQ(uhf.UpgradePrepare(), -1) << "the modem refuses";
  modem->ready = 0;
  {
    FileListUnreadable unreadable(*repository);
    environment.repository = &unreadable;
    EXPECT_EQ(WQUHFModemApplication(environment, modem).UpgradePrepare(), -1) << "file list cannot be read";
    // The pointer goes back to the real repository before the wrapper's scope ends; otherwise the
    // environment would be left pointing to a destroyed object.
    environment.repository = repository.get();
  }
  ASSERT_EQ(uhf.UpgradePrepare(), 0);
  EXPECT_THAT(Util::WideToUtf8(uhf.PreparedPath()), ::testing::EndsWith("1.0.0.0/firmware.xmd"));
  EXPECT_EQ(uhf.UpgradeRun(), 0);
  EXPECT_THAT(Util::WideToUtf8(modem->uploaded.at(0)), ::testing::EndsWith("firmware.xmd"));
  EXPECT_EQ(uhf.UpgradeFinish(), 0);
  EXPECT_TRUE(uhf.PreparedPath().empty());
}

// Each id is put to all seven tests, and only the one in its row may accept it. This catches a
// test that accepts too much as well as one that misses its own id. A new kind needs its ids in
// the table and its test in both lists below.
TEST(ApplicationKindsTest, EveryIdBelongsToExactlyItsKind) {
  const std::vector<std::pair<const wchar_t*, KindTest>> table = {
      {Ids::kGeoData, &IsGeoDataApplication},          {Ids::kProgramRodellYQ, &IsYQApplication},
      {Ids::kProgramOrvante, &IsYQApplication},        {L"081146D4-C304-4A0A-B3B2-49FC79C212B8", &IsGnssFirmwareApplication},
      {L"59b4146f-6e04-4b0a-ba55-05261bb335ee", &IsGnssFirmwareApplication},
      {Ids::kPowerBoardRodellYQ, &IsPowerBoardApplication}, {Ids::kPowerBoardOrvante, &IsPowerBoardApplication},
      {Ids::kComBoard, &IsComBoardApplication},        {Ids::kUhfModem, &IsUHFModemApplication},
      {Ids::kWindowsCEKind2, &IsWindowsCEApplication}, {Ids::kWindowsCEKind3, &IsWindowsCEApplication},
  };
  // The order matters: classTests further down is matched to this list by index, so entry i of
  // both must stand for the same kind.
  const std::vector<KindTest> tests = {&IsGeoDataApplication,    &IsYQApplication,        &IsGnssFirmwareApplication,
                                       &IsPowerBoardApplication, &IsComBoardApplication,  &IsUHFModemApplication,
                                       &IsWindowsCEApplication};
  for (const auto& row : table) {
    for (KindTest test : tests) EXPECT_EQ(test(ParseUuid(row.first)), test == row.second) << Util::WideToUtf8(row.first);
  }
  const auto other = ParseUuid(L"{00000000-0000-0000-0000-000000000001}");
  for (KindTest test : tests) EXPECT_FALSE(test(other));
  // The unknown id is not a UUID text, so parsing throws, and it cannot be a row of the table.
  EXPECT_THROW(ParseUuid(Ids::kProgramUnknown), std::runtime_error);

  // Each application class answers for its own kind as the free tests do.
  const std::vector<ApplicationKindTest> classTests = {
      &WQGeoData::IsGeoDataApplication,         &WQYQApplication::IsYQApplication,
      &Firmware::WQReceiverApplication::IsReceiverApplication, &WQPowerBoardApplication::IsPowerBoardApplication,
      &WQComBoardApplication::IsComBoardApplication, &WQUHFModemApplication::IsUhfModemApplication,
      &WQWindowsCEApplication::IsWinCEApplication};
  for (const auto& row : table) {
    for (std::size_t i = 0; i < tests.size(); ++i)
      EXPECT_EQ(classTests[i](ParseUuid(row.first)), tests[i] == row.second) << Util::WideToUtf8(row.first) << " " << i;
  }
  for (ApplicationKindTest test : classTests) EXPECT_FALSE(test(other));
}

TEST(ApplicationKindsTest, FindApplicationOfKindTakesTheFirstFromTheFront) {
  InstallList list;
  EXPECT_EQ(FindApplicationOfKind(list.begin(), list.end(), &WQGeoData::IsGeoDataApplication), list.end());
  for (const wchar_t* id : {L"00000000-0000-0000-0000-000000000001", Ids::kGeoData, Ids::kGeoData}) {
    Application record;
    record.SetUUID(ParseUuid(id));
    // The list size at that moment, 0, 1 or 2, is added to the name, so the two geo data records
    // differ in name although they share an id.
    record.SetName(Util::WideToUtf8(id) + std::to_string(list.size()));
    list.push_back(record);
  }
  const auto found = FindApplicationOfKind(list.begin(), list.end(), &WQGeoData::IsGeoDataApplication);
  ASSERT_NE(found, list.end());
  // Geo data stands at positions 1 and 2, and the search has to stop at the first of them.
  EXPECT_EQ(found - list.begin(), 1);
  for (ApplicationKindTest test : {&WQYQApplication::IsYQApplication, &WQComBoardApplication::IsComBoardApplication,
                                   &WQWindowsCEApplication::IsWinCEApplication})
    EXPECT_EQ(FindApplicationOfKind(list.begin(), list.end(), test), list.end());
}

}  // namespace
