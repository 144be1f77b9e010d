#pragma once
// Points every folder root at fresh temporary folders for one test and puts them back afterwards.

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace TestSupport {

class TempRootsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-utils-XXXXXX";
    root_ = ::mkdtemp(pattern);
    Set("YQ_DEVICE_ROOT", root_ + "/device");
    Set("YQ_PROGRAM_DIR", root_ + "/program");
    for (const char* name :
         {"YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_DATA_DIR", "YQ_GEODATA_DIR", "YQ_REGISTRY_FILE"})
      ::unsetenv(name);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  void TearDown() override {
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

  // A host path below the test's folder, as wide text.
  std::wstring Path(const std::string& relative) const {
    return std::filesystem::path(root_ + "/" + relative).wstring();
  }
  std::string Host(const std::string& relative) const { return root_ + "/" + relative; }

  void Write(const std::string& relative, const std::string& content) const {
    std::filesystem::create_directories(std::filesystem::path(Host(relative)).parent_path());
    std::ofstream(Host(relative), std::ios::binary) << content;
  }

  std::string Read(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string root_;
};

}  // namespace TestSupport
