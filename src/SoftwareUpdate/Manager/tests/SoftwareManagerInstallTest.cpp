#include "SoftwareManagerFixture.h"

#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gmock/gmock.h>

#include <chrono>

#include <unistd.h>

namespace {

using namespace UpgradableApplications;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;
using namespace WQKP4::SoftwareManager;

const std::wstring kGeo = Ids::kGeoData;
const std::wstring kProgram = Ids::kProgramRodellYQ;
const std::wstring kGnss = L"081146D4-C304-4A0A-B3B2-49FC79C212B8";

std::string Lower(const std::wstring& id) { return Util::WideToUtf8(UpdateTest::App::UuidToText(ParseUuid(id))); }

struct FakeComponent : WQKP4CUpgradable {
  explicit FakeComponent(std::wstring id) : id(std::move(id)) {}
  const std::wstring& GetApplicationUuid() const override { return id; }
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application&) override { return {0, 0}; }
  InstalledVersion GetInstalledVersion() override { return {}; }
  bool IsUpdateEnabled() override { return true; }
  ExtraInfo GetExtraInfo() override { return {}; }
  int DoPrepareUpgrade() override { return 0; }
  int DoUpgrade() override {
    ++runs;
    return 0;
  }
  int DoPostUpgrade() override { return 0; }
  int ClearPreparedFile() override { return 0; }
  std::wstring id;
  int runs = 0;
};

struct FakeBoard : IBoardFirmware {
  Util::CVersion GetFWVersion() override { return Util::CVersion(1, 0, 0, 0); }
  int PrepareFirmwareUpdate() override { return 0; }
  int UpdateFirmware(const std::wstring&) override { return 0; }
  int FinishFirmwareUpdate() override { return 0; }
};

class SoftwareManagerInstallTest : public UpdateTest::SoftwareManagerFixture {
 protected:
  void StoreGeoData() {
    geoZip = MakeZip("geo", {{"GeoData/version.txt", "2.0.0.0\n"}, {"GeoData/data.bin", std::string(50000, 'd')}});
    StorePart(kGeo, "GeoData", Util::CVersion(2, 0, 0, 0), {{"GeoData.zip", geoZip}});
  }
  void StoreProgram() {
    StorePart(kProgram, "Program", Util::CVersion(2, 0, 0, 0), {{"Installer.exe", Read(INSTALLER_STAND_IN)}, {"YQ", "program"}});
  }
  ApplicationMap Installed() {
    return InstalledMap({{kGeo, Util::CVersion(1, 0, 0, 0)}, {kProgram, Util::CVersion(1, 0, 0, 0)},
                         {Ids::kUhfModem, Util::CVersion(1, 0, 0, 0)}, {Ids::kComBoard, Util::CVersion(1, 0, 0, 0)},
                         {Ids::kPowerBoardRodellYQ, Util::CVersion(1, 0, 0, 0)}, {kGnss, Util::CVersion(1, 0, 0, 0)}});
  }
  std::string Pid() const { return std::to_string(::getpid()); }
  std::string ProgramDir() const { return (root / "program").string(); }

  std::string geoZip;
};

TEST_F(SoftwareManagerInstallTest, TheFirstTargetKeepsTheMainBoardOnAndAddsThePortOnce) {
  for (std::uint32_t target : {UHFModem, ComBoard, YQApplication}) Software().AddInstallerTarget(target);
  EXPECT_EQ(Software().InstallerTargets(), 56u);
  EXPECT_THAT(powerCalls, ElementsAre("0 on 1"));
  EXPECT_EQ(Software().Arguments().Text(), "Installer.exe  /PwBrdPort \"Serial:COM3:115200\" ");
}

