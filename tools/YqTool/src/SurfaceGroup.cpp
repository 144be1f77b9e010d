/*
 * Builds a convex hull from a text file of points, or lists the objects of a saved surface model.
 * RunSurfaceGroup picks Hull or Info by the subcommand and the exact argument count. Hull reads
 * all points before it touches the model, then adds them, makes the hull and saves, and prints its
 * figures only after the save succeeded. Each step that fails reports to err and ends the command.
 */
#include "SurfaceGroup.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Surface/SurfaceModel.h"

namespace YqTool {

const char* const kSurfaceUsage = "surface hull POINTS OUT | info FILE";

namespace {

const char* TypeName(SurfaceObjectType type) {
  switch (type) {
    case SurfaceObjectType::Points: return "points";
    case SurfaceObjectType::Polyline: return "polyline";
    case SurfaceObjectType::Wire: return "wire";
    case SurfaceObjectType::Surface: return "surface";
    case SurfaceObjectType::Solid: return "solid";
  }
  // Reached only for a value outside the listed types, such as one cast from a number.
  return "?";
}

std::string Fixed(double v, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

int Hull(const std::string& pointsPath, const std::string& outPath, std::ostream& out, std::ostream& err) {
  std::ifstream in(pointsPath);
  if (!in) {
    err << "cannot read " << pointsPath << "\n";
    return 1;
  }
  std::vector<double> points;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // Blank lines are skipped but still counted, so an error message names the line as an editor
    // shows it.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream fields(line);
    double x = 0, y = 0, z = 0;
    // Only the first three numbers are read; "1 2 3 name" is accepted and the rest of the line
    // ignored.
    if (!(fields >> x >> y >> z)) {
      err << pointsPath << ":" << lineNumber << ": not \"X Y Z\"\n";
      return 1;
    }
    points.insert(points.end(), {x, y, z});
  }
  const size_t count = points.size() / 3;
  // AddPoints takes the count as an int, so it must not exceed the largest 32-bit value before the
  // cast below.
  if (count == 0 || count > 0x7FFFFFFF) {
    err << "no points in " << pointsPath << "\n";
    return 1;
  }
  SurfaceModel model;
  if (model.AddPoints(points.data(), static_cast<int>(count)) != SurfaceOk) {
    err << "out of memory\n";
    return 1;
  }
  try {
    model.MakeConvexHull(nullptr, 0);
  } catch (const std::exception& e) {
    err << "no hull: " << e.what() << "\n";
    return 1;
  }
  const int rc = model.Save(outPath);
  if (rc != SurfaceOk) {
    err << "cannot save " << outPath << " (" << rc << ")\n";
    return 1;
  }
  // This relies on MakeConvexHull leaving the hull as the last object, behind the object made of
  // the points.
  const SurfaceObject& hull = model.objects.back();
  int triangles = 0;
  for (const SurfaceMeshGroup& g : hull.groups) triangles += g.TriangleCount();
  out << "volume " << Fixed(hull.volume, "%.6f") << "\ntriangles " << triangles << "\n";
  return 0;
}

int Info(const std::string& path, std::ostream& out, std::ostream& err) {
  SurfaceModel model;
  const int rc = model.Load(path);
  if (rc != SurfaceOk) {
    err << "cannot load " << path << " (" << rc << ")\n";
    // The load code itself becomes the exit code, where Hull returns 1 for its failures.
    return rc;
  }
  out << "objects " << model.Count() << "\tdefault " << model.defaultObject << "\n";
  for (int i = 0; i < model.Count(); ++i) {
    const SurfaceObject& o = model.objects[static_cast<size_t>(i)];
    int points = 0, triangles = 0;
    // The total adds polyline points and mesh vertices, so a position present in both counts
    // twice.
    for (const SurfacePolyline& p : o.polylines) points += p.PointCount();
    for (const SurfaceMeshGroup& g : o.groups) {
      points += g.VertexCount();
      triangles += g.TriangleCount();
    }
    out << i << "\t" << TypeName(o.type) << "\tpoints " << points << "\ttriangles " << triangles << "\tlength "
        << Fixed(o.length, "%.3f") << "\tvolume " << Fixed(o.volume, "%.6f") << "\n";
  }
  return 0;
}

}  // namespace

int RunSurfaceGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 3 && args[0] == "hull") return Hull(args[1], args[2], out, err);
  if (args.size() == 2 && args[0] == "info") return Info(args[1], out, err);
  err << "usage: yq-tool " << kSurfaceUsage << "\n";
  return 2;
}

}  // namespace YqTool
