#pragma once
// The shapefiles of a task folder and the recorded-path export: one writer and one reader per
// list. Files hold WGS-84 degrees (X longitude, Y latitude, Z height); the task holds local points,
// grid minus the origin, so every vertex goes through the survey layer's system.

#include <functional>
#include <string>
#include <vector>

#include "Guidance/Hydro/Conversion.h"
#include "Guidance/Hydro/RecordedPath.h"
#include "Guidance/Hydro/Task.h"

namespace HydroGuidance {

// The version written into "generalData" (3.01 as a float, widened).
extern const double kTaskFileVersion;

// The field names of the files; "SOLUTION_T" is the export's solution type (a table's field
// names hold at most 10 characters).
namespace TaskFields {
extern const char* const kVersion;
extern const char* const kName;
extern const char* const kDisplayed;
extern const char* const kReversed;
extern const char* const kStep;
extern const char* const kOffset;
extern const char* const kSolutionType;
extern const char* const kTimestamp;
}  // namespace TaskFields

// The local frame of a write: the task's origin and the survey layer's system.
struct FileFrame {
  const IConversion& grid;
  Yt::YVector3d origin;
  // While below 4, the first vertex read becomes the origin (then level 5), as an offer does.
  int originLevel = 0;
};

// The writers answer false when a file cannot be created or written, and when a point cannot be
// converted (a NaN never reaches a file).
bool WriteCurveShapefile(const std::vector<Curve>& curves, const std::string& base, const FileFrame& frame);
bool WriteSnakeShapefile(const std::vector<Snake>& snakes, const std::string& base, const FileFrame& frame);
bool WriteSpecialPointShapefile(const std::vector<SpecialPoint>& points, const std::string& base,
                                const FileFrame& frame);
// Oldest point first; false when the path is empty.
bool ExportRecordedPath(const RecordedPath& path, const std::string& base, const FileFrame& frame);

// A missing file reads as an empty list. False for a wrong shape type, an unreadable table or a
// vertex that cannot be converted.
bool ReadCurveShapefile(std::vector<Curve>& curves, const std::string& base, FileFrame& frame);
// Appends through Task::MakeSnake (the passes are laid out again).
bool ReadSnakeShapefile(Task& task, const std::string& base, FileFrame& frame);
bool ReadSpecialPointShapefile(std::vector<SpecialPoint>& points, const std::string& base, FileFrame& frame);

// At most `bytes` bytes of UTF-8 text, cut before a character that would not fit whole.
std::string CutUtf8(const std::string& text, std::size_t bytes);

}  // namespace HydroGuidance
