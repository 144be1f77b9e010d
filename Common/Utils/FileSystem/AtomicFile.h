#pragma once
// Replacing a file's whole content so that a crash or power loss at any moment leaves either the
// old file or the new one, never a mixture: the content goes to a temporary file in the target's
// folder, every write and the close are checked, the data is synced to the medium, and the
// temporary file is then renamed over the target (and the folder synced).

#include <string>

namespace Util {
namespace FileSystem {

// hostPath is a path of this machine (device paths are mapped by the caller). The new file gets
// `mode` (less the umask) from the moment it exists, so a file created 0600 is never readable by
// others. False when any step failed; the target is then untouched and no temporary file is left
// behind.
bool WriteFileAtomically(const std::string& hostPath, const std::string& content, unsigned mode = 0666);

}  // namespace FileSystem
}  // namespace Util
