#pragma once
// Folder creation and removal with result codes (ResultCodes.h). Paths may be device paths
// (FolderRoots.h). Removal never follows symbolic links.

namespace Util {

// Creates the folder and every missing parent, a missing folder right below the root included
// (cut back at each separator while a parent is missing, then made forward). 24 for a mode other
// than 1; 4 for a null or empty path or one of 260 characters or more; 1 when it cannot be made (a
// file in the way included); 0 when the folder exists afterwards.
int Dir_CreatePath(int mode, const wchar_t* path);

// Removes the folder with everything in it, going on after a failure: 13 for a null or empty path,
// 1 when anything stayed, else 0.
int Dir_RemoveTree(const wchar_t* path);

// The name another part of the program uses.
inline int RemoveDirectoryTree(const wchar_t* path) { return Dir_RemoveTree(path); }

}  // namespace Util
