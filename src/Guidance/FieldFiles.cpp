/*
 * Converts a field between the local metre frame and shapefiles in degrees. The boundary and swath
 * writers turn copies of the coordinates into degrees, and the readers turn them back around the
 * frame's current origin, so that origin must be set before points are read; ReadBoundaries sets
 * it from the first vertex it reads when nothing else has. SaveField and LoadField join the
 * boundary and swath steps: a failed boundary ends either of them, while failed swaths only cost
 * LoadField its plan.
 */
#include "Guidance/FieldFiles.h"

#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Paths/FolderRoots.h"

namespace Guidance {

using Shapefiles::AttributeTable;
using Shapefiles::ShapeFile;

namespace {

constexpr double kMaximumFileTurningRadius = 1000.0;

std::string HostPath(const std::wstring& path) { return Util::ToHostPathUtf8(path); }

// Shapes record vertices as longitude X, latitude Y, except the refpoint (see WriteRefPoint).
void ToDegrees(const LocalFrame& frame, std::vector<double>& xs, std::vector<double>& ys) {
  // Converts in place: a pair goes in as (east, north) metres and comes out as (longitude,
  // latitude).
  for (std::size_t i = 0; i < xs.size(); ++i) {
    double lat = 0, lon = 0;
    frame.LocalToGeodetic(xs[i], ys[i], lat, lon);
    xs[i] = lon;
    ys[i] = lat;
  }
}

traj::Vector2 ToLocal(const LocalFrame& frame, double lon, double lat) {
  float east = 0, north = 0;
  frame.GeodeticToLocal(lon, lat, east, north);
  return {east, north};
}

}  // namespace

bool WriteRefPoint(const std::wstring& base, const LocalFrame& frame) {
  // PointZ keeps the origin's height; X is the latitude, as files of this system always held it.
  ShapeFile file = ShapeFile::Create(HostPath(base + L"refpoint"), SHPT_POINTZ);
  if (!file) return false;
  const Geo::LatLonHeight g = Geo::EcefToGeodetic(frame.GetOrigin());
  const std::vector<double> xs{g.latitude * Geo::kDegreesPerRadian}, ys{g.longitude * Geo::kDegreesPerRadian},
      zs{g.height};
  return file.WriteSimple(SHPT_POINTZ, xs, ys, &zs) >= 0;
}

bool ReadRefPoint(const std::wstring& base, LocalFrame& frame) {
  const ShapeFile file = ShapeFile::OpenForReading(HostPath(base + L"refpoint"));
  if (!file || file.Count() <= 0 || (file.Type() != SHPT_POINT && file.Type() != SHPT_POINTZ)) return false;
  const Shapefiles::ShapeObject point = file.Read(0);
  if (!point || point->nVertices < 1) return false;
  // X is the latitude in this file.
  frame.SetOriginDegrees(point->padfY[0], point->padfX[0], point->padfZ[0]);
  return true;
}

bool WriteBoundaries(const FieldBoundary& boundary, const std::wstring& name, const LocalFrame& frame) {
  if (boundary.Outlines().empty()) return false;
  const std::string base = HostPath(name);
  ShapeFile file = ShapeFile::Create(base, SHPT_POLYGON);
  if (!file) return false;
  bool written = true;
  for (const auto& outline : boundary.Outlines()) {
    std::vector<double> xs, ys;
    // An outline of arcs only has no corner to start its ring from.
    if (outline.GetVertices(xs, ys) == 0) continue;
    // The first vertex is repeated to close the ring, as polygon shapes need: a triangle is
    // written with 4 vertices. Doing it before ToDegrees makes both copies convert alike.
    xs.push_back(xs.front());
    ys.push_back(ys.front());
    ToDegrees(frame, xs, ys);
    written = file.WriteSimple(SHPT_POLYGON, xs, ys) >= 0 && written;
  }
  written = Shapefiles::WriteWgs84Projection(base) && written;
  return written;
}

bool ReadBoundaries(FieldBoundary& boundary, const std::wstring& name, LocalFrame& frame) {
  const ShapeFile file = ShapeFile::OpenForReading(HostPath(name));
  if (!file || file.Count() <= 0 || file.Type() != SHPT_POLYGON) return false;
  boundary.Clear();
  for (int i = 0; i < file.Count(); ++i) {
    const Shapefiles::ShapeObject shape = file.Read(i);
    if (!shape || shape->nVertices < 1) continue;
    // Runs before any vertex is converted: with no origin set, the first vertex read becomes the
    // local origin and the rest are offsets from it.
    if (!frame.IsSet()) frame.SetOriginDegrees(shape->padfX[0], shape->padfY[0], shape->padfZ[0]);
    traj::CompoundTraj chain;
    for (int j = 0; j < shape->nVertices; ++j) chain.AddPoint(ToLocal(frame, shape->padfX[j], shape->padfY[j]));
    // An outline that Add refuses for having no points is passed over; one past the length limit
    // drops the whole file.
    if (!boundary.Add(chain) && boundary.TooLarge()) {
      boundary.Clear();
      // Clear resets the flag, so it has to be set again afterwards for the caller to learn the
      // reason.
      boundary.MarkTooLarge();
      return false;
    }
  }
  return true;
}

bool WriteSwaths(const GuidanceField& field, const std::wstring& name, const LocalFrame& frame) {
  const std::string base = HostPath(name);
  ShapeFile file = ShapeFile::Create(base, SHPT_ARC);
  AttributeTable table = AttributeTable::Create(base);
  if (!file || !table) return false;
  // The order of these calls fixes the column numbers 0 to 4 that the writes below use.
  if (table.AddField("Version", FTString, 15, 0) < 0 || table.AddField("Type", FTInteger, 2, 0) < 0 ||
      table.AddField("Name", FTString, 15, 0) < 0 || table.AddField("Offset", FTDouble, 15, 3) < 0 ||
      table.AddField("Radius", FTDouble, 15, 3) < 0)
    return false;
  // Without an AB line the files stay empty and this still counts as saved; ReadSwaths later
  // refuses them for having no shape, and LoadField then opens the field without a plan.
  if (field.abPoints.size() != 2) return true;
  std::vector<double> xs{field.abPoints[0].x, field.abPoints[1].x}, ys{field.abPoints[0].y, field.abPoints[1].y};
  ToDegrees(frame, xs, ys);
  if (file.WriteSimple(SHPT_ARC, xs, ys) < 0) return false;
  return table.WriteString(0, 0, "1.00 a") && table.WriteInteger(0, 1, field.turnsEnabled ? 1 : 0) &&
         table.WriteString(0, 2, "AB line") && table.WriteDouble(0, 3, field.width) &&
         table.WriteDouble(0, 4, field.turningRadius);
}

bool ReadSwaths(GuidanceField& field, const std::wstring& name, const LocalFrame& frame) {
  const std::string base = HostPath(name);
  const ShapeFile file = ShapeFile::OpenForReading(base);
  if (!file || file.Count() <= 0 || file.Type() != SHPT_ARC) return false;
  const AttributeTable table = AttributeTable::OpenForReading(base);
  if (!table) return false;
  field.abPoints.clear();
  // Columns are found by name, so their order in the file doesn't matter.
  const int offset = table.FieldIndex("Offset"), type = table.FieldIndex("Type"), radius = table.FieldIndex("Radius");
  if (offset < 0 || type < 0 || radius < 0) return false;
  for (int i = 0; i < file.Count(); ++i) {
    // With several records the last one's values stand, while the points of the readable lines
    // pile up; two lines give 4 points, which LoadField doesn't plan from.
    field.width = table.ReadDouble(i, offset);
    field.turnsEnabled = table.ReadInteger(i, type) == 1;
    field.turningRadius = table.ReadDouble(i, radius);
    const Shapefiles::ShapeObject shape = file.Read(i);
    if (!shape || shape->nVertices < 2) continue;
    field.abPoints.push_back(ToLocal(frame, shape->padfX[0], shape->padfY[0]));
    field.abPoints.push_back(ToLocal(frame, shape->padfX[1], shape->padfY[1]));
  }
  return true;
}

bool SaveField(const GuidanceField& field, const std::wstring& base, const LocalFrame& frame) {
  // Also fails for a field with no outline, and the swath files are then not touched.
  if (!WriteBoundaries(field.boundary, base + L"boundary", frame)) return false;
  return WriteSwaths(field, base + L"swaths", frame);
}

bool LoadField(GuidanceField& field, const std::wstring& base, LocalFrame& frame) {
  // Has to come before the swaths: it may set the origin, while ReadSwaths takes the frame as
  // const and can't.
  if (!ReadBoundaries(field.boundary, base + L"boundary", frame)) return false;
  // PlanSwaths itself refuses an AB line whose two points coincide, which a hand-edited file can
  // hold. The program never stores a radius above 130 m (the setting's 100 m with its margin); a
  // damaged file's radius beyond 1000 m would make turns the drawing samples into billions of
  // points, so such a field opens without a plan.
  if (ReadSwaths(field, base + L"swaths", frame) && field.width != 0 && field.turningRadius > 0 &&
      field.turningRadius <= kMaximumFileTurningRadius && field.abPoints.size() == 2)
    field.PlanSwaths(field.abPoints[0], field.abPoints[1], field.width, field.turnsEnabled, field.turningRadius);
  return true;
}

}  // namespace Guidance
