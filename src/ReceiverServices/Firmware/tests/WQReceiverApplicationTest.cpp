/*
 * Runs the receiver's upgrade phases against a simulated board, with real zips on disk and every
 * outside service replaced by a callback of the fixture. Prepare looks up the stored part and
 * switches the board off, the run switches it on and loads the images, and the post-upgrade waits
 * for the receiver and cleans its NVRAM. The tests change the fixture's fields between phases and
 * then check the return codes, the power requests, the log lines and the board's notes.
 */
#include "ReceiverServices/Firmware/WQReceiverApplication.h"

#include "SimulatedBootBoard.h"
#include "TestZip.h"

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Streams/IByteWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

using namespace Firmware;
using namespace FirmwareTest;

namespace {

// Stands in for the receiver and hands out the simulated board as its command port. It owns
// nothing: the board must outlive it. The public fields are both the switches a test sets and the
// traces it reads afterwards.
class FakeReceiver final : public IUpgradeReceiver {
 public:
  explicit FakeReceiver(SimulatedBootBoard& board) : board_(board) {}
  int BoardRevision() override { return revision; }
  Util::CVersion FirmwareVersion() override { return {3, 7, 2, 1}; }
  void StartUpdatingFirmware() override { updating = true; }
  void StopUpdatingFirmware() override { updating = false; }
  IFirmwareLine* ReopenCommandPort() override { return portOpens ? &board_ : nullptr; }
  // Follows the board, so the receiver counts as connected only once the power is on, the boot
  // session has ended and the firmware is allowed to start.
  bool IsConnected() override { return board_.IsFileSystemInitialized(); }
  bool CleanNVRAM() override {
    ++nvramCleans;
    return true;
  }
  int revision = 4;
  bool updating = false;
  bool portOpens = true;
  int nvramCleans = 0;

 private:
  SimulatedBootBoard& board_;
};

// Wires the application's callbacks to the fixture's own fields. The lambdas capture the fixture
// and read the fields when called, so a test can change the zip, the revision or a switch after
// the application was created.
class ApplicationFixture : public ::testing::Test {
 protected:
  ApplicationFixture() : receiver(board) {
    config.receiver = [this] { return &receiver; };
    config.power = [this](bool on) {
      // The request is noted before it is carried out, so powerLog also shows requests that the
      // board refuses.
      powerLog.push_back(on);
      if (powerSwitches) board.SetPower(on);
      return powerSwitches;
    };
    config.available = [] { return true; };
    config.setting = [this](const std::string& path) { return path == WQReceiverApplication::kUpdateSettingPath && settingOn; };
    config.findPart = [this](const std::wstring& id) {
      // Only the id for revision 4 has a stored part; any other id gets an empty one. The part is
      // built anew at each lookup, so an alteration never carries over to the next.
      StoredApplicationPart part = id == WQReceiverApplication::kIdFromRevision4 ? PartOfArchive(zip) : StoredApplicationPart();
      if (alterPart) alterPart(part);
      return part;
    };
    // The board is also the clock, so time-outs pass in simulated time.
    config.clock = &board;
    // The loader's thread and the phase thread both log.
    config.log = [this](const std::string& text) {
      std::lock_guard<std::mutex> lock(logMutex);
      log.push_back(text);
    };
  }
  // Matches whole lines and takes no lock, so it is for use when no upgrade thread is still
  // logging.
  bool Logged(const std::string& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }

