#pragma once
// Scratch folders, image folders, card image files and a recording display for the tests. No test
// touches a real disk: targets are sparse image files, disks are described by fake sysfs trees.

#include "IRecoveryDisplay.h"
#include "ToolRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace BrindletTest {

namespace fs = std::filesystem;

class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/brindlet-test-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~ScratchDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

inline void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
  return bytes;
}

// A factory image folder: MLO of 70,000 bytes, the other critical files and a subfolder.
inline void MakeImageFolder(const fs::path& folder, bool withMlo = true) {
  if (withMlo) WriteFile(folder / "MLO", RandomBytes(70000, 1));
  WriteFile(folder / "EBOOTSD.nb0", RandomBytes(300000, 2));
  WriteFile(folder / "NK.bin", RandomBytes(1200000, 3));
  WriteFile(folder / "boot.ldp", "boot parameters\r\n");
  WriteFile(folder / "main.ldp", "main parameters\r\n");
  WriteFile(folder / "LOGO.BMP", RandomBytes(5000, 4));
  WriteFile(folder / "Apps" / "Tool.exe", RandomBytes(20000, 5));
}

// A sparse card image file.
inline void MakeCardImage(const fs::path& path, std::uintmax_t bytes) {
  std::ofstream(path, std::ios::binary).close();
  fs::resize_file(path, bytes);
}

struct RecordingDisplay : Brindlet::IRecoveryDisplay {
  void ShowStatus(const std::string& text) override { events.push_back("status " + text); }
  void ShowInstruction(const std::string& text) override { events.push_back("instruction " + text); }
  void ShowProgressBar() override { events.push_back("bar"); }
  void SetProgress(int position) override { progress = position; }
  void EndRun() override { events.push_back("end"); }
  void SetBusy(bool busy) override { events.push_back(busy ? "busy 1" : "busy 0"); }
  std::vector<std::string> events;
  int progress = -1;
};

}  // namespace BrindletTest
