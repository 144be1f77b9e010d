#pragma once
// The process-wide resource root: the folder on a storage card under which the maps keep their
// resource folders. Empty by default; the maps store sets it.

#include <string>

namespace MapsDb {

void SetResourceRoot(const std::wstring& folder);
std::wstring GetResourceRoot();

// The folder on the storage card where the receiver's raw data recorded during a survey are
// written; those files become resources of the surveyed point and go with them.
std::wstring GetRawDataRecordingFolder();

}  // namespace MapsDb
