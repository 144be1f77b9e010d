// yq-tool update install over a repository filled from update-service-sim by yq-tool update
// download, with the installer stand-in packed as the program package's "Installer.exe".

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolProcess.h"

#include "FirmwareZip.h"
#include "Simulator.h"
#include "Utils/Paths/FolderRoots.h"

namespace {

namespace fs = std::filesystem;

const char kGeo[] = "740d91f8-193d-4a4b-bed9-1ec14d34c1c5";
const char kProgram[] = "386f740a-77d1-42b8-8376-6e72bdcd5151";
// The simulated board reports a revision from 4 on.
const char kGnss[] = "59b4146f-6e04-4b0a-ba55-05261bb335ee";

class UpdateInstallTest : public YqToolTest::ToolProcessTest {
 protected:
  // When an ASSERT fails here, GoogleTest skips the test body but still calls TearDown, which
  // therefore has to cope with a service that was never started.
  void SetUp() override {
    ToolProcessTest::SetUp();
    ASSERT_EQ(Run("cd " + P(root) + " && openssl genpkey -algorithm ed25519 -out key.pem && openssl pkey -in key.pem -pubout -out key.pub"), 0);
    Write(root / "src" / "GeoData" / "version.txt", "2.0.0.0\n");
    Write(root / "src" / "GeoData" / "Grids" / "grid.bin", std::string(40000, 'g'));
    // Packing from "src" makes the entry names begin with "GeoData/", the folder that later
    // appears below the NAND root.
    ASSERT_EQ(Run("cd " + P(root / "src") + " && zip -qr ../GeoData.zip GeoData"), 0);
    Offer(kGeo, "GeoData", {{"GeoData.zip", Read(root / "GeoData.zip")}});
    Offer(kProgram, "Program", {{"Installer.exe", Read(INSTALLER_STAND_IN)}, {"YQ", "program"}});
    std::string error;
    ASSERT_TRUE(GnssSim::WriteFirmwareFixture((root / "firmware.zip").string(), GnssSim::FixtureOptions(), error)) << error;
    Offer(kGnss, "GNSS", {{"firmware.zip", Read(root / "firmware.zip")}}, "99.0.0.0");
    // The trailing "&" lets the shell return at once while the service keeps running. Its process
    // id goes to a file for TearDown, and its output goes to another from which the port is read.
    ASSERT_EQ(Run("'" UPDATE_SERVICE_SIM "' --root " + P(root / "offers") + " > " + P(root / "sim.out") +
                  " 2>&1 & echo $! > " + P(root / "sim.pid")),
              0);
    // Polls up to 500 times with 10 ms pauses, so the service has about five seconds to announce
    // its port.
    for (int i = 0; i < 500 && port.empty(); ++i) {
      const std::string text = Read(root / "sim.out");
      // The newline is required so that a half-written number is not taken for the port. With
      // "PORT 8080\n" the newline is at index 9, and the 4 characters from index 5 give "8080".
      if (text.rfind("PORT ", 0) == 0 && text.find('\n') != std::string::npos) port = text.substr(5, text.find('\n') - 5);
      if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(port.empty());
    std::string out;
    ASSERT_EQ(Tool(std::string("download --uuid ") + kGeo + " --uuid " + kProgram + " --uuid " + kGnss +
                       " --endpoint http://127.0.0.1:" + port + "/cgi-bin/wqgnss/cgi --key " + P(root / "key.pub"),
                   &out),
              0)
        << out;
  }
  void TearDown() override {
    board.reset();
    const std::string pid = Read(root / "sim.pid");
    // The file reads as empty if SetUp stopped before starting the service, and std::stoi would
    // throw on that. The newline echo writes after the number does no harm, as stoi stops there.
    if (!pid.empty()) kill(std::stoi(pid), SIGKILL);
    ToolProcessTest::TearDown();
  }

  // Lays out one offer as uuid/version/files, with the display name one level up beside the
  // versions. Signing comes last because the signature covers the files' contents, so a file
  // changed afterwards no longer verifies.
  void Offer(const std::string& uuid, const std::string& name, const std::map<std::string, std::string>& files,
             const std::string& version = "2.0.0.0") {
    const fs::path folder = root / "offers" / uuid / version;
    Write(root / "offers" / uuid / "name.txt", name);
    for (const auto& file : files) Write(folder / file.first, file.second);
    ASSERT_EQ(Tool("sign-part " + P(root / "key.pem") + " " + P(folder) + " " + uuid + " " + version), 0);
  }

  int Tool(const std::string& args, std::string* out = nullptr) const {
    return Run("YQ_DEVICE_ROOT=" + P(root) + " YQ_NAND_ROOT=" + P(root / "nand") + " YQ_SDCARD_ROOT=" + P(root / "card") +
                   " YQ_INSTALLER_EVENT=/yq-tool-test-" + root.filename().string() + " YQ_INSTALLER_RECORD=" +
                   P(root / "record.txt") + " '" YQ_TOOL_PROGRAM "' update " + args,
               out);
  }
  int Install(std::string* out, const std::string& more = "") const {
    return Tool("install --device-kind 3 --program-version 1.0.0.0 --power-port COM:3:115200 --key " + P(root / "key.pub") +
                    more,
                out);
  }
  // The simulated board with its boot loader on "sharedmem:GTA1" and its power line on
  // "sharedmem:POWER1", below this test's device root (which the tool is given too).
  void StartBoard() {
    // The board lives in this process, so the variable given to the tool's own process does not
    // reach it. It has to be set before the folder roots are reloaded, and both before the
    // channels are added.
    setenv("YQ_DEVICE_ROOT", root.c_str(), 1);
    Util::ReloadFolderRoots();
    GnssSim::Scenario scenario;
    std::string error;
    // The scenario names the same zip that was offered as the GNSS part, which lets the board
    // compare the images it receives with it.
    ASSERT_TRUE(GnssSim::ParseScenario("firmware zip " + (root / "firmware.zip").string() + "\nfirmware boot-window 300\n",
                                       scenario, error))
        << error;
    board = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    ASSERT_TRUE(board->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(board->AddPowerControl(L"POWER1"));
    ASSERT_TRUE(board->Start());
    // Returns only once the board's firmware is running, so the tool does not meet a board that is
    // still starting.
    ASSERT_TRUE(board->GetTranscript().WaitFor(
        [](const GnssSim::TranscriptEntry& e) { return e.bytes == "boot loader: firmware started"; }, 5000));
  }
  static void Write(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string P(const fs::path& path) { return "'" + path.string() + "'"; }

  std::string port;
  std::unique_ptr<GnssSim::Simulator> board;
};

TEST_F(UpdateInstallTest, InstallsGeoDataAndStartsTheInstallerWithItsArguments) {
  std::string out;
  ASSERT_EQ(Tool("apps --device-kind 3", &out), 0);
  EXPECT_THAT(out, ::testing::HasSubstr(std::string("program\t") + kProgram + "\n"));
  EXPECT_THAT(out, ::testing::HasSubstr("windows-ce\t-\n"));

  ASSERT_EQ(Install(&out), 0) << out;
  EXPECT_THAT(out, ::testing::EndsWith("event finish-all installer\ninstaller started\n"));
  ASSERT_EQ(Run("unzip -q -d " + P(root / "expected") + " " + P(root / "GeoData.zip")), 0);
  // diff -r exits with 0 only if both trees hold the same files with the same bytes, so a missing
  // or surplus file fails as well.
  EXPECT_EQ(Run("diff -r " + P(root / "expected" / "GeoData") + " " + P(root / "nand" / "GeoData")), 0);
  const std::string record = Read(root / "record.txt");
  // The installer runs from a ".installer-" folder directly below the NAND root, not from the
  // repository. Each option is followed by its value on the next line, and the port given as
  // COM:3:115200 arrives as Serial:COM3:115200.
  EXPECT_THAT(record, ::testing::MatchesRegex(".*/nand/\\.installer-[^/]+/Installer\\.exe\n/ProgramDir\n/[^\n]+\n"
                                              "/PwBrdPort\nSerial:COM3:115200\n/PPID\n[0-9]+\n--\n"));

  // Nothing is left to install once GeoData reports its new version; the program still is.
  ASSERT_EQ(Tool("remove-installed --device-kind 3 --program-version 2.0.0.0", &out), 0);
  // Rows put the installed version before the offered one, so two equal versions side by side
  // would be a part listed although it is up to date.
  EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("2.0.0.0\t2.0.0.0")));
}

TEST_F(UpdateInstallTest, FlashesTheSimulatedBoardThenReplacesGeoDataAndStartsTheInstaller) {
  StartBoard();
  std::string out;
  ASSERT_EQ(Install(&out, " --receiver sharedmem:GTA1 --power sharedmem:POWER1"), 0) << out;
  EXPECT_THAT(out, ::testing::HasSubstr(std::string("event start ") + kGnss + "\n"));
  EXPECT_THAT(out, ::testing::EndsWith("event finish-all installer\ninstaller started\n"));
  std::vector<std::string> images;
  // Keeps only the boot loader's notes about images, as the transcript holds other entries too,
  // such as the one StartBoard waits for.
  for (const std::string& note : board->GetTranscript().Notes())
    if (note.find("image") != std::string::npos && note.find("boot loader: ") != std::string::npos) images.push_back(note);
  // The RAM loader before each flash image, each received byte for byte.
  ASSERT_EQ(images.size(), 4u) << out;
  for (const std::string& image : images) EXPECT_THAT(image, ::testing::HasSubstr("equal to the zip"));
  EXPECT_EQ(Run("diff -r " + P(root / "src" / "GeoData") + " " + P(root / "nand" / "GeoData")), 0);
  EXPECT_THAT(Read(root / "record.txt"), ::testing::HasSubstr("/PPID\n"));
}

TEST_F(UpdateInstallTest, CheckCountsOfferedVersionsThatDifferFromTheInstalledOnes) {
  std::string out;
  const std::string service = " --endpoint http://127.0.0.1:" + port + "/cgi-bin/wqgnss/cgi --key " + P(root / "key.pub");
  // GeoData has no version file (0.0.0.0); the program runs the offered version.
  ASSERT_EQ(Tool("check --device-kind 3 --program-version 2.0.0.0" + service, &out), 0) << out;
  // The columns are identifier, name, installed version and offered version.
  EXPECT_THAT(out, ::testing::HasSubstr(std::string(kGeo) + "\tGeoData\t0.0.0.0\t2.0.0.0\n"));
  EXPECT_THAT(out, ::testing::HasSubstr(std::string(kProgram) + "\tProgram\t2.0.0.0\n"));
  EXPECT_THAT(out, ::testing::EndsWith("updates 1\n"));
}

TEST_F(UpdateInstallTest, ManualUpdateAsksInstallsAndRequestsTheQuit) {
  std::string out;
  const std::string common = "manual --device-kind 3 --program-version 1.0.0.0 --power-port COM:3:115200 --key " +
                             P(root / "key.pub") + " --endpoint http://127.0.0.1:" + port + "/cgi-bin/wqgnss/cgi";
  ASSERT_EQ(Tool(common + " --answer no", &out), 0) << out;
  // The update screens' model saw the manual update end without a download or an installation.
  EXPECT_EQ(out,
            "question 2\nmodel download 0%\n"
            "UpdateServiceClient\nAction:unknown\nReturnCode:Finish\n"
            "SoftwareManager\nAction:Reading versions\nReturnCode:Finish\n"
            "UpdateSoftwareManager\nAction:manual update\nReturnCode:Finish\n")
      << "declined: nothing else happens";
  // The declined run must leave no GeoData folder, otherwise the comparison after the second run
  // would prove nothing about that run.
  EXPECT_FALSE(fs::exists(root / "nand" / "GeoData"));
  // No storage card: the backup questions follow; going on without a backup installs.
  ASSERT_EQ(Tool(common + " --answer yes --answer yes --answer yes", &out), 0) << out;
  // The parts were downloaded by the check before; the model saw the manual update finish.
  EXPECT_THAT(out, ::testing::StartsWith("question 2\nquestion 202\nquestion 4\nmodel download 0%\n"));
  EXPECT_THAT(out, ::testing::EndsWith("UpdateSoftwareManager\nAction:manual update\nReturnCode:Finish\nquit requested\n"));
  EXPECT_EQ(Run("diff -r " + P(root / "src" / "GeoData") + " " + P(root / "nand" / "GeoData")), 0);
  EXPECT_TRUE(fs::exists(root / "record.txt"));
}

// "RetryDownload" N allows N - 1 download passes (1 none), so 2 is the one pass whose requests
// the stalling service counts.
TEST_F(UpdateInstallTest, RetryDownloadTwoMakesExactlyOneDownloadRequest) {
  std::string out;
  // SetUp has already downloaded the parts. Without the reset nothing would be left to fetch, and
  // the stalling service would see no download request.
  ASSERT_EQ(Tool("reset --device-kind 3", &out), 0) << out;
  // A second service that stalls every answer of a download and logs its requests.
  ASSERT_EQ(Run("'" UPDATE_SERVICE_SIM "' --root " + P(root / "offers") + " --fault stall --stall-ms 20000 --log " +
                P(root / "stall.log") + " > " + P(root / "stall.out") + " 2>&1 & echo $! > " + P(root / "stall.pid")),
            0);
  std::string stallPort;
  for (int i = 0; i < 500 && stallPort.empty(); ++i) {
    const std::string text = Read(root / "stall.out");
    if (text.rfind("PORT ", 0) == 0 && text.find('\n') != std::string::npos) stallPort = text.substr(5, text.find('\n') - 5);
    if (stallPort.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(stallPort.empty());
  const std::string endpoint = " --endpoint http://127.0.0.1:" + port + "/cgi-bin/wqgnss/cgi";
  const std::string stalled = " --endpoint http://127.0.0.1:" + stallPort + "/cgi-bin/wqgnss/cgi";
  // The offer is recorded (not yet downloaded) from the answering service.
  ASSERT_EQ(Tool("check --device-kind 3 --program-version 1.0.0.0 --key " + P(root / "key.pub") + endpoint, &out), 0) << out;
  // The run still ends with 0 although the stalled download brings nothing, so the request count
  // and the absent quit line carry the proof.
  EXPECT_EQ(Tool("manual --device-kind 3 --program-version 1.0.0.0 --retry 2 --answer yes --answer yes --answer yes --key " +
                     P(root / "key.pub") + stalled,
                 &out),
            0)
      << out;
  // TearDown knows only the first service's process id, so this second one has to be stopped here.
  kill(std::stoi(Read(root / "stall.pid")), SIGKILL);
  const std::string log = Read(root / "stall.log");
  std::size_t downloads = 0;
  // Each search resumes one character after the last hit, so every occurrence in the log is
  // counted once.
  for (std::size_t at = log.find("DownloadUpdate"); at != std::string::npos; at = log.find("DownloadUpdate", at + 1)) ++downloads;
  EXPECT_EQ(downloads, 1u) << log;
  EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("quit requested")));
}

TEST_F(UpdateInstallTest, OneChangedByteOfTheProgramPartStartsNothing) {
  const fs::path installer =
      root / "nand" / "YQ Data" / "UpdateService" / kProgram / "2.0.0.0" / "Installer.exe";
  // Opening a missing file for reading and writing would fail without a word, and the byte would
  // then never be changed.
  ASSERT_TRUE(fs::exists(installer));
  {
    // Opening for input as well as output keeps the existing contents, where output alone would
    // truncate the file. The enclosing block closes the stream, so the byte is on disk before the
    // tool starts.
    std::fstream file(installer, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(321);
    file.put('\x7f');
  }
  std::string out;
  EXPECT_EQ(Install(&out), 1);
  EXPECT_THAT(out, ::testing::HasSubstr("event error Package verification failed: Program"));
  EXPECT_THAT(out, ::testing::EndsWith("installer not started\n"));
  EXPECT_FALSE(fs::exists(root / "record.txt"));
}

}  // namespace
