/*
 * Saves the lists of a task and the recorded path as shapefiles with attribute tables, and reads
 * the task lists back. Local positions are offsets from the frame's origin: writing adds the
 * origin and converts the grid position to degrees, and reading goes the opposite way. The writers
 * share WriteList, while the readers share OpenList and ReadVertices. Reading can set the frame's
 * origin from the first point converted, so the lists of one task must be read with the same frame
 * to fit together. A missing shape file counts as an empty list, not as a failure.
 */
#include "Guidance/Hydro/TaskFiles.h"

#include <cmath>
#include <filesystem>

#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidance {

// This is the float nearest to 3.01 widened to double, which differs from the double 3.01, so an
// exact comparison needs this constant and not the literal.
const double kTaskFileVersion = static_cast<double>(3.01f);

namespace TaskFields {
// A DBF field name holds at most ten characters, which SOLUTION_T fills exactly. Readers find
// columns by these names, so changing one cuts off the files already saved.
const char* const kVersion = "SHP VER";
const char* const kName = "NAME";
const char* const kDisplayed = "DISPLAYED";
const char* const kReversed = "REVERSED";
const char* const kStep = "STEP";
const char* const kOffset = "OFFSET";
const char* const kSolutionType = "SOLUTION_T";
const char* const kTimestamp = "TIMESTAMP";
}  // namespace TaskFields

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kNameWidth = 128;

// Parallel arrays, one entry per vertex, in the form WriteSimple takes.
struct Vertices {
  std::vector<double> x, y, z;
};

bool ToFile(const FileFrame& frame, const Yt::YVector3f& p, Vertices& out) {
  // The origin is added in double; a float sum would lose the fine part of a large grid
  // coordinate.
  const Yt::YVector3d grid(frame.origin.x + p.x, frame.origin.y + p.y, frame.origin.z + p.z);
  Yt::YVector3d geo;
  if (!grid.IsFinite() || !frame.grid.Inverse(grid, geo)) return false;
  // The axes swap here: geo.y becomes the file's x and geo.x its y. FromFile swaps them back, so
  // the two must change together.
  out.x.push_back(geo.y * kDegreesPerRadian);
  out.y.push_back(geo.x * kDegreesPerRadian);
  out.z.push_back(geo.z);
  return true;
}

bool FromFile(FileFrame& frame, double x, double y, double z, Yt::YVector3f& local) {
  const Yt::YVector3d geo(y * kRadiansPerDegree, x * kRadiansPerDegree, z);
  Yt::YVector3d grid;
  if (!geo.IsFinite() || !frame.grid.Forward(geo, grid)) return false;
  // While the origin level is below 4, the first point converted becomes the origin and itself
  // turns into (0, 0, 0). Level 5 then keeps later points, also those of other lists read with
  // this frame, from moving it.
  if (frame.originLevel < 4) {
    frame.origin = grid;
    frame.originLevel = 5;
  }
  // The subtraction comes before the narrowing to float. Near 6000000 a float moves in steps of
  // 0.5, so 6000000.25 would lose its quarter if it were narrowed first.
  local = {static_cast<float>(grid.x - frame.origin.x), static_cast<float>(grid.y - frame.origin.y),
           static_cast<float>(grid.z - frame.origin.z)};
  return local.IsFinite();
}

// Cut by bytes, not characters, because the width of a DBF field counts bytes.
std::string FileName(const std::wstring& name) { return CutUtf8(Util::WideToUtf8(name), kNameWidth); }

// Widths 20 and 10 with as many decimals cannot hold the integer digits: shapelib stores the
// number cut to the width and says so, which is not a failed write.
void WriteCutDouble(Shapefiles::AttributeTable& table, int record, int field, double value) {
  table.WriteDouble(record, field, value);
}

struct Field {
  const char* name;
  DBFFieldType type;
  int width, decimals;
};

