// The UHF modem as the update area's board firmware: only a verified file of plausible size
// reaches the modem.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "SoftwareUpdate/DeviceFirmware/UhfModemFirmware.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Paths/TempRoots.h"
#include "UhfFakes.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace UhfDeviceTest {
namespace {

using ::testing::Contains;

class UhfModemFirmwareTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    auto owned = std::make_unique<FakeModel>();
    model = owned.get();
    modem = std::make_unique<WQUhfModem>(host, sleeper);
    modem->SetModel(std::move(owned));
  }
  void TearDown() override {
    modem.reset();
    TempRootsTest::TearDown();
  }
  std::wstring File(const std::string& name, std::size_t bytes) {
    const std::string path = Host(name);
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return Util::Utf8ToWide(path);
  }
  bool Installed() {
    for (const std::string& call : model->Calls())
      if (call.rfind("install ", 0) == 0) return true;
    return false;
  }
  FakeHost host;
  Util::ManualSleeper sleeper;
  FakeModel* model = nullptr;
  std::unique_ptr<WQUhfModem> modem;
};

TEST_F(UhfModemFirmwareTest, OnlyAVerifiedFileOfPlausibleSizeIsInstalled) {
  const std::wstring good = File("firmware.xmd", 4096);
  const std::wstring tiny = File("tiny.xmd", 10);
  std::wstring verifiedPath = good;
  UhfDevice::UhfModemFirmware firmware([this] { return std::shared_ptr<WQUhfModem>(std::shared_ptr<void>(), modem.get()); },
                                       [&verifiedPath](const std::wstring& path) { return path == verifiedPath; });
  EXPECT_EQ(0, firmware.PrepareFirmwareUpdate());
  {
    // A refused file fails the step with no line of its own.
    TestSupport::LogCapture log;
    EXPECT_EQ(-1, firmware.UpdateFirmware(File("other.xmd", 4096))) << "not the verified part";
    verifiedPath = tiny;
    EXPECT_EQ(-1, firmware.UpdateFirmware(tiny)) << "too small";
    verifiedPath = L"";
    EXPECT_EQ(-1, firmware.UpdateFirmware(L"")) << "cancelled preparation: empty path";
    EXPECT_EQ(log.Text().find(L"not installed"), std::wstring::npos) << Util::WideToUtf8(log.Text());
  }
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(modem->IsBusy());
  verifiedPath = good;
  EXPECT_EQ(0, firmware.UpdateFirmware(good));
  EXPECT_THAT(model->Calls(), Contains("install " + Util::WideToUtf8(good)));
  EXPECT_TRUE(host.suspended);
  EXPECT_EQ(0, firmware.FinishFirmwareUpdate());
  EXPECT_FALSE(host.suspended);
}

TEST_F(UhfModemFirmwareTest, WithoutAModemNothingIsDone) {
  UhfDevice::UhfModemFirmware firmware([] { return std::shared_ptr<WQUhfModem>(); }, [](const std::wstring&) { return true; });
  EXPECT_FALSE(firmware.GetFWVersion().IsValid());
  EXPECT_EQ(-1, firmware.PrepareFirmwareUpdate());
  EXPECT_EQ(-1, firmware.UpdateFirmware(L"/x"));
  EXPECT_EQ(-1, firmware.FinishFirmwareUpdate());
}

}  // namespace
}  // namespace UhfDeviceTest
