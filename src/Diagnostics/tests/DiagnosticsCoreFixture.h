#pragma once
// A temporary data folder for the results file, an empty results document, and a device layer
// whose devices are missing unless a test gives them.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>

#include "Diagnostics/Helpers/IDeviceIo.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Support/WaitFor.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

// Counts opens, records what was written and refuses with a chosen step.
class FakeDeviceIo : public Diagnostics::Helpers::IDeviceIo {
 public:
  std::map<std::wstring, std::vector<unsigned char>> devices;  // what each present device reads
  bool refuse = false;
  int opens = 0;
  int closes = 0;
  std::vector<unsigned char> written;

  int Open(const std::wstring& device) override {
    ++opens;
    const auto found = devices.find(device);
    if (found == devices.end()) return -1;
    return static_cast<int>(std::distance(devices.begin(), found));
  }
  bool Control(int handle, std::uint32_t code, const std::vector<unsigned char>& input,
               std::vector<unsigned char>& output) override {
    if (refuse) return false;
    auto device = std::next(devices.begin(), handle);
    if (code == kWriteMacAddress) {
      written = input;
      return true;
    }
    output = device->second;
    return true;
  }
  void Close(int) override { ++closes; }
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DiagnosticsCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-diagnostics-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    io_ = std::make_shared<FakeDeviceIo>();
    Diagnostics::Helpers::SetDeviceIo(io_);
    Diagnostics::TestResultsIni().Clear();
  }
  void TearDown() override {
    Diagnostics::Helpers::SetDeviceIo(nullptr);
    Diagnostics::TestResultsIni().Clear();
    ::unsetenv("YQ_DATA_DIR");
    std::filesystem::remove_all(root_);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  std::string ResultsFile() const { return root_ + "/data/Test Results/TestResults.txt"; }

  std::string root_;
  std::shared_ptr<FakeDeviceIo> io_;
};
