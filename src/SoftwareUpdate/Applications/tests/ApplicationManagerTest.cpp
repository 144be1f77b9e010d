#include "UpdateFixture.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/StoredPartFile.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace UpgradableApplications;
namespace fs = std::filesystem;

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
    devices.receiver = ReceiverApplications(config, [this]() { return controllingMode; }, environment);
    devices.windowsCE = [this]() { return std::make_shared<WQWindowsCEApplication>(environment, nullptr); };
  }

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

TEST_F(ApplicationManagerTest, ReceiverGetsTheFirmwareArchiveOnlyFromAPartThatVerifiesNow) {
  WQKP4ApplicationManager manager = Manager(kRodellYQ);
  const std::wstring id = Firmware::WQReceiverApplication::kIdBeforeRevision4;
  StorePart(id, "GNSS", Util::CVersion(5, 1, 0, 0), {{"firmware.zip", "images"}});
  const auto gnss = manager.GetApplication(ParseUuid(id));
  ASSERT_TRUE(gnss);
  gnss->UpgradePrepare();  // the power switch refuses, after the archive was handed over
  EXPECT_EQ(receiver.started, 1);
  Write(PartFolder(id, Util::CVersion(5, 1, 0, 0)) / "firmware.zip", "imageS");
  {
    // The refusal is the failed preparation's; the checks write no line of their own, and the
    // boards' stored-file check refuses the same part the same way.
    TestSupport::LogCapture log;
    EXPECT_EQ(gnss->UpgradePrepare(), -1);
    const std::wstring stored = (PartFolder(id, Util::CVersion(5, 1, 0, 0)) / "firmware.zip").wstring();
    EXPECT_FALSE(StoredPartFileVerifier(environment, id.c_str(), L"firmware.zip")(stored));
    EXPECT_EQ(log.Text().find(L"refused"), std::wstring::npos) << Util::WideToUtf8(log.Text());
  }
  EXPECT_EQ(receiver.started, 1) << "a changed archive never reaches the board";

  // A part recorded with no size is no package, whatever its folder holds.
  StorePart(id, "GNSS", Util::CVersion(5, 2, 0, 0), {{"firmware.zip", "images"}}, 0);
  EXPECT_EQ(gnss->UpgradePrepare(), -1);
  EXPECT_EQ(receiver.started, 1) << "the receiver stays in service";
}

}  // namespace
