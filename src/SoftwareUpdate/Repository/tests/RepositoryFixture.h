#pragma once
// A device of its own per test: internal memory and card roots in a temporary folder, the
// program folder at the generated template, and a way to run shell tools on fixtures.

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/tests/Support/FoldersCountAsMounted.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace RepositoryTest {

namespace fs = std::filesystem;

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("yq-repo-" + std::to_string(std::random_device()()));
    fs::create_directories(root / "nand");
    fs::create_directories(root / "card");
    setenv("YQ_DEVICE_ROOT", root.c_str(), 1);
    setenv("YQ_NAND_ROOT", (root / "nand").c_str(), 1);
    setenv("YQ_SDCARD_ROOT", (root / "card").c_str(), 1);
    setenv("YQ_PROGRAM_DIR", YQ_TEST_TEMPLATE_DIR, 1);
    Util::ReloadFolderRoots();
    SetCard(false);
  }
  void TearDown() override {
    Util::SetStorageDeviceListSource(nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  void SetCard(bool present) {
    Util::SetStorageDeviceListSource([present]() {
      return present ? std::vector<std::wstring>{L"DSK1:"} : std::vector<std::wstring>{};
    });
  }

  // The card's folder is a plain one; whether the card is in is the device list's (SetCard).
  TestSupport::FoldersCountAsMounted mounted_;

  fs::path Nand() const { return root / "nand"; }
  fs::path Card() const { return root / "card"; }
  fs::path Repository() const { return Nand() / "YQ Data" / "UpdateService"; }

  static void Write(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Output and exit code of a shell command.
  static int Shell(const std::string& command, std::string* out = nullptr) {
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    std::string text;
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    const int status = pclose(pipe);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path root;
};

}  // namespace RepositoryTest
