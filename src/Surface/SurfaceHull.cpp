// The convex hull of a model's points, through the reentrant qhull library so that no qhull
// state is shared between callers.
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "Surface/SurfaceModel.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

namespace {
// Owns one qhull run and frees its memory whichever way the hull ends.
struct QhullRun {
  qhT qh{};
  QhullRun() { qh_zero(&qh, stderr); }
  ~QhullRun() {
    int curlong = 0, totlong = 0;
    qh_freeqhull(&qh, !qh_ALL);
    qh_memfreeshort(&qh, &curlong, &totlong);
  }
  QhullRun(const QhullRun&) = delete;
  QhullRun& operator=(const QhullRun&) = delete;
};

// The hull of n points with its facets' areas and the total volume; qhull's exit code.
int RunHull(QhullRun& run, double* points, int n) {
  qhT* qh = &run.qh;
  char command[] = "qhull QJ";
  FILE* errors = std::fopen("/dev/null", "w");
  const int exitCode = qh_new_qhull(qh, 3, n, points, False, command, nullptr, errors ? errors : stderr);
  if (exitCode == 0) qh_getarea(qh, qh->facet_list);
  if (errors) std::fclose(errors);
  return exitCode;
}
}  // namespace

bool ConvexHullVolume(const double* points, int n, double& volume) {
  if (n <= 0) return false;
  // qhull may change the coordinates it is given (the joggle): it works on a copy.
  std::vector<double> copy(points, points + 3 * static_cast<std::size_t>(n));
  QhullRun run;
  if (RunHull(run, copy.data(), n) != 0 || run.qh.facet_list == nullptr || run.qh.num_facets == 0) return false;
  volume = run.qh.totvol;
  return true;
}

std::vector<double> SurfaceModel::HullPoints(const int* indices, int n) const {
  std::vector<double> points;
  auto addObject = [&](const SurfaceObject& object) {
    for (const auto& pl : object.polylines)
      for (float c : pl.coords) points.push_back(c);
  };
  // No memory for the points: no points, so no hull and nothing changes.
  try {
    if (n <= 0) {
      for (const auto& object : objects) addObject(object);
    } else {
      for (int k = 0; k < n; ++k)
        if (indices[k] >= 0 && indices[k] < Count()) addObject(objects[static_cast<size_t>(indices[k])]);
    }
  } catch (const std::bad_alloc&) {
    return {};
  }
  return points;
}

bool SurfaceModel::HullVolume(const int* indices, int n, double& volume) const {
  const std::vector<double> points = HullPoints(indices, n);
  return ConvexHullVolume(points.data(), static_cast<int>(points.size() / 3), volume);
}

void SurfaceModel::MakeConvexHull(const int* indices, int n) {
  std::vector<double> points = HullPoints(indices, n);
  if (points.empty()) return;

  QhullRun run;
  qhT* qh = &run.qh;
  const int exitCode = RunHull(run, points.data(), static_cast<int>(points.size() / 3));
  if (exitCode != 0) throw std::runtime_error("qhull failed with code " + std::to_string(exitCode));

  std::vector<facetT*> facets;
  facetT* facet = nullptr;
  FORALLfacets { facets.push_back(facet); }
  if (facets.empty()) return;
  size_t good = 0;
  for (facetT* f : facets) good += f->good ? 1 : 0;

  SurfaceObject hull;
  hull.type = SurfaceObjectType::Solid;
  hull.volume = qh->totvol;
  const size_t groupCount = (facets.size() + 1023) / 1024;
  hull.groups.resize(groupCount);
  hull.polylines.reserve(good);
  for (size_t f = 0; f < facets.size(); ++f) {
    SurfaceMeshGroup& g = hull.groups[f / 1024];
    facetT* fa = facets[f];
    // Only the facets qhull marks good (all of them under "QJ") make triangles and outlines.
    if (!fa->good) continue;
    const uint16_t base = static_cast<uint16_t>(g.VertexCount());
    SurfacePolyline outline;
    vertexT* vertex = nullptr;
    vertexT** vertexp = nullptr;
    FOREACHvertex_(fa->vertices) {
      for (int a = 0; a < 3; ++a) {
        g.vertices.push_back(static_cast<float>(vertex->point[a]));
        outline.coords.push_back(static_cast<float>(vertex->point[a]));
      }
    }
    for (int a = 0; a < 3; ++a) outline.coords.push_back(outline.coords[static_cast<size_t>(a)]);
    g.indices.push_back(base);
    if (fa->toporient) {
      g.indices.push_back(static_cast<uint16_t>(base + 2));
      g.indices.push_back(static_cast<uint16_t>(base + 1));
    } else {
      g.indices.push_back(static_cast<uint16_t>(base + 1));
      g.indices.push_back(static_cast<uint16_t>(base + 2));
    }
    hull.polylines.push_back(std::move(outline));
  }
  objects.push_back(std::move(hull));
  ComputeNormals();
  UpdateBounds();
}
