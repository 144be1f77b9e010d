#pragma once
// The factory image folder: its critical files and the order in which they go onto the card.

#include <string>
#include <vector>

namespace Brindlet {

// In the order of the check; "MLO" is the boot file and goes first.
extern const std::vector<std::string> kCriticalFiles;
constexpr const char* kBootFile = "MLO";

// True when every critical file is present in the folder.
bool CheckImageFolder(const std::string& folder);
// The first critical file that is missing, or "" when none is.
std::string FirstMissingFile(const std::string& folder);

}  // namespace Brindlet
