/*
 * Builds repeatable firmware images and packs them into zips on disk. The image makers fill a
 * buffer from a seeded generator and then write the header fields over it. Folders go into one
 * static list that is emptied from disk at program exit, so a zip outlives the test that made it.
 */
#include "TestZip.h"

#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace FirmwareTest {

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

namespace {
void PutBig32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  // The shifts run 24, 16, 8, 0: 0x8c at offset 16 leaves bytes 16 to 18 zero and puts 0x8c in
  // byte 19.
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}
}  // namespace

std::vector<std::uint8_t> RamImage(std::size_t size, std::uint32_t loaderVersion, std::uint32_t hardwareId, unsigned seed) {
  auto bytes = RandomBytes(size, seed);
  // The fields are written without a bounds check and end at byte 19, so size must be at least 20.
  PutBig32(bytes, 8, loaderVersion);
  PutBig32(bytes, 16, hardwareId);
  return bytes;
}

std::vector<std::uint8_t> FlashImage(std::size_t size, std::uint8_t hardwareId, unsigned seed) {
  auto bytes = RandomBytes(size, seed);
  bytes[0] = 0x12;
  bytes[19] = hardwareId;
  return bytes;
}

namespace {
// Removes the folders the tests made when the test program ends.
struct MadeFolders {
  std::vector<std::filesystem::path> paths;
  ~MadeFolders() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
  }
};
MadeFolders& Made() {
  static MadeFolders made;
  return made;
}
}  // namespace

std::string TempFolder(const std::string& name) {
  // This is null outside a running test, so the function may only be called from within one.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("yq-fw-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Made().paths.push_back(folder);
  return folder.string();
}

std::string MakeZip(const std::string& folder, const std::map<std::string, std::vector<std::uint8_t>>& files, bool store) {
  const std::filesystem::path content = std::filesystem::path(folder) / "content";
  std::filesystem::create_directories(content);
  std::string names;
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path path = content / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path.string(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    names += " '" + name + "'";
  }
  const std::string zip = (std::filesystem::path(folder) / "firmware.zip").string();
  // Changing into the content folder makes the entry names relative, as in the map. The names
  // stand in single quotes and must not contain one. The tool adds to a zip that already exists,
  // so each zip needs its own folder.
  const std::string command = "cd '" + content.string() + "' && zip -q " + (store ? "-0 " : "") + "'" + zip + "'" + names;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return zip;
}

}  // namespace FirmwareTest
