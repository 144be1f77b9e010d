#include "MapAccess/ReceiverFileManager.h"

#include "Utils/Logging/Log.h"

namespace MapsDbHelpers {

bool ReceiverFileManager::RemoveFile(const std::wstring& path) {
  if (!service_) {
    Util::Log(L"No receiver file service to delete " + path, true, Util::LogMapsDatabase);
    return false;
  }
  return service_(path);
}

}  // namespace MapsDbHelpers
