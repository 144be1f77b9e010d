#include "SoftwareUpdate/Applications/StoredPartFile.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "Utils/Logging/Log.h"

namespace UpgradableApplications {

StoredPartFileCheck StoredPartFileVerifier(ApplicationEnvironment environment, const wchar_t* uuid,
                                           const wchar_t* fileName, const char* what) {
  return [environment, uuid = std::wstring(uuid), fileName = std::wstring(fileName),
          what = std::string(what)](const std::wstring& path) {
    const auto part = FindNewestStoredPart(environment.repository, uuid);
    if (!part || path.empty()) return false;
    std::string failure;
    if (!IsPartInstallable(ParseUuid(uuid), *part, environment.trust, &failure)) {
      Util::Log("Error: " + what + " firmware part refused: " + failure, true, 0);
      return false;
    }
    return FindPartFilePath(*part, fileName) == path;
  };
}

}  // namespace UpgradableApplications
