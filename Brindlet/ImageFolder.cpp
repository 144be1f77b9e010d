/*
 * Looks up each critical name in the folder and stops at the first one missing.
 */
#include "ImageFolder.h"

#include <filesystem>
#include <system_error>

namespace Brindlet {

const std::vector<std::string> kCriticalFiles = {"MLO", "EBOOTSD.nb0", "NK.bin", "boot.ldp", "main.ldp", "LOGO.BMP"};

std::string FirstMissingFile(const std::string& folder) {
  for (const std::string& name : kCriticalFiles) {
    std::error_code error;
    // An entry of that name of any kind counts.
    if (!std::filesystem::exists(std::filesystem::path(folder) / name, error)) return name;
  }
  return {};
}

// An empty folder is refused first, since joining "" with a name would search the current folder.
bool CheckImageFolder(const std::string& folder) { return !folder.empty() && FirstMissingFile(folder).empty(); }

}  // namespace Brindlet
