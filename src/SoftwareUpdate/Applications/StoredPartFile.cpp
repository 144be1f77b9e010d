#include "SoftwareUpdate/Applications/StoredPartFile.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"

namespace UpgradableApplications {

StoredPartFileCheck StoredPartFileVerifier(ApplicationEnvironment environment, const wchar_t* uuid,
                                           const wchar_t* fileName) {
  return [environment, uuid = std::wstring(uuid), fileName = std::wstring(fileName)](const std::wstring& path) {
    const auto part = FindNewestStoredPart(environment.repository, uuid);
    if (!part || path.empty()) return false;
    if (!IsPartInstallable(ParseUuid(uuid), *part, environment.trust, nullptr)) return false;
    return FindPartFilePath(*part, fileName) == path;
  };
}

}  // namespace UpgradableApplications