// Values go to the installer as the settings and folders give them: each is one entry of the
// argument vector, so a quote or a letter in a number can neither add nor split a switch.
TEST_F(SoftwareManagerInstallTest, InstallerArgumentsReachTheInstallerAsGiven) {
  StoreProgram();
  texts["Stng/Connection/PowerBoard/SerialPort/PortIndex"] = L"7a";
  const std::string folder = (root / "pro\"gram").string();
  fs::create_directories(folder);
  Software();
  software.reset();
  WQKP4::SoftwareManager::SoftwareManagerEnvironment env = Software().GetEnvironment();
  env.programDirectory = [folder] { return Util::Utf8ToWide(folder); };
  software = std::make_unique<WQKP4SoftwareManager>(env);
  TestSupport::LogCapture log;
  EXPECT_EQ(Software().InstallUpdates(Installed()), 1);
  auto runs = RecordedRuns();
  for (int i = 0; i < 500 && runs.empty(); ++i) runs = RecordedRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_THAT(runs[0], HasSubstr("|/ProgramDir|" + folder + "|/PwBrdPort|Serial:COM7a:115200|/PPID|" + Pid()));
  EXPECT_THAT(Util::WideToUtf8(log.Text()), Not(HasSubstr("refused")));

  InstallerArguments arguments;
  arguments.AddProgramDirectory("/opt/a \"b");
  arguments.AddPowerBoardPort("", "", "");
  arguments.AddParentProcess(42);
  EXPECT_THAT(arguments.Vector(), ElementsAre("/ProgramDir", "/opt/a \"b", "/PwBrdPort", "Serial::", "/PPID", "42"));
  EXPECT_EQ(arguments.Text(), "Installer.exe  /ProgramDir \"/opt/a \"b\"  /PwBrdPort \"Serial::\"  /PPID 42");
}

TEST_F(SoftwareManagerInstallTest, PowerOffComBoardSavesTheRadiosAndWaitsWithADeadline) {
  // Already off: nothing saved or written, and a restore writes nothing never read.
  EXPECT_TRUE(Software().PowerOffComBoard());
  Software().RestorePowerSettings();
  EXPECT_TRUE(writes.empty());

  power[2] = true;
  settingsOn.insert("Stng/Common/Power/WiFi");
  settingsOn.insert("Stng/Common/Power/BT");
  EXPECT_TRUE(Software().PowerOffComBoard());
  EXPECT_THAT(writes, ElementsAre("Stng/Common/Power/UHF=off", "Stng/Common/Power/GSM_GPRS=off",
                                  "Stng/Common/Power/WiFi=off", "Stng/Common/Power/BT=off",
                                  "Stng/Common/Power/BT_WF=off", "Stng/Common/Power/Comm=off"));
  EXPECT_THAT(writeModes, Each(Settings::kStoreWithoutMapping)) << "stored at once, the modules switched by hand";
  EXPECT_THAT(modules, ElementsAre(0, 10, 30, 40, 20));
  EXPECT_THAT(sleeps, ElementsAre(2000));
  writes.clear();
  writeModes.clear();
  Software().RestorePowerSettings();
  EXPECT_THAT(writes, ElementsAre("Stng/Common/Power/UHF=off", "Stng/Common/Power/GSM_GPRS=off",
                                  "Stng/Common/Power/WiFi=on", "Stng/Common/Power/BT=on", "Stng/Common/Power/BT_WF=off"));
  EXPECT_THAT(writeModes, ElementsAre(2, 2, 2, 2, 2));

  power[2] = true;
  comBoardStuck = true;
  sleeps.clear();
  EXPECT_FALSE(Software().PowerOffComBoard());
  EXPECT_EQ(sleeps.size(), 201u);
}

TEST_F(SoftwareManagerInstallTest, RunInstallerWithoutTargetsDoesNothing) {
  bool started = true;
  EXPECT_FALSE(Software().RunInstaller(started));
  EXPECT_FALSE(started);
  EXPECT_TRUE(events.empty());
}

