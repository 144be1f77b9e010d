#pragma once
// A fuzz target's scratch folder: one per process, made at first use and removed when the process
// ends, so that the replay runs of the test command leave nothing behind in /tmp.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class FuzzScratchFolder {
 public:
  explicit FuzzScratchFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (const char* made = ::mkdtemp(pattern.data())) {
      path_ = made;
      owned_ = true;
    }
  }
  ~FuzzScratchFolder() {
    // Without a folder of its own the target wrote straight into /tmp, which is not ours to remove.
    if (!owned_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzScratchFolder(const FuzzScratchFolder&) = delete;
  FuzzScratchFolder& operator=(const FuzzScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_ = "/tmp";
  bool owned_ = false;
};
