#include "Guidance/Hydro/TaskImports.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidance {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

bool IsCurveKind(int kind) { return kind == kTrackKind || kind == kPipeKind || kind == kBorderKind; }

// Half the float range: the task keeps local points as floats, and the difference of two grid
// positions within this bound still fits one.
constexpr double kGridBound = std::numeric_limits<float>::max() / 2.0;

bool WithinFloatRange(const Yt::YVector3d& v) {
  return std::fabs(v.x) <= kGridBound && std::fabs(v.y) <= kGridBound && std::fabs(v.z) <= kGridBound;
}

// The grid position of a file vertex; false when it cannot be converted or lies beyond what a
// local point can hold (a height of 1e165 m would become an infinite one).
bool ToGrid(const IConversion& grid, double x, double y, double z, Yt::YVector3d& out) {
  const Yt::YVector3d geo(y * kRadiansPerDegree, x * kRadiansPerDegree, z);
  if (!geo.IsFinite() || !grid.Forward(geo, out) || !out.IsFinite()) return false;
  return WithinFloatRange(out);
}

// Offers the vertex as origin, then answers it in the (possibly moved) local frame.
Yt::YVector3f ToLocal(GuidanceState& state, const Yt::YVector3d& g) {
  state.MoveOrigin(g, 4, true);
  return {static_cast<float>(g.x - state.origin.x), static_cast<float>(g.y - state.origin.y),
          static_cast<float>(g.z - state.origin.z)};
}

std::wstring RecordName(const Shapefiles::AttributeTable& table, int index) {
  const int field = table ? table.FieldIndex("NAME") : -1;
  if (field < 0 || index >= table.RecordCount()) return std::wstring();
  return Util::Utf8ToWide(table.ReadString(index, field)).substr(0, 1024);
}

// The file's name after its last "\" or, without one, its last "/"; the extension stays, so the
// user sees which file of a set the curve came from.
std::wstring FileNameOf(const std::string& path) {
  std::size_t cut = path.find_last_of('\\');
  if (cut == std::string::npos) cut = path.find_last_of('/');
  return Util::Utf8ToWide(cut == std::string::npos ? path : path.substr(cut + 1));
}

}  // namespace

bool ImportCurveFromShapefile(GuidanceState& state, const IConversion& grid, const std::string& base, int index,
                              int kind) {
  if (!IsCurveKind(kind)) return false;
  const auto file = Shapefiles::ShapeFile::OpenForReading(base);
  if (!file || (file.Type() != SHPT_ARC && file.Type() != SHPT_ARCZ) || index < 0 || index >= file.Count()) return false;
  const auto shape = file.Read(index);
  if (!shape || shape->nVertices < 1) return false;
  std::vector<Yt::YVector3d> vertices(static_cast<std::size_t>(shape->nVertices));
  for (int i = 0; i < shape->nVertices; ++i)
    if (!ToGrid(grid, shape->padfX[i], shape->padfY[i], shape->padfZ ? shape->padfZ[i] : 0,
                vertices[static_cast<std::size_t>(i)]))
      return false;  // a failed conversion never reaches the task
  Curve curve;
  curve.name = RecordName(Shapefiles::AttributeTable::OpenForReading(base), index);
  std::vector<Curve>& list = state.task.CurvesOfKind(kind);
  if (curve.name.empty()) curve.name = L"Unnamed " + std::to_wstring(list.size());
  state.MoveOrigin(vertices.front(), 4, true);
  for (const auto& g : vertices) curve.points.push_back(ToLocal(state, g));
  list.push_back(std::move(curve));
  state.Recalculate();
  return true;
}

bool ImportCurveFromPointFile(GuidanceState& state, const IConversion& grid, const std::string& path, int kind) {
  if (!IsCurveKind(kind)) return false;
  const auto file = Shapefiles::ShapeFile::OpenForReading(path);
  if (!file || (file.Type() != SHPT_POINT && file.Type() != SHPT_POINTZ) || file.Count() < 2) return false;
  std::vector<Yt::YVector3d> vertices;
  for (int i = 0; i < file.Count(); ++i) {
    const auto shape = file.Read(i);
    if (!shape || shape->nVertices < 1) return false;
    Yt::YVector3d g;
    if (!ToGrid(grid, shape->padfX[0], shape->padfY[0], shape->padfZ ? shape->padfZ[0] : 0, g)) return false;
    vertices.push_back(g);
  }
  Curve curve;
  curve.name = FileNameOf(path);
  const double spacing = std::clamp(static_cast<double>(state.settings.minRecPathPointsDist), 0.01, 5.0);
  for (const auto& g : vertices) {
    const Yt::YVector3f p = ToLocal(state, g);
    if (!curve.points.empty() && (p - curve.points.back()).Length() < spacing) continue;
    curve.points.push_back(p);
  }
  if (curve.points.size() < 2) return false;
  state.task.CurvesOfKind(kind).push_back(std::move(curve));
  state.Recalculate();
  return true;
}

bool ImportSpecialPointFromShapefile(GuidanceState& state, const IConversion& grid, const std::string& base, int index) {
  const auto file = Shapefiles::ShapeFile::OpenForReading(base);
  if (!file || (file.Type() != SHPT_POINT && file.Type() != SHPT_POINTZ) || index < 0 || index >= file.Count())
    return false;
  const auto shape = file.Read(index);
  Yt::YVector3d g;
  if (!shape || shape->nVertices < 1 ||
      !ToGrid(grid, shape->padfX[0], shape->padfY[0], shape->padfZ ? shape->padfZ[0] : 0, g))
    return false;
  SpecialPoint point;
  point.name = RecordName(Shapefiles::AttributeTable::OpenForReading(base), index);
  if (point.name.empty()) point.name = L"Unnamed " + std::to_wstring(state.task.specialPoints.size());
  point.position = ToLocal(state, g);
  state.task.AddSpecialPoint(point);
  state.Recalculate();
  return true;
}

}  // namespace HydroGuidance
