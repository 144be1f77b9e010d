#pragma once
// Points every folder root at fresh temporary folders for one test and puts them back afterwards.

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/tests/Support/FoldersCountAsMounted.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

  // Lets every user traverse and change the test's folder and the folders below `relative`, so
  // that an unprivileged user is held back only by the permissions a test sets afterwards.
  void OpenToEveryone(const std::string& relative) const {
    ::chmod(root_.c_str(), 0777);
    ::chmod(Host(relative).c_str(), 0777);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Host(relative))) {
      if (entry.is_directory()) ::chmod(entry.path().c_str(), 0777);
    }
  }

  // Runs the check as the calling user, or, when that is root (who may delete anything, as CI
  // does), in a child process dropped to the unprivileged user "nobody". The check runs no test
  // assertions (a child's would be lost): it answers whether what it saw was right.
  static bool RunUnprivileged(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                           ::setresuid(kNobody, kNobody, kNobody) == 0;
      ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string root_;
  // A card here is a plain folder of the temporary root: it counts as mounted.
  FoldersCountAsMounted mounted_;
};

}  // namespace TestSupport
