/*
 * Checks which application ids the manager hands out on which device kind, what it keeps in its
 * cache, and how far a stored part gets towards the receiver. SetUp wires a fake receiver and a
 * Windows CE application without a board into the devices; each test then builds a manager for one
 * device kind through Manager() and asks it for ids. The member controllingMode and the receiver's
 * start count let a test steer and observe a manager that already exists.
 */
#include "UpdateFixture.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace UpgradableApplications;
namespace fs = std::filesystem;

// Revision 3 is below 4, so the receiver application answers to kIdBeforeRevision4 and not to the
// other id. The started count tells a refusal before the receiver was touched from one after it.
struct FakeReceiver : Firmware::IUpgradeReceiver {
  int BoardRevision() override { return 3; }
  Util::CVersion FirmwareVersion() override { return Util::CVersion(5, 0, 0, 0); }
  void StartUpdatingFirmware() override { ++started; }
  void StopUpdatingFirmware() override {}
  Firmware::IFirmwareLine* ReopenCommandPort() override { return nullptr; }
  bool IsConnected() override { return true; }
  bool CleanNVRAM() override { return true; }
  int started = 0;
};

class ApplicationManagerTest : public UpdateTest::UpdateFixture {
 protected:
  void SetUp() override {
    UpdateFixture::SetUp();
    Firmware::ReceiverApplicationConfig config;
    config.receiver = [this]() -> Firmware::IUpgradeReceiver* { return &receiver; };
    config.power = [](bool) { return false; };
    config.available = []() { return true; };
    // The mode is read through a callback at the time of asking, so a test can change
    // controllingMode after the manager has been built.
    devices.receiver = ReceiverApplications(config, [this]() { return controllingMode; }, environment);
    devices.windowsCE = [this]() { return std::make_shared<WQWindowsCEApplication>(environment, nullptr); };
  }

  // The device kind must be set before the manager is given the environment. The lambda captures
  // it by value because it is called long after this parameter is gone.
  WQKP4ApplicationManager Manager(int deviceKind) {
    environment.deviceKind = [deviceKind]() { return deviceKind; };
    return WQKP4ApplicationManager(environment, devices);
  }

  FakeReceiver receiver;
  int controllingMode = 1;
  DeviceApplications devices;
};

TEST_F(ApplicationManagerTest, KeepsOneApplicationPerIdAndCachesNothingElse) {
  WQKP4ApplicationManager manager = Manager(kRodellYQ);
  const auto geo = manager.GetApplication(ParseUuid(Ids::kGeoData));
  ASSERT_TRUE(geo);
  EXPECT_EQ(manager.GetApplication(ParseUuid(Ids::kGeoData)), geo);
  // An id of no known kind. Asking twice shows that a miss stays a miss, and the count of 1 below,
  // which is the geo data alone, shows that it leaves no entry behind.
  const auto none = ParseUuid(L"00000000-0000-0000-0000-0000000000ff");
  EXPECT_FALSE(manager.GetApplication(none));
  EXPECT_FALSE(manager.GetApplication(none));
  EXPECT_EQ(manager.CachedCount(), 1u);
}

TEST_F(ApplicationManagerTest, AnIdIsOnlyHandedOutOnHardwareThatReportsIt) {
  {
    WQKP4ApplicationManager manager = Manager(kRodellYQ);
    EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kProgramOrvante)));
    EXPECT_TRUE(manager.GetApplication(ParseUuid(Ids::kProgramRodellYQ)));
  }
  WQKP4ApplicationManager manager = Manager(kOrvanteQX);
  // Capturing starts before the four requests below, and the expected text has one line for each:
  // two for program ids, then two for Windows CE ids. The text is compared before the com board
  // and power board are requested, so nothing those log can disturb it.
  TestSupport::LogCapture log;
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kProgramOrvante)));
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kProgramRodellYQ)));
  // The placeholder system board reports no id.
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kWindowsCEKind2)));
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kWindowsCEKind3)));
  // Each request for a kind this hardware has no id for says so, without blanks.
  EXPECT_EQ(Util::WideToUtf8(log.Text()),
            "Error:invalid uuid stringUNKNOWN_YQ-APPLICATION\nError:invalid uuid stringUNKNOWN_YQ-APPLICATION\n"
            "Error:invalid uuid stringUNKNOWN_APP_ID\nError:invalid uuid stringUNKNOWN_APP_ID\n");
  // Kinds whose devices are not there.
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kComBoard)));
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Ids::kPowerBoardOrvante)));
  EXPECT_EQ(manager.CachedCount(), 0u);
}

TEST_F(ApplicationManagerTest, ReceiverApplicationOnlyWhileTheProgramControlsTheBoard) {
  WQKP4ApplicationManager manager = Manager(kRodellYQ);
  const auto before4 = ParseUuid(Firmware::WQReceiverApplication::kIdBeforeRevision4);
  // A refusal must not be cached, or the same manager could not hand the application out once the
  // mode is back at 1.
  controllingMode = 2;
  EXPECT_FALSE(manager.GetApplication(before4));
  EXPECT_EQ(manager.CachedCount(), 0u);
  controllingMode = 1;
  EXPECT_FALSE(manager.GetApplication(ParseUuid(Firmware::WQReceiverApplication::kIdFromRevision4)))
      << "the board reports the other revision";
  const auto gnss = manager.GetApplication(before4);
  ASSERT_TRUE(gnss);
  EXPECT_EQ(manager.GetApplication(before4), gnss);
}

// The receiver takes the newest stored part's "firmware.zip"; a part with no size or not present
// in storage is refused before the receiver is touched.
TEST_F(ApplicationManagerTest, ReceiverGetsTheNewestStoredPartsFirmwareArchive) {
  // Each StorePart call below uses a higher version, 5.1 up to 5.4, so the part under test is the
  // newest one. The usable 5.1 part stays stored throughout, which shows that a refused newest
  // part is not replaced by an older one.
  WQKP4ApplicationManager manager = Manager(kRodellYQ);
  const std::wstring id = Firmware::WQReceiverApplication::kIdBeforeRevision4;
  const auto gnss = manager.GetApplication(ParseUuid(id));
  ASSERT_TRUE(gnss);
  EXPECT_EQ(gnss->UpgradePrepare(), -1) << "nothing stored";
  EXPECT_EQ(receiver.started, 0);
  StorePart(id, "GNSS", Util::CVersion(5, 1, 0, 0), {{"firmware.zip", "images"}});
  gnss->UpgradePrepare();  // the power switch refuses, after the archive was handed over
  // The start count stands in for the result of the call above. It has to stay at 1 through the
  // three refusals that follow.
  EXPECT_EQ(receiver.started, 1);
  // A newer part recorded with no size.
  StorePart(id, "GNSS", Util::CVersion(5, 2, 0, 0), {{"firmware.zip", "images"}}, 0);
  EXPECT_EQ(gnss->UpgradePrepare(), -1) << "size 0";
  EXPECT_EQ(receiver.started, 1);
  // A newer part whose archive is not yet in storage.
  StorePart(id, "GNSS", Util::CVersion(5, 3, 0, 0), {{"firmware.zip", "images"}}, 1000, 5000, {"firmware.zip"});
  EXPECT_EQ(gnss->UpgradePrepare(), -1) << "not in storage";
  EXPECT_EQ(receiver.started, 1);
  // A newer part without the archive.
  StorePart(id, "GNSS", Util::CVersion(5, 4, 0, 0), {{"readme.txt", "text"}});
  EXPECT_EQ(gnss->UpgradePrepare(), -1) << "no firmware.zip";
  EXPECT_EQ(receiver.started, 1);
}

}  // namespace