// The shape and table of one list, each record written right after its shape.
template <typename Item, typename PointsOf, typename Attributes>
bool WriteList(const std::vector<Item>& items, const std::string& base, const FileFrame& frame, int shapeType,
               const std::vector<Field>& fields, PointsOf pointsOf, Attributes attributes) {
  Shapefiles::ShapeFile file = Shapefiles::ShapeFile::Create(base, shapeType);
  Shapefiles::AttributeTable table = Shapefiles::AttributeTable::Create(base);
  if (!file || !table) return false;
  std::vector<int> index;
  for (const Field& field : fields) {
    // The numbers are kept in the order of `fields`, so f[0] in an attribute writer is the first
    // field listed, f[1] the second, and so on.
    index.push_back(table.AddField(field.name, field.type, field.width, field.decimals));
    if (index.back() < 0) return false;
  }
  for (const Item& item : items) {
    Vertices v;
    for (const auto& p : pointsOf(item))
      if (!ToFile(frame, p, v)) return false;
    // The shape's own number is reused as the table row, which keeps the geometry and its
    // attributes paired.
    const int record = file.WriteSimple(shapeType, v.x, v.y, &v.z);
    if (record < 0 || !attributes(table, record, index, item)) return false;
  }
  return true;
}

// NameAndDisplayed relies on this order: the name first, the displayed flag second.
const std::vector<Field> kCurveFields = {{TaskFields::kName, FTString, kNameWidth, 0},
                                         {TaskFields::kDisplayed, FTInteger, 1, 0}};

template <typename Item>
bool NameAndDisplayed(Shapefiles::AttributeTable& table, int record, const std::vector<int>& f, const Item& item) {
  return table.WriteString(record, f[0], FileName(item.name)) && table.WriteInteger(record, f[1], item.displayed ? 1 : 0);
}

std::wstring ReadName(const Shapefiles::AttributeTable& table, int field, int record) {
  // A missing column or row gives an empty name and not a failed read.
  if (field < 0 || record >= table.RecordCount()) return std::wstring();
  return Util::Utf8ToWide(table.ReadString(record, field)).substr(0, 1024);
}

// A table without the field says nothing, so the element stays displayed; a record missing from
// a table that has it reads as 0, so hidden.
bool ReadDisplayed(const Shapefiles::AttributeTable& table, int field, int record) {
  if (field < 0) return true;
  return record < table.RecordCount() && table.ReadInteger(record, field) > 0;
}

// Lists are written with the Z types only, but the types without heights are accepted when
// reading; ReadVertices then uses height 0 if the shape has no z array.
bool IsLineType(int type) { return type == SHPT_ARC || type == SHPT_ARCZ; }
bool IsPointType(int type) { return type == SHPT_POINT || type == SHPT_POINTZ; }

}  // namespace

