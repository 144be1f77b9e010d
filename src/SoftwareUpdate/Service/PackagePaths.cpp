#include "SoftwareUpdate/Service/PackagePaths.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <filesystem>

namespace SoftwareRepositoryClient {

bool IsSafePackageSubPath(const std::string& subPath) {
  if (subPath.empty() || subPath.front() == '/') return false;
  if (subPath.find_first_of("\\:") != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= subPath.size()) {
    const std::size_t end = subPath.find('/', start);
    const std::string component = subPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (component.empty() || component == "." || component == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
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
  const fs::path relative = target.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..") return false;
  file = joined;
  return true;
}

}  // namespace SoftwareRepositoryClient
