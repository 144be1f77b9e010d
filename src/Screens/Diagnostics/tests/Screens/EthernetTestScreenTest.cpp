// The Ethernet test over a fake device layer: both values shown, the written address derived from the flash id, and the error texts of missing or
// refusing drivers.

#include <cerrno>
#include <map>

#include "DiagnosticsScreensFixture.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"
#include "Diagnostics/Helpers/IDeviceIo.h"
#include "Screens/Diagnostics/Screens/CKP4EthernetTestScreen.h"

using namespace Diagnostics;

namespace {

// Devices by name with what they read; a missing one sets errno 2 like a failed open.
struct FakeDevices : Helpers::IDeviceIo {
  std::map<std::wstring, std::vector<unsigned char>> present;
  int refuse = 0;  // the errno of a refused request
  std::vector<std::vector<unsigned char>> writes;
  std::vector<std::wstring> names;
  int Open(const std::wstring& device) override {
    if (!present.count(device)) {
      errno = ENOENT;
      return -1;
    }
    names.push_back(device);
    return static_cast<int>(names.size() - 1);
  }
  bool Control(int handle, std::uint32_t code, const std::vector<unsigned char>& input,
               std::vector<unsigned char>& output) override {
    if (refuse) {
      errno = refuse;
      return false;
    }
    if (code == kWriteMacAddress) {
      writes.push_back(input);
      return true;
    }
    output = present[names[static_cast<std::size_t>(handle)]];
    return true;
  }
  void Close(int) override {}
};

class EthernetTestScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    devices_ = std::make_shared<FakeDevices>();
    std::vector<unsigned char> id(16);
    for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<unsigned char>(0x10 + i);
    devices_->present[L"\\DSK0:"] = id;
    devices_->present[L"GPD1:"] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    Helpers::SetDeviceIo(devices_);
  }
  void TearDown() override {
    DiagnosticsScreensTest::TearDown();
    Helpers::SetDeviceIo(nullptr);
  }
  Screens::CKP4EthernetTestScreen* Screen() { return dynamic_cast<Screens::CKP4EthernetTestScreen*>(Current()); }
  std::wstring Mac() { return Screen()->GetMacAddressDisplay()->GetCaption().ToWide(); }
  std::wstring Nand() { return Screen()->GetNandIdDisplay()->GetCaption().ToWide(); }
  void Generate() { Run(Screen()->GetGenerateButton()->GetCommand()); }
  std::shared_ptr<FakeDevices> devices_;
};

TEST_F(EthernetTestScreenTest, GenerateWritesTheDerivedAddressAtOnce) {
  Show(71);
  EXPECT_EQ(Mac(), L"00:11:22:33:44:55");
  EXPECT_EQ(Nand(), L"101112131415161718191A1B1C1D1E1F");
  for (CKP4ButtonControl* display : {Screen()->GetMacAddressDisplay(), Screen()->GetNandIdDisplay()}) {
    EXPECT_TRUE(display->IsDisabled());
    EXPECT_FALSE(display->IsGrayedOut()) << "a value, not a greyed-out button";
  }
  Generate();
  EXPECT_FALSE(MessageShown()) << "nothing is asked";
  // 02:59:51, then the id's bytes 0^2, 4^6 and 8^10.
  const std::vector<unsigned char> expected = {0x02, 0x59, 0x51, 0x10 ^ 0x12, 0x14 ^ 0x16, 0x18 ^ 0x1A};
  ASSERT_EQ(devices_->writes.size(), 1u);
  EXPECT_EQ(devices_->writes[0], expected);
  EXPECT_EQ(Mac(), L"02:59:51:02:02:02");
  EXPECT_EQ(Nand(), L"101112131415161718191A1B1C1D1E1F");
  // The address follows from the id alone.
  Generate();
  ASSERT_EQ(devices_->writes.size(), 2u);
  EXPECT_EQ(devices_->writes[1], expected);
}

TEST_F(EthernetTestScreenTest, MissingAndRefusingDriversShowTheirErrors) {
  devices_->present.erase(L"GPD1:");
  Show(71);
  EXPECT_EQ(Mac(), L"CommunicateGPD1Error(2)");
  Generate();
  EXPECT_EQ(Mac(), L"CommunicateGPD1Error(2)");
  EXPECT_EQ(Nand(), L"");

  // The system's error number as the device reports it: a refused access is 5, not errno 13.
  devices_->refuse = EACCES;
  Show(380);
  Show(71);
  EXPECT_EQ(Nand(), L"CommunicateDSK0Error(5)");
  Generate();
  EXPECT_EQ(Nand(), L"CommunicateDSK0Error(5)");
  EXPECT_EQ(Mac(), L"");
  EXPECT_TRUE(devices_->writes.empty());
}

}  // namespace
