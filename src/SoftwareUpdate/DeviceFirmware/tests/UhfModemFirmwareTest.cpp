// The UHF modem as the update area's board firmware: the prepared path reaches the modem as it
// stands, an empty one too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "SoftwareUpdate/DeviceFirmware/UhfModemFirmware.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Paths/TempRoots.h"
#include "UhfFakes.h"
#include "Utils/Text/TextConversion.h"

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

// Whatever the preparation left, the modem gets it: a small file, and after a cancelled
// preparation the empty path.
TEST_F(UhfModemFirmwareTest, ThePreparedPathGoesToTheModemAsItStands) {
  UhfDevice::UhfModemFirmware firmware([this] { return std::shared_ptr<WQUhfModem>(std::shared_ptr<void>(), modem.get()); });
  EXPECT_EQ(0, firmware.PrepareFirmwareUpdate());
  for (const std::wstring& path : {File("tiny.xmd", 10), std::wstring()}) {
    model->ClearCalls();
    EXPECT_EQ(0, firmware.UpdateFirmware(path));
    EXPECT_THAT(model->Calls(), Contains("install " + Util::WideToUtf8(path)));
    EXPECT_TRUE(host.suspended);
    EXPECT_EQ(0, firmware.FinishFirmwareUpdate());
    EXPECT_FALSE(host.suspended);
  }
}

TEST_F(UhfModemFirmwareTest, WithoutAModemNothingIsDone) {
  UhfDevice::UhfModemFirmware firmware([] { return std::shared_ptr<WQUhfModem>(); });
  EXPECT_FALSE(firmware.GetFWVersion().IsValid());
  EXPECT_EQ(-1, firmware.PrepareFirmwareUpdate());
  EXPECT_EQ(-1, firmware.UpdateFirmware(L"/x"));
  EXPECT_EQ(-1, firmware.FinishFirmwareUpdate());
}

}  // namespace
}  // namespace UhfDeviceTest
