#include "ReceiverServices/Firmware/FirmwareArchive.h"

#include "TestZip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <zlib.h>
#include <iterator>

using namespace Firmware;
using namespace FirmwareTest;

namespace {

std::vector<std::string> Logged;
LogSink Collect() {
  Logged.clear();
  return [](const std::string& text) { Logged.push_back(text); };
}

// The CRC-32 that "unzip -v" prints for an entry.
std::string UnzipCrc(const std::string& zip, const std::string& entry) {
  const std::string command = "unzip -v '" + zip + "' '" + entry + "' | awk 'NR==4 {print $7}'";
  FILE* pipe = popen(command.c_str(), "r");
  char line[64] = {};
  if (pipe != nullptr) {
    if (fgets(line, sizeof line, pipe) == nullptr) line[0] = 0;
    pclose(pipe);
  }
  std::string text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

TEST(FirmwareArchiveTest, ScanListsNonEmptyImagesInTheirOrderAndLoadsThemWithTheirIds) {
  const std::string folder = TempFolder("scan");
  const auto loader = RamImage(3000, 3, 0x8c, 1);
  const auto main = FlashImage(5000, 0x8c, 2);
  auto mcus = FlashImage(700, 0, 3);
  for (int i = 0; i < 4; ++i) mcus[static_cast<std::size_t>(i)] = 0xFF;
  mcus[4] = 0x92;
  const std::string zip = MakeZip(folder, {{"fw/_0floader.ldr", loader},
                                           {"fw/01f_main.ldp", main},
                                           {"fw/13f_mcus.LDP", mcus},
                                           {"fw/empty.ldp", {}},
                                           {"fw/readme.txt", {1, 2, 3}}});
  FirmwareArchive archive;
  EXPECT_EQ(archive.Scan(zip), "");
  EXPECT_EQ(archive.Names(), (std::vector<std::string>{"fw/01f_main.ldp", "fw/13f_mcus.LDP", "fw/_0floader.ldr"}));

  FirmwareImage ram;
  ASSERT_TRUE(ram.Load(zip, "fw/_0floader.ldr"));
  EXPECT_EQ(ram.Contents(), loader);
  EXPECT_EQ(ram.name, "_0floader.ldr");
  EXPECT_EQ(ram.caption, "RAM loader");
  EXPECT_TRUE(ram.isRamLoader);
  EXPECT_FALSE(ram.isFlashImage);
  EXPECT_EQ(ram.loaderVersion, 3);
  EXPECT_EQ(ram.ramHardwareId, 0x8c);
  EXPECT_EQ(ram.flashHardwareId, -1);

  FirmwareImage flash;
  ASSERT_TRUE(flash.Load(zip, "fw/01f_main.ldp"));
  EXPECT_EQ(flash.caption, "Main firmware");
  EXPECT_EQ(flash.flashHardwareId, 0x8c);
  EXPECT_EQ(flash.loaderVersion, -1);

  FirmwareImage erased;
  ASSERT_TRUE(erased.Load(zip, "fw/13f_mcus.LDP"));
  EXPECT_EQ(erased.caption, "Power Board firmware");
  EXPECT_EQ(erased.flashHardwareId, 0x92) << "erased head: the id sits at offset 4";

  // A RAM loader goes to the front whatever the order of adding.
  archive.AddImage(flash);
  EXPECT_EQ(archive.AddImage(ram), 0u);
  EXPECT_EQ(archive.AddImage(erased), 2u);
  EXPECT_TRUE(archive.m_files.front().isRamLoader);

  // The scan's CRC check agrees with the archive's own values.
  std::vector<std::uint8_t> bytes = main;
  char crcText[16];
  std::snprintf(crcText, sizeof crcText, "%08lx", crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
  EXPECT_EQ(UnzipCrc(zip, "fw/01f_main.ldp"), crcText);
}

TEST(FirmwareArchiveTest, ScanAndLoadErrors) {
  const std::string folder = TempFolder("errors");
  FirmwareArchive archive;
  EXPECT_EQ(archive.Scan(folder + "/missing.zip"), "Unable to open " + folder + "/missing.zip");
  const std::string noImages = MakeZip(folder, {{"fw/readme.txt", {1}}, {"fw/empty.ldr", {}}});
  EXPECT_EQ(archive.Scan(noImages), "No firmware images found in " + noImages);
  EXPECT_TRUE(archive.Names().empty());

  FirmwareImage image;
  EXPECT_FALSE(image.Load(noImages, ""));
  EXPECT_FALSE(image.Load(noImages, "fw/none.ldp"));
  // An empty entry loads: its contents are empty, and the loader finds nothing to send.
  EXPECT_TRUE(image.Load(noImages, "fw/empty.ldr"));
  EXPECT_FALSE(image.HasContents());
  EXPECT_EQ(image.ramHardwareId, 0);
}

TEST(FirmwareArchiveTest, ZipSuffixIsComparedWithoutCaseAndOtherSuffixesLoadNothing) {
  const std::string folder = TempFolder("suffix");
  const std::string zip = MakeZip(folder, {{"fw/01f_main.ldp", FlashImage(100, 20, 4)}});
  const std::string upper = folder + "/FIRMWARE.ZIP";
  const std::string other = folder + "/firmware.bin";
  ASSERT_EQ(std::rename(zip.c_str(), upper.c_str()), 0);
  FirmwareImage image;
  EXPECT_TRUE(image.Load(upper, "fw/01f_main.ldp"));
  ASSERT_EQ(std::rename(upper.c_str(), other.c_str()), 0);
  EXPECT_FALSE(image.Load(other, "fw/01f_main.ldp"));
}

TEST(FirmwareArchiveTest, AnEntryWhoseBytesDoNotMatchItsCrcKeepsNoContents) {
  const std::string folder = TempFolder("crc");
  auto image = FlashImage(400, 20, 5);
  const std::string zip = MakeZip(folder, {{"fw/01f_main.ldp", image}}, true);
  std::ifstream in(zip, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::size_t at = bytes.find(std::string(image.begin() + 100, image.begin() + 140));
  ASSERT_NE(at, std::string::npos);
  bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
  std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
  FirmwareImage loaded;
  EXPECT_FALSE(loaded.Load(zip, "fw/01f_main.ldp"));
  EXPECT_FALSE(loaded.HasContents());
}

TEST(FirmwareArchiveTest, ImageReadSeekAndShortHeaders) {
  FirmwareImage image;
  image.SetContents("fw/x.ldr", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(image.loaderVersion, 0) << "a header value beyond the contents stays 0";
  std::uint8_t buffer[4];
  EXPECT_EQ(image.Read(buffer, 4), 4u);
  EXPECT_TRUE(image.Seek(-2, 2));
  EXPECT_EQ(image.Read(buffer, 4), 2u);
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(image.Read(buffer, 4), 0u);
  EXPECT_FALSE(image.Seek(11, 0));
  image.Rewind();
  EXPECT_EQ(image.Read(buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 1);
}

struct HardwareCase {
  int board;
  int loaderVersion;
  int ram;
  int flash;
  int revision;
  int expected;
  std::vector<std::string> lines;
};

TEST(FirmwareArchiveTest, CheckHardwareTable) {
  const std::string ramRefused = "GnssBoard updater: wrong ram hardware version";
  const std::string flashRefused = "GnssBoard updater: wrong flash hardware version";
  const std::string c2d = "CheckHWExclusionRam :: 0x8c -> 0x92", d2c = "CheckHWExclusionRam :: 0x92 -> 0x8c";
  const std::string fc2d = "CheckHWExclusionFlash :: 0x8c -> 0x92", fd2c = "CheckHWExclusionFlash :: 0x92 -> 0x8c";
  const std::vector<HardwareCase> cases = {
      {20, 1, 20, 20, 0, 1, {}},
      {20, 1, 22, 20, 0, 1, {}},
      {20, 1, 22, 22, 0, -3, {flashRefused}},
      {22, 1, 20, 22, 0, 1, {}},
      {22, 1, 0x8c, 22, 0, -2, {ramRefused}},
      {0x8c, 1, 0x92, 0x8c, 3, -2, {c2d, d2c, ramRefused}},
      {0x8c, 1, 0x92, 0x8c, 4, 1, {c2d}},
      {0x8c, 1, 20, 0x8c, 3, 1, {c2d, d2c}},
      {0x8c, 1, 0x8c, 0x92, 4, 1, {fc2d}},
      {0x8c, 1, 0x8c, 0x92, 3, -3, {fc2d, fd2c, flashRefused}},
      {0x92, 1, 0x8c, 0x8c, 0, 1, {d2c, fd2c}},
      {0x92, 1, 20, 0x92, 0, 1, {d2c}},
      {0x92, 1, 22, 0x92, 0, -2, {d2c, ramRefused}},
      {0x55, 2, 0x55, 0x55, 0, 1, {"GnssBoard updater: File has wrong software version. Upgrade this software!"}},
      {0x55, 1, 0x56, 0x55, 0, -2, {ramRefused}},
  };
  for (const HardwareCase& c : cases) {
    const int result = CheckHardware(c.board, c.loaderVersion, c.ram, c.flash, c.revision, Collect());
    EXPECT_EQ(result, c.expected) << "board " << c.board << " ram " << c.ram << " flash " << c.flash << " rev " << c.revision;
    EXPECT_EQ(Logged, c.lines) << "board " << c.board << " ram " << c.ram << " flash " << c.flash << " rev " << c.revision;
  }
}
