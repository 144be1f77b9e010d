/*
 * A join passes two checks, first on the text of the sub-path and then on the resolved location on
 * disk, and the output is assigned only after both.
 */
#include "SoftwareUpdate/Service/PackagePaths.h"

#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <filesystem>

namespace SoftwareRepositoryClient {

bool IsSafePackageSubPath(const std::string& subPath) {
  return WQDom::DomainModelNS::ApplicationNS::IsPlainRelativePath(subPath);
}

bool JoinUnder(const Util::FileSystem::Directory& folder, const std::string& subPath, Util::FileSystem::File& file) {
  if (!IsSafePackageSubPath(subPath)) return false;
  Util::FileSystem::File joined(folder, Util::Utf8ToWide(subPath));
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path base = fs::weakly_canonical(fs::path(Util::ToHostPathUtf8(folder.GetPath())), error);
  if (error) return false;
  const fs::path target = fs::weakly_canonical(fs::path(Util::ToHostPathUtf8(joined.GetFullPath())), error);
  if (error) return false;
  // With base /a/b, the target /a/b/c gives "c" and passes; /a/bc gives "../bc" and is refused,
  // although its text starts with the base.
  const fs::path relative = target.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..") return false;
  file = joined;
  return true;
}

}  // namespace SoftwareRepositoryClient