std::string CutUtf8(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  // Back over continuation bytes to the start of the character that does not fit.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

bool WriteCurveShapefile(const std::vector<Curve>& curves, const std::string& base, const FileFrame& frame) {
  return WriteList(curves, base, frame, SHPT_ARCZ, kCurveFields, [](const Curve& c) { return c.points; },
                   NameAndDisplayed<Curve>);
}

bool WriteSnakeShapefile(const std::vector<Snake>& snakes, const std::string& base, const FileFrame& frame) {
  // Only the base points, step and offset are saved, not the passes; ReadSnakeShapefile has
  // MakeSnake lay them out again. The lambda's f[0] to f[4] follow the field list below.
  return WriteList(
      snakes, base, frame, SHPT_ARCZ,
      {{TaskFields::kName, FTString, kNameWidth, 0},
       {TaskFields::kReversed, FTInteger, 1, 0},
       {TaskFields::kDisplayed, FTInteger, 1, 0},
       {TaskFields::kStep, FTDouble, 20, 20},
       {TaskFields::kOffset, FTDouble, 20, 20}},
      [](const Snake& s) { return Points(s.basePoints.begin(), s.basePoints.end()); },
      [](Shapefiles::AttributeTable& table, int record, const std::vector<int>& f, const Snake& s) {
        if (!table.WriteString(record, f[0], FileName(s.name)) || !table.WriteInteger(record, f[1], s.reversed ? 1 : 0) ||
            !table.WriteInteger(record, f[2], s.displayed ? 1 : 0))
          return false;
        WriteCutDouble(table, record, f[3], s.step);
        WriteCutDouble(table, record, f[4], s.offset);
        return true;
      });
}

bool WriteSpecialPointShapefile(const std::vector<SpecialPoint>& points, const std::string& base,
                                const FileFrame& frame) {
  return WriteList(points, base, frame, SHPT_POINTZ, kCurveFields,
                   [](const SpecialPoint& p) { return Points{p.position}; }, NameAndDisplayed<SpecialPoint>);
}

bool ExportRecordedPath(const RecordedPath& path, const std::string& base, const FileFrame& frame) {
  // Refused before WriteList creates any file.
  if (path.Count() == 0) return false;
  std::vector<PathPoint> oldestFirst;
  // At() counts back from the newest point, so starting at the most negative index gives recording
  // order: with three points k runs -2, -1, 0.
  for (int k = -(path.Count() - 1); k <= 0; ++k) oldestFirst.push_back(path.At(k));
  return WriteList(
      oldestFirst, base, frame, SHPT_POINTZ,
      {{TaskFields::kSolutionType, FTInteger, 1, 0},
       {TaskFields::kTimestamp, FTDouble, 21, 0},
       {"ANGLE1", FTDouble, 20, 20},
       {"ANGLE2", FTDouble, 20, 20},
       {"ANGLE3", FTDouble, 20, 20}},
      [](const PathPoint& p) { return Points{p.position}; },
      [](Shapefiles::AttributeTable& table, int record, const std::vector<int>& f, const PathPoint& p) {
        // The time passes through a double, which holds whole numbers exactly up to 2^53.
        if (!table.WriteInteger(record, f[0], p.solutionType) ||
            !table.WriteDouble(record, f[1], static_cast<double>(p.time)))
          return false;
        WriteCutDouble(table, record, f[2], p.angle1);
        WriteCutDouble(table, record, f[3], p.angle2);
        WriteCutDouble(table, record, f[4], p.angle3);
        return true;
      });
}

namespace {

// Opens a list's files; `missing` when there is no shape file at all.
bool OpenList(const std::string& base, Shapefiles::ShapeFile& file, Shapefiles::AttributeTable& table, bool& missing) {
  // With an error code, exists() returns false on an error instead of throwing. Both spellings of
  // the extension are tried because file names can be case-sensitive.
  std::error_code ignored;
  missing = !std::filesystem::exists(base + ".shp", ignored) && !std::filesystem::exists(base + ".SHP", ignored);
  // True together with `missing` means there is nothing to read, so callers test the result first
  // and `missing` second, before they touch the file or the table.
  if (missing) return true;
  file = Shapefiles::ShapeFile::OpenForReading(base);
  missing = !file;
  if (missing) return true;
  table = Shapefiles::AttributeTable::OpenForReading(base);
  // A shape file that opens without a readable table is a failure, unlike a missing shape file.
  return static_cast<bool>(table);
}

bool ReadVertices(const Shapefiles::ShapeFile& file, int index, FileFrame& frame, Points& points) {
  const Shapefiles::ShapeObject shape = file.Read(index);
  if (!shape) return false;
  // Sized before conversion, so after a false result the tail holds default points and the list
  // must not be used.
  points.resize(static_cast<std::size_t>(shape->nVertices));
  for (int i = 0; i < shape->nVertices; ++i)
    if (!FromFile(frame, shape->padfX[i], shape->padfY[i], shape->padfZ ? shape->padfZ[i] : 0,
                  points[static_cast<std::size_t>(i)]))
      return false;
  return true;
}

}  // namespace

bool ReadCurveShapefile(std::vector<Curve>& curves, const std::string& base, FileFrame& frame) {
  Shapefiles::ShapeFile file;
  Shapefiles::AttributeTable table;
  bool missing = false;
  // Cleared before the files are opened, so a missing file leaves an empty list and not the
  // previous one.
  curves.clear();
  if (!OpenList(base, file, table, missing)) return false;
  if (missing) return true;
  if (!IsLineType(file.Type())) return false;
  const int name = table.FieldIndex(TaskFields::kName), displayed = table.FieldIndex(TaskFields::kDisplayed);
  // The list gets its full size at once. If a shape fails, the entries after it stay at their
  // defaults, so the content counts only when the result is true.
  curves.resize(static_cast<std::size_t>(file.Count()));
  for (int i = 0; i < file.Count(); ++i) {
    Curve& c = curves[static_cast<std::size_t>(i)];
    c.name = ReadName(table, name, i);
    c.displayed = ReadDisplayed(table, displayed, i);
    if (!ReadVertices(file, i, frame, c.points)) return false;
  }
  return true;
}

// Snakes are appended to the task through MakeSnake. Unlike the curve and point readers, this one
// does not clear the list first.
bool ReadSnakeShapefile(Task& task, const std::string& base, FileFrame& frame) {
  Shapefiles::ShapeFile file;
  Shapefiles::AttributeTable table;
  bool missing = false;
  if (!OpenList(base, file, table, missing)) return false;
  if (missing) return true;
  if (!IsLineType(file.Type())) return false;
  const int name = table.FieldIndex(TaskFields::kName), reversed = table.FieldIndex(TaskFields::kReversed),
            displayed = table.FieldIndex(TaskFields::kDisplayed), step = table.FieldIndex(TaskFields::kStep),
            offset = table.FieldIndex(TaskFields::kOffset);
  for (int i = 0; i < file.Count(); ++i) {
    Points points;
    if (!ReadVertices(file, i, frame, points)) return false;
    // A snake is its three base points; a shape with fewer is refused with the file.
    if (points.size() < 3) return false;
    const bool inTable = i < table.RecordCount();
    // A missing step reads as 0, which MakeSnake refuses.
    const float s = step >= 0 && inTable ? static_cast<float>(table.ReadDouble(i, step)) : 0.0f;
    const float o = offset >= 0 && inTable ? static_cast<float>(table.ReadDouble(i, offset)) : 0.0f;
    const int made = task.MakeSnake({points[0], points[1], points[2]}, s, ReadName(table, name, i), o);
    // A refused snake is skipped and the rest of the file is still read. From then on positions in
    // the task and record numbers differ, hence the lookup by `made` and not by i.
    if (made < 0) continue;
    Snake& snake = task.snakes[static_cast<std::size_t>(made)];
    // Set afterwards because MakeSnake takes neither flag and creates the snake displayed and not
    // reversed.
    snake.reversed = reversed >= 0 && inTable && table.ReadInteger(i, reversed) > 0;
    snake.displayed = ReadDisplayed(table, displayed, i);
  }
  return true;
}

bool ReadSpecialPointShapefile(std::vector<SpecialPoint>& points, const std::string& base, FileFrame& frame) {
  Shapefiles::ShapeFile file;
  Shapefiles::AttributeTable table;
  bool missing = false;
  points.clear();
  if (!OpenList(base, file, table, missing)) return false;
  if (missing) return true;
  if (!IsPointType(file.Type())) return false;
  const int name = table.FieldIndex(TaskFields::kName), displayed = table.FieldIndex(TaskFields::kDisplayed);
  points.resize(static_cast<std::size_t>(file.Count()));
  for (int i = 0; i < file.Count(); ++i) {
    SpecialPoint& p = points[static_cast<std::size_t>(i)];
    p.name = ReadName(table, name, i);
    p.displayed = ReadDisplayed(table, displayed, i);
    Points vertex;
    // The empty check protects vertex[0] below; any further vertices of the shape are ignored.
    if (!ReadVertices(file, i, frame, vertex) || vertex.empty()) return false;
    p.position = vertex[0];
  }
  return true;
}

}  // namespace HydroGuidance
