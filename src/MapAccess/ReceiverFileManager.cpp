/*
 * Passes a removal to the service, testing it first because calling an empty std::function throws.
 */
#include "MapAccess/ReceiverFileManager.h"

namespace MapsDbHelpers {

bool ReceiverFileManager::RemoveFile(const std::wstring& path) { return service_ && service_(path); }

}  // namespace MapsDbHelpers