TEST_F(SoftwareManagerInstallTest, NoInstallerAnywhereSwitchesTheBoardBackOn) {
  StorePart(kProgram, "Program", Util::CVersion(2, 0, 0, 0), {{"YQ", "program"}});
  power[2] = true;
  TestSupport::LogCapture log;
  EXPECT_EQ(Software().InstallUpdates(Installed()), 0);
  EXPECT_THAT(events, ElementsAre("start-all", "start " + Lower(kProgram), "finish", "installer-needed",
                                  "error There is no installer", "finish-all installer"));
  const std::string logged = Util::WideToUtf8(log.Text());
  EXPECT_THAT(logged, HasSubstr("Installer.exe not found anywhere\n"));
  EXPECT_THAT(logged, Not(HasSubstr("Error:There is no installer"))) << "the event is raised without a line of its own";
  EXPECT_EQ(Software().InstallerTargets(), 0u);
  EXPECT_TRUE(power[2]);
  EXPECT_EQ(writes.back(), "Stng/Common/Power/Comm=on");
  EXPECT_EQ(powerCalls.back(), "0 on 0") << "the resume mode is undone";
}

TEST_F(SoftwareManagerInstallTest, InstallsGeoDataAndStartsTheInstallerWithItsArgumentVector) {
  StoreGeoData();
  StoreProgram();
  TestSupport::LogCapture log;
  EXPECT_EQ(Software().InstallUpdates(Installed()), 1);
  EXPECT_THAT(events, ElementsAre("start-all", "start " + Lower(kProgram), "finish", "start " + Lower(kGeo), "finish",
                                  "installer-needed", "finish-all installer"));
  EXPECT_THAT(Util::WideToUtf8(log.Text()), Not(HasSubstr("Installer command line")));
  EXPECT_EQ(Shell("unzip -q -d '" + (root / "expected").string() + "' '" + (root / "geo.zip").string() + "'"), 0);
  EXPECT_EQ(Shell("diff -r '" + (root / "expected" / "GeoData").string() + "' '" + (Nand() / "GeoData").string() + "'"), 0);

  auto runs = RecordedRuns();
  for (int i = 0; i < 500 && runs.empty(); ++i) runs = RecordedRuns();  // the record is written before the signal
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_THAT(runs[0], ::testing::MatchesRegex(".*/private/\\.installer-[^/]+/Installer\\.exe\\|/ProgramDir\\|" + ProgramDir() +
                                                   "\\|/PwBrdPort\\|Serial:COM3:115200\\|/PPID\\|" + Pid()));
  // A second run in the same process starts from fresh arguments.
  events.clear();
  EXPECT_EQ(Software().InstallUpdates(Installed()), 1);
  runs = RecordedRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].substr(runs[1].find("|/ProgramDir")), runs[0].substr(runs[0].find("|/ProgramDir")));
}

TEST_F(SoftwareManagerInstallTest, APartChangedAfterItsDownloadIsNotInstalledAndStartsNothing) {
  StoreGeoData();
  StoreProgram();
  {
    std::fstream installer(PartFolder(kProgram, Util::CVersion(2, 0, 0, 0)) / "Installer.exe",
                           std::ios::in | std::ios::out | std::ios::binary);
    installer.seekp(100);
    installer.put('\x5a');
  }
  EXPECT_EQ(Software().InstallUpdates(Installed()), 0);
  ASSERT_GE(events.size(), 2u);
  EXPECT_THAT(events[1], HasSubstr("error Package verification failed: Program (MD5 mismatch: Installer.exe)"));
  EXPECT_THAT(events, ::testing::Contains("start " + Lower(kGeo)));
  EXPECT_EQ(events.back(), "finish-all no-installer");
  EXPECT_TRUE(RecordedRuns().empty());
  EXPECT_TRUE(fs::exists(Nand() / "GeoData" / "data.bin"));
}

