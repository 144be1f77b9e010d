#pragma once
// Replacing a file's whole content so that a crash or power loss at any moment leaves either the
// old file or the new one, never a mixture: the content goes to a temporary file in the target's
// folder, every write and the close are checked, the data is synced to the medium, and the
// temporary file is then renamed over the target (and the folder synced).

#include <string>

namespace Util {
namespace FileSystem {

// hostPath is a path of this machine (device paths are mapped by the caller). False when any
// step failed; the target is then untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::string& hostPath, const std::string& content);

}  // namespace FileSystem
}  // namespace Util
