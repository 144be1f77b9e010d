// The flash id and MAC address operations over a fake device layer, and the Linux layer over a
// temporary system tree.

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "DiagnosticsCoreFixture.h"
#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"
#include "Diagnostics/Helpers/LinuxDeviceIo.h"

using Diagnostics::Helpers::CKP4MacAddressHelper;

namespace {

class MacAddressHelperTest : public DiagnosticsCoreTest {
 protected:
  template <class Call>
  static int CodeOf(Call call) {
    try {
      call();
    } catch (CKP4MacAddressHelper::ExceptionCode code) {
      return code;
    }
    return -1;
  }
};

TEST_F(MacAddressHelperTest, ReadsFormatBytesAsUpperCaseHex) {
  io_->devices[L"\\DSK0:"] = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x07, 0x18,
                               0x29, 0x3A, 0x4B, 0x5C, 0x6D, 0x7E, 0x8F, 0x90};
  io_->devices[L"GPD1:"] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
  EXPECT_EQ(CKP4MacAddressHelper::ReadNandId(), "A1B2C3D4E5F60718293A4B5C6D7E8F90");
  EXPECT_EQ(CKP4MacAddressHelper::ReadMacAddress(), "00:1A:2B:3C:4D:5E");
  EXPECT_EQ(io_->opens, io_->closes) << "every opened device is closed";
}

TEST_F(MacAddressHelperTest, FailuresRaiseTheirCodes) {
  EXPECT_EQ(CodeOf(&CKP4MacAddressHelper::ReadNandId), CKP4MacAddressHelper::CommunicateDSK0Error);
  EXPECT_EQ(CodeOf(&CKP4MacAddressHelper::ReadMacAddress), CKP4MacAddressHelper::CommunicateGPD1Error);
  EXPECT_EQ(CodeOf([] { CKP4MacAddressHelper::WriteMacAddress("aa:bb:cc:dd:ee:ff"); }),
            CKP4MacAddressHelper::CommunicateGPD1Error);
  io_->devices[L"\\DSK0:"] = std::vector<unsigned char>(16);
  io_->devices[L"GPD1:"] = std::vector<unsigned char>(6);
  io_->refuse = true;
  EXPECT_EQ(CodeOf(&CKP4MacAddressHelper::ReadNandId), CKP4MacAddressHelper::CommunicateDSK0Error);
  EXPECT_EQ(CodeOf(&CKP4MacAddressHelper::ReadMacAddress), CKP4MacAddressHelper::ReadMacAddressError);
  EXPECT_EQ(CodeOf([] { CKP4MacAddressHelper::WriteMacAddress("aa:bb:cc:dd:ee:ff"); }),
            CKP4MacAddressHelper::WriteMacAddressError);
  EXPECT_EQ(io_->opens, 6);
  EXPECT_EQ(io_->closes, 3) << "only opened devices are closed";
  EXPECT_STREQ(CKP4MacAddressHelper::ExceptionText(3), "ReadMacAddressError");
  EXPECT_STREQ(CKP4MacAddressHelper::ExceptionText(5), "UnknownError");
  EXPECT_STREQ(CKP4MacAddressHelper::ExceptionText(-7), "UnknownError");
}

TEST_F(MacAddressHelperTest, WritesTheSixPairsByTheirLeadingHexDigits) {
  io_->devices[L"GPD1:"] = std::vector<unsigned char>(6);
  CKP4MacAddressHelper::WriteMacAddress("aa:bb:cc:dd:ee:ff");
  EXPECT_EQ(io_->written, (std::vector<unsigned char>{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}));
  // Separators and trailing characters are not examined: only the six pairs are; a pair counts
  // its leading hex digits, and one without any is 0.
  const std::pair<const char*, std::vector<unsigned char>> cases[] = {
      {"11-22-33-44-55-66", {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}},
      {"11:22:33:44:55:66:77", {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}},
      {"11 22 33 44 55 66\n", {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}},
      {"1G:zz:c :dd:ee:ff", {0x01, 0x00, 0x0C, 0xDD, 0xEE, 0xFF}},
  };
  for (const auto& [text, bytes] : cases) {
    io_->written.clear();
    CKP4MacAddressHelper::WriteMacAddress(text);
    EXPECT_EQ(io_->written, bytes) << text;
  }
  for (const char* shortText : {"aa:bb:cc:dd:ee:f", ""}) {
    const int opens = io_->opens;
    EXPECT_EQ(CodeOf([shortText] { CKP4MacAddressHelper::WriteMacAddress(shortText); }), 5) << shortText;
    EXPECT_EQ(io_->opens, opens) << "no device is opened for " << shortText;
  }
}