TEST_F(SoftwareManagerInstallTest, AnInstallerThatNeverSignalsIsReportedAndTheBoardComesBack) {
  StoreProgram();
  setenv("YQ_INSTALLER_MODE", "never", 1);
  power[2] = true;
  Software();
  software.reset();
  WQKP4::SoftwareManager::SoftwareManagerEnvironment env = Software().GetEnvironment();
  env.installerSignalTimeout = std::chrono::milliseconds(300);
  software = std::make_unique<WQKP4SoftwareManager>(env);
  EXPECT_EQ(Software().InstallUpdates(Installed()), 0);
  EXPECT_THAT(events, ::testing::Contains("error Can not launch Installer"));
  EXPECT_EQ(events.back(), "finish-all installer");
  EXPECT_TRUE(power[2]);
  EXPECT_EQ(writes.back(), "Stng/Common/Power/Comm=on");
}

TEST_F(SoftwareManagerInstallTest, StartTimeIsTheSystemFileTimeInMilliseconds) {
  StoreGeoData();
  TestSupport::LogCapture log;
  const auto unixMs = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const std::int64_t before = unixMs();
  Software().InstallUpdates(Installed());
  const std::int64_t after = unixMs();
  const std::string text = Util::WideToUtf8(log.Text());
  const std::size_t at = text.find("Start time:");
  ASSERT_NE(at, std::string::npos) << text;
  const std::int64_t logged = std::stoll(text.substr(at + std::string("Start time:").size()));
  // Counted from 1601-01-01, as the file time is.
  const std::int64_t offset = 11644473600000;
  EXPECT_GE(logged, before + offset);
  EXPECT_LE(logged, after + offset);
}

TEST_F(SoftwareManagerInstallTest, KindsInstallInTheirFixedOrderOneEach) {
  auto board = std::make_shared<FakeBoard>();
  auto gnss = std::make_shared<FakeComponent>(kGnss);
  devices.uhfModem = [this, board]() { return std::make_shared<WQUHFModemApplication>(environment, board); };
  devices.comBoard = [this, board]() { return std::make_shared<WQComBoardApplication>(environment, board); };
  devices.powerBoard = [this]() {
    return std::make_shared<WQPowerBoardApplication>(environment, []() { return Util::CVersion(1, 0, 0, 0); });
  };
  devices.receiver = [gnss](const boost::uuids::uuid&) { return gnss; };
  StoreGeoData();
  StoreProgram();
  StorePart(Ids::kUhfModem, "UHF", Util::CVersion(2, 0, 0, 0), {{"firmware.xmd", "u"}});
  StorePart(Ids::kComBoard, "Com", Util::CVersion(2, 0, 0, 0), {{"firmware.hex", "c"}});
  StorePart(Ids::kPowerBoardRodellYQ, "Power", Util::CVersion(2, 0, 0, 0), {{"firmware.bin", "p"}});
  StorePart(kGnss, "GNSS", Util::CVersion(2, 0, 0, 0), {{"firmware.zip", "g"}});
  receiverState = 0;  // the receiver does not come back in time
  power[2] = true;
  EXPECT_EQ(Software().InstallUpdates(Installed()), 1);
  std::vector<std::string> starts;
  for (const auto& event : events)
    if (event.rfind("start ", 0) == 0 || event.rfind("error", 0) == 0) starts.push_back(event);
  EXPECT_THAT(starts, ElementsAre("start " + Lower(Ids::kUhfModem), "start " + Lower(kGnss),
                                  "error The GNSS receiver did not come back after the firmware update",
                                  "start " + Lower(Ids::kComBoard), "start " + Lower(Ids::kPowerBoardRodellYQ),
                                  "start " + Lower(kProgram), "start " + Lower(kGeo)));
  EXPECT_EQ(gnss->runs, 1);
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 500), 3) << "1.5 s of receiver polls";
  EXPECT_EQ(std::count(powerCalls.begin(), powerCalls.end(), "2 off 0"), 1) << "the board goes off once";
  auto runs = RecordedRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_THAT(runs[0], HasSubstr("|/PwBrdPort|Serial:COM3:115200|/PwBrdFirmware|"));
  EXPECT_THAT(runs[0], HasSubstr("firmware.bin|/ProgramDir|" + ProgramDir() + "|/PPID|" + Pid()));
}

}  // namespace
