#pragma once
// The task folder and shapefile exchange as the hydro commands call it: over the installed command
// environment (its state, task store and grid conversion). Paths are the device's, without the
// shapefile extension where a shapefile is meant. False without an environment. GUI thread only.

#include <string>

namespace HydroGuidance {

// The current task into, from, or as the folder of name under the guidance folder.
bool SaveTask(const std::wstring& name);
bool LoadTask(const std::wstring& name);
bool DeleteTask(const std::wstring& name);
// The recorded path as a line shapefile; false when it is empty or cannot be written.
bool ExportRecordedPath(const std::wstring& path);
// kind: 3 track, 4 communication line, 5 border.
bool ImportCurveFromShapefile(const std::wstring& path, int shapeIndex, int kind);
bool ImportCurveFromPointFile(const std::wstring& path, int kind);
bool ImportSpecialPointFromShapefile(const std::wstring& path, int shapeIndex);

}  // namespace HydroGuidance