  // The receiver keeps a reference to the board, so the board is declared first and destroyed
  // last.
  SimulatedBootBoard board;
  FakeReceiver receiver;
  ReceiverApplicationConfig config;
  std::string zip;
  std::function<void(StoredApplicationPart&)> alterPart;
  std::vector<bool> powerLog;
  bool powerSwitches = true;
  bool settingOn = true;
  std::mutex logMutex;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(ApplicationFixture, PrepareUpgradeAndPostUpgradeLoadTheVerifiedArchive) {
  const auto loader = RamImage(1200, 2, 0x8c, 1);
  const auto main = FlashImage(3000, 0x8c, 2);
  // The loader is packed twice, under pkg and at the root, to show that only the entries in the
  // folder are picked: three entries give two images.
  zip = MakeZip(TempFolder("zip"), {{"pkg/_0floader.ldr", loader}, {"pkg/01f_main.ldp", main}, {"_0floader.ldr", loader}});
  board.SetImages({{"pkg/_0floader.ldr", loader}, {"pkg/01f_main.ldp", main}});
  auto application = WQReceiverApplication::Create(config, 1);
  ASSERT_TRUE(application);
  const UpgradeOutcome outcome = RunUpgradeSequence(*application);
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_EQ(application->GetUpgradePhase(), kFinishStarted);
  // Off comes from the prepare and on from the run; an extra request in either phase would break
  // the equality.
  EXPECT_EQ(powerLog, (std::vector<bool>{false, true}));
  EXPECT_EQ(board.CountNotes("flash image pkg/01f_main.ldp, 3000 bytes, equal to the zip"), 1);
  EXPECT_FALSE(receiver.updating);
  EXPECT_EQ(receiver.nvramCleans, 1);
  EXPECT_TRUE(Logged("WQReceiver::DoPostUpgrade(): connected"));
  ASSERT_EQ(application->Archive().m_files.size(), 2u);
  EXPECT_EQ(application->Archive().m_files[0].path, "pkg/_0floader.ldr") << "an image at the zip's root is not selected";
}

TEST_F(ApplicationFixture, FailuresFailTheirPhaseAndThePostUpgradeStillCleansTheNvram) {
  // A hardware mismatch: the run fails; the post-upgrade cleans the NVRAM all the same.
  const auto loader = RamImage(500, 2, 0x8c, 3);
  // This puts id 20 at offset 19, where the test above has 0x8c, and the run refuses it before the
  // board notes any image.
  const auto mcus = FlashImage(900, 20, 4);
  zip = MakeZip(TempFolder("mismatch"), {{"pkg/_0floader.ldr", loader}, {"pkg/13f_mcus.ldp", mcus}});
  board.SetImages({{"pkg/_0floader.ldr", loader}, {"pkg/13f_mcus.ldp", mcus}});
  auto application = WQReceiverApplication::Create(config, 1);
  UpgradeOutcome outcome = RunUpgradeSequence(*application);
  EXPECT_EQ(outcome.prepare, 0);
  EXPECT_EQ(outcome.run, -1);
  EXPECT_EQ(board.CountNotes("image"), 0);
  EXPECT_EQ(receiver.nvramCleans, 1);
  EXPECT_TRUE(Logged("WQReceiver::DoPostUpgrade(): NVRAM cleaned"));
  // The log is not cleared in this test, so a line checked further down must be one that the
  // earlier parts cannot have written.
  EXPECT_TRUE(Logged("Flash file has wrong hardware version."));

  // An archive without images: the board, already off, must come back on and the upgrade
  // fails in its run.
  zip = MakeZip(TempFolder("empty"), {{"pkg/readme.txt", {1, 2}}});
  powerLog.clear();
  outcome = RunUpgradeSequence(*application);
  EXPECT_EQ(outcome.prepare, 0);
  EXPECT_TRUE(outcome.ran);
  EXPECT_EQ(outcome.run, -1);
  EXPECT_EQ(powerLog, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Logged("Nothing to load"));
  // Searching backwards from position 0 can match only at the start, so this counts the lines that
  // begin with the text, whatever follows it.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.rfind("No firmware images found", 0) == 0; }),
            0)
      << "the prepare does not log the scan's error text";
  // One clean came from the first sequence and one from this, though both runs failed.
  EXPECT_EQ(receiver.nvramCleans, 2);

  // No stored part for the board's id: nothing is touched.
  powerLog.clear();
  // Revision 3 maps to an id for which findPart returns an empty part, so the prepare stops before
  // it asks for any power change.
  receiver.revision = 3;
  EXPECT_EQ(application->UpgradePrepare(), -1);
  EXPECT_TRUE(powerLog.empty());

  // A board that does not go off fails the prepare.
  receiver.revision = 4;
  zip = MakeZip(TempFolder("off"), {{"pkg/_0floader.ldr", loader}});
  // The power callback now reports failure and leaves the simulated board alone, but still records
  // what it was asked.
  powerSwitches = false;
  powerLog.clear();
  EXPECT_EQ(application->UpgradePrepare(), -1);
  EXPECT_TRUE(Logged("Error: GnssBoard did not switch off"));
  EXPECT_EQ(powerLog, (std::vector<bool>{false, true})) << "the board is asked back on";

