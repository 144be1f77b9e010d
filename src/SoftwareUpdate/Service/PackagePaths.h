#pragma once
// Paths that come from outside (a server's file list, a card's "package.xml") never leave the
// folder they belong to: a package sub-path that is empty, absolute, holds a drive letter, a "\",
// a ":" or an empty, "." or ".." component is refused, and the joined path must lie under the
// folder once resolved.

#include "Utils/FileSystem/Directory.h"
#include "Utils/FileSystem/File.h"

#include <string>

namespace SoftwareRepositoryClient {

bool IsSafePackageSubPath(const std::string& subPath);

// The file at subPath below folder; false (file untouched) for an unsafe sub-path or one that
// resolves outside the folder (through a link, for instance).
bool JoinUnder(const Util::FileSystem::Directory& folder, const std::string& subPath, Util::FileSystem::File& file);

}  // namespace SoftwareRepositoryClient
