/*
 * Creates and removes the temporary folders of the tests and offers small file helpers. A global
 * test environment, registered before main runs, points the library's folders and diagnostic files
 * at one folder per process and deletes it after the last test. TakeDump and CountReports build on
 * that: they read the dump file the environment has named.
 */
#include "TestFolders.h"

#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Paths/FolderRoots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace TestSupport {
namespace {

std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "utils-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters in place, so the pattern must be a
  // writable buffer and is itself the result.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

// A static inside a function is built on first use, so the path is ready whatever the order of
// static initialization.
std::string& DiagnosticsPath() {
  static std::string path;
  return path;
}

// Directs every file the library writes into one temporary folder of this process, so that no
// test writes into the program folder or the user's data folder.
class DiagnosticsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // A death-test child re-runs this set-up; it shares its parent's folder through the variable.
    const char* inherited = std::getenv("UTILS_TEST_DIAGNOSTICS_DIR");
    // The process that finds no variable makes the folder and removes it; a child that inherits it
    // must leave the folder to its parent.
    owner_ = inherited == nullptr;
    DiagnosticsPath() = owner_ ? MakeFolder() : std::string(inherited);
    ::setenv("UTILS_TEST_DIAGNOSTICS_DIR", DiagnosticsPath().c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", DiagnosticsPath().c_str(), 1);
    ::setenv("YQ_DEVICE_ROOT", DiagnosticsPath().c_str(), 1);
    ::setenv("YQ_DATA_DIR", DiagnosticsPath().c_str(), 1);
    // Comes after the variables are set, so that the reload meets the new values.
    Util::ReloadFolderRoots();
    ThreadStatistics::SetDumpFileName(DiagnosticsPath() + "/kp4_dump.txt");
    Util::SetProgramLogFileName(DiagnosticsPath() + "/KP4.log.txt");
    Util::SetQuickLogFileName(DiagnosticsPath() + "/quicklog.txt");
  }
  void TearDown() override {
    if (!owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(DiagnosticsPath(), ignored);
  }

 private:
  bool owner_ = true;
};

// The comma expression gives the call a value to initialize a constant with. GoogleTest takes
// ownership of the environment and deletes it.
const bool registered = (::testing::AddGlobalTestEnvironment(new DiagnosticsEnvironment), true);

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code does not throw, as an exception leaving a destructor would end
  // the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

const std::string& DiagnosticsFolder() { return DiagnosticsPath(); }

// A file that cannot be opened gives an empty text, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string TakeDump() {
  const std::string path = ThreadStatistics::GetDumpFileName();
  std::string text = ReadFile(path);
  std::remove(path.c_str());
  return text;
}

// Counts headings that follow a line feed, so one at the very start of the text does not count.
// For example, "\n*********** A\n*********** B" gives 2.
int CountReports(const std::string& dump) {
  int count = 0;
  for (std::size_t at = dump.find("\n*********** "); at != std::string::npos;
       at = dump.find("\n*********** ", at + 1)) {
    ++count;
  }
  return count;
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
}

}  // namespace TestSupport