TEST_F(MacAddressHelperTest, GeneratesALocallyAdministeredAddressFromTheFlashId) {
  const std::string mac = CKP4MacAddressHelper::GenerateMacAddress("A1B2C3D4E5F60718293A4B5C6D7E8F90");
  EXPECT_EQ(mac, "02:59:51:62:E2:62");
  EXPECT_EQ(CKP4MacAddressHelper::GenerateMacAddress("a1b2c3d4e5f60718293a4b5c6d7e8f90"), mac);
  EXPECT_EQ(CKP4MacAddressHelper::GenerateMacAddress("A1B2C3D4E5F60718293A4B5C6D7E8F90-extra"), mac);
  // Pairs are read as in a written address: "zz" is 0, "9G" is 9.
  EXPECT_EQ(CKP4MacAddressHelper::GenerateMacAddress("zzB2C3D49GF60718293A4B5C6D7E8F90"), "02:59:51:C3:0E:62");
  // A shorter id fails in the text's own access, not with a code of the device operations.
  for (const char* shortId : {"A1B2", "A1B2C3D4E5F60718293A4B5C6D7E8F9"})
    EXPECT_THROW(CKP4MacAddressHelper::GenerateMacAddress(shortId), std::out_of_range) << shortId;
}

TEST_F(MacAddressHelperTest, TheLinuxLayerReadsSysfsAndKeepsAWrittenAddressForTheNextBoot) {
  const std::string sys = root_ + "/sys";
  std::filesystem::create_directories(sys + "/sys/block/mmcblk0/device");
  std::filesystem::create_directories(sys + "/sys/class/net/lo");
  std::filesystem::create_directories(sys + "/sys/class/net/enp3s0");
  std::ofstream(sys + "/sys/block/mmcblk0/device/cid") << "a1b2c3d4e5f60718293a4b5c6d7e8f90\n";
  std::ofstream(sys + "/sys/class/net/lo/address") << "00:00:00:00:00:00\n";
  std::ofstream(sys + "/sys/class/net/enp3s0/address") << "52:54:00:12:34:56\n";
  const std::wstring pending = std::filesystem::path(root_ + "/settings/mac_address.txt").wstring();
  Diagnostics::Helpers::SetDeviceIo(std::make_shared<Diagnostics::Helpers::LinuxDeviceIo>(sys, pending));
  EXPECT_EQ(CKP4MacAddressHelper::ReadNandId(), "A1B2C3D4E5F60718293A4B5C6D7E8F90");
  EXPECT_EQ(CKP4MacAddressHelper::ReadMacAddress(), "52:54:00:12:34:56");
  CKP4MacAddressHelper::WriteMacAddress("02:59:51:62:e2:62");
  EXPECT_EQ(ReadWhole(root_ + "/settings/mac_address.txt"), "02:59:51:62:E2:62\n");
  EXPECT_EQ(CKP4MacAddressHelper::ReadMacAddress(), "52:54:00:12:34:56") << "the new address counts after a restart";

  std::filesystem::remove_all(sys + "/sys/class/net/enp3s0");
  std::ofstream(sys + "/sys/block/mmcblk0/device/cid") << "not hex\n";
  EXPECT_EQ(CodeOf(&CKP4MacAddressHelper::ReadNandId), CKP4MacAddressHelper::CommunicateDSK0Error);
  EXPECT_EQ(CodeOf(&CKP4MacAddressHelper::ReadMacAddress), CKP4MacAddressHelper::CommunicateGPD1Error);
}

}  // namespace
