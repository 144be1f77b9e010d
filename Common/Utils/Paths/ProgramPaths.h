#pragma once
// Where the program lives and keeps its data: the program file, its folder, the data folder and
// the settings folder inside it, with the product name, application name and version that the
// start-up hands over once (InitProgramPaths, before any getter runs). Paths are host paths
// ("/"-separated); the folders come from the folder table (FolderRoots.h).

#include <string>

namespace Util {

void InitProgramPaths(const std::wstring& productName, const std::wstring& applicationName,
                      const std::wstring& version);

std::wstring GetModulePath();
std::wstring GetProgramDirectory();
// "<product name> Data" in the internal volume ("\Mounted Volume"), or the folder of YQ_DATA_DIR;
// created (last level only) when missing. Always absolute.
std::wstring GetDataDirectory();
// GetDataDirectory() + "/Settings"; creates nothing beyond the data folder.
std::wstring GetSettingsDirectory();
std::wstring GetProductName();
std::wstring GetApplicationName();
std::wstring GetProgramVersion();

// Forgets the record so that the next call builds it again from the folder table (tests).
void ResetProgramPaths();

}  // namespace Util
