#pragma once
// Removal of a file or folder tree by host path without ever following a symbolic link: a link is
// removed itself, and the walk works through directory descriptors so that a folder swapped for a
// link during the walk cannot lead it outside the tree.

#include <string>

namespace Util {

enum class TreeRemovalMode { StopAtFirstFailure, ContinueAfterFailure };

// True when the path named something and all of it was removed; last error set otherwise.
bool RemoveHostTree(const std::string& hostPath, TreeRemovalMode mode);
// Deletes every file (and link) of the folder's whole tree, depth first, and leaves the folders;
// false at the first file that cannot be deleted (last error set), the rest then kept.
bool RemoveHostFilesOfTree(const std::string& hostFolder);

}  // namespace Util
