#pragma once
// The process-wide resource root: the folder on a storage card under which the maps keep their
// resource folders. Empty by default; the maps store sets it.

#include <string>

namespace MapsDb {

void SetResourceRoot(const std::wstring& folder);
std::wstring GetResourceRoot();

}  // namespace MapsDb