  // A port that does not reopen fails the run and gives the receiver back.
  powerSwitches = true;
  // The prepare has to succeed first, so that the run starts with the board off. The power log is
  // cleared after it and holds only what the run asks for.
  EXPECT_EQ(application->UpgradePrepare(), 0);
  receiver.portOpens = false;
  powerLog.clear();
  EXPECT_EQ(application->UpgradeRun(), -1);
  EXPECT_FALSE(receiver.updating);
  EXPECT_EQ(powerLog, (std::vector<bool>{true})) << "the board prepare switched off comes back on";
}

TEST_F(ApplicationFixture, IdsCreationAndVersions) {
  auto application = WQReceiverApplication::Create(config, 1);
  // The id follows the revision at the time of the call, not the one at creation: the same
  // application gives three different ids here.
  receiver.revision = -1;
  EXPECT_EQ(application->GetApplicationUuid(), L"UNKNOWN_GNSS_ID");
  receiver.revision = 3;
  EXPECT_EQ(application->GetApplicationUuid(), L"081146D4-C304-4A0A-B3B2-49FC79C212B8");
  receiver.revision = 4;
  EXPECT_EQ(application->GetApplicationUuid(), L"59B4146F-6E04-4B0A-BA55-05261BB335EE");

  // The bytes stand in the order of the id's text for revision 4, with no swapping within the
  // groups: 59B4146F becomes 0x59, 0xB4, 0x14, 0x6F.
  const std::uint8_t id[16] = {0x59, 0xB4, 0x14, 0x6F, 0x6E, 0x04, 0x4B, 0x0A, 0xBA, 0x55, 0x05, 0x26, 0x1B, 0xB3, 0x35, 0xEE};
  EXPECT_TRUE(WQReceiverApplication::IsApplicationId(id));
  std::uint8_t other[16] = {};
  EXPECT_FALSE(WQReceiverApplication::IsApplicationId(other));

  EXPECT_TRUE(application->GetInstalledVersion().found);
  // With the setting off, the installed version is reported as not found and invalid, even though
  // the receiver still has one to give.
  settingOn = false;
  EXPECT_FALSE(application->IsUpdateEnabled());
  EXPECT_FALSE(application->GetInstalledVersion().found);
  EXPECT_EQ(application->GetInstalledVersion().version.IsValid(), false);

  // An application number that is not served gives null, whereas a missing callback is an error in
  // the set-up and throws.
  EXPECT_EQ(WQReceiverApplication::Create(config, 2), nullptr);
  ReceiverApplicationConfig broken = config;
  broken.power = nullptr;
  EXPECT_THROW(WQReceiverApplication::Create(broken, 1), std::runtime_error);
}

// The upgrade's lines belong with the update process's own ("UpgradePrepare()"), in the default
// category: a trace taken with only that category on shows the whole upgrade.
TEST(FirmwareLogTest, TheUpgradeLogsInTheDefaultCategory) {
  struct Sink final : IByteWriter {
    int Write(const void* data, int length) override {
      written.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
      return 1;
    }
    int Write(const std::vector<unsigned char>& data) override { return Write(data.data(), static_cast<int>(data.size())); }
    std::string written;
  };
  Util::Logger& logger = Util::Logger::Instance();
  // The logger is shared by the whole program, so its state is saved here and put back before the
  // check; otherwise later tests would log differently.
  const unsigned outputs = logger.GetOutputs();
  const bool enabled = logger.IsEnabled();
  const bool defaultOn = logger.IsCategoryEnabled(Util::LogDefault);
  const bool receiverOn = logger.IsCategoryEnabled(Util::LogGnssReceiver);
  auto sink = std::make_shared<Sink>();
  logger.SetOutput(true, Util::LogOutput::Port);
  logger.SetPortSink(sink);
  logger.SetEnabled(true);
  logger.EnableCategory(Util::LogDefault, true);
  // With the receiver category off, the line can reach the sink only through the default one.
  logger.EnableCategory(Util::LogGnssReceiver, false);
  ProgramLogSink()("GNSS-fw-zip-file:/card/firmware.zip");
  logger.SetPortSink(nullptr);
  // Everything is switched off before the saved outputs are switched on, since switching on alone
  // would leave the port output set when it was not set before.
  logger.SetOutput(false, logger.GetOutputs());
  logger.SetOutput(true, outputs);
  logger.SetEnabled(enabled);
  logger.EnableCategory(Util::LogDefault, defaultOn);
  logger.EnableCategory(Util::LogGnssReceiver, receiverOn);
  EXPECT_NE(sink->written.find("GNSS-fw-zip-file:/card/firmware.zip"), std::string::npos);
}

// Every refusal of the prepare comes before the receiver is taken out of service and the board
// switched off; a prepare that refuses later would leave the board off with no run to follow.
TEST_F(ApplicationFixture, PrepareRefusesAMissingOrUnusablePartWithoutTouchingTheBoard) {
  // The archive itself is good. Each case spoils the part that describes it, so a refusal can come
  // only from that change.
  zip = MakeZip(TempFolder("refusals"), {{"pkg/_0floader.ldr", RamImage(500, 2, 0x8c, 5)}});
  const struct {
    const char* what;
    std::function<void(StoredApplicationPart&)> alter;
  } cases[] = {
      {"no part", [](StoredApplicationPart& part) { part = StoredApplicationPart(); }},
      {"size 0", [](StoredApplicationPart& part) { part.size = 0; }},
      {"size below 0", [](StoredApplicationPart& part) { part.size = -5; }},
      {"not in storage", [](StoredApplicationPart& part) { part.inStorage = false; }},
      {"no firmware.zip", [](StoredApplicationPart& part) { part.filePath = [](const std::wstring&) { return std::string(); }; }},
  };
  auto application = WQReceiverApplication::Create(config, 1);
  // powerLog is not cleared between the cases, so it has to stay empty through all of them.
  for (const auto& c : cases) {
    alterPart = c.alter;
    log.clear();
    EXPECT_EQ(application->UpgradePrepare(), -1) << c.what;
    EXPECT_TRUE(powerLog.empty()) << c.what;
    EXPECT_FALSE(receiver.updating) << c.what;
    EXPECT_FALSE(Logged("shutting down GnssBoard")) << c.what;
  }
  // Without an alteration the same archive is accepted, which shows that the cases failed for
  // their own reason. The single power request below also confirms that none of them had switched
  // the board.
  alterPart = nullptr;
  EXPECT_EQ(application->UpgradePrepare(), 0) << "the same archive as a stored part";
  EXPECT_EQ(powerLog, (std::vector<bool>{false}));
}
