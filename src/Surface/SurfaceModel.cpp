/*
 * Holds the model's objects and keeps their derived data in step: bounds, normals, the local frame
 * and the default object's index. AddPoints converts incoming points to the frame, which it sets
 * from the first point if none is valid yet, and stores them as floats. Bounds are built upwards,
 * from points to groups or polylines, then to the object and the model. Adding only widens the
 * model's bounds, while removing some of the objects rebuilds them from the start.
 */
#include "Surface/SurfaceModel.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <set>

void SurfaceBounds::Add(const float* p) {
  for (int a = 0; a < 3; ++a) {
    maximum[a] = std::max(maximum[a], p[a]);
    minimum[a] = std::min(minimum[a], p[a]);
  }
  // The first point replaces whatever the centroid held, so the running mean starts clean.
  if (count == 0) {
    for (int a = 0; a < 3; ++a) centroid[a] = p[a];
    count = 1;
    return;
  }
  // A running mean avoids keeping a sum: three points with mean 2 and a new point at 6 give (2 * 3
  // + 6) / 4 = 3.
  for (int a = 0; a < 3; ++a) centroid[a] = (centroid[a] * count + p[a]) / (count + 1);
  ++count;
}

void SurfaceBounds::Merge(const SurfaceBounds& other) {
  for (int a = 0; a < 3; ++a) {
    maximum[a] = std::max(maximum[a], other.maximum[a]);
    minimum[a] = std::min(minimum[a], other.minimum[a]);
  }
  if (count == 0) {
    centroid = other.centroid;
    count = other.count;
    return;
  }
  const double total = static_cast<double>(other.count) + count;
  if (total == 0.0) return;
  // Each centroid weighs by its number of points, so an empty box leaves the result unchanged. The
  // count is raised afterwards because the weights need its old value.
  for (int a = 0; a < 3; ++a)
    centroid[a] = (other.centroid[a] * other.count + count * centroid[a]) / total;
  count += other.count;
}

double SurfaceBounds::Radius() const {
  const double dx = double(maximum[0]) - minimum[0];
  const double dy = double(maximum[1]) - minimum[1];
  const double dz = double(maximum[2]) - minimum[2];
  // Half the box's diagonal: sides of 2, 3 and 6 have a diagonal of 7 and give 3.5.
  return std::sqrt(dx * dx + dy * dy + dz * dz) * 0.5;
}

bool SetupLocalFrame(SurfaceLocalFrame& frame, const double* p) {
  const double r = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  // Too near the centre of the coordinates there is no dependable up direction. The frame is left
  // as it was.
  if (r < 1.0) return false;
  frame.origin = {p[0], p[1], p[2]};
  frame.up = {p[0] / r, p[1] / r, p[2] / r};
  const double h = std::sqrt(p[0] * p[0] + p[1] * p[1]);
  // On the polar axis east is undefined; the meridian of longitude 0 gives a usable one.
  frame.east = h > 0.0 ? std::array<double, 3>{-p[1] / h, p[0] / h, 0.0} : std::array<double, 3>{0.0, 1.0, 0.0};
  const auto& u = frame.up;
  const auto& e = frame.east;
  // This is up cross east, shortened because east has no z component. The three axes are therefore
  // perpendicular and right-handed.
  frame.north = {-u[2] * e[1], u[2] * e[0], u[0] * e[1] - u[1] * e[0]};
  frame.valid = true;
  return true;
}

// The origin is subtracted in doubles, before any rounding to float. A float near 6,400,000 moves
// in steps of 0.5, whereas the small local values keep far finer detail.
void ToLocal(const SurfaceLocalFrame& f, const double* p, double* out) {
  const double d[3] = {p[0] - f.origin[0], p[1] - f.origin[1], p[2] - f.origin[2]};
  out[0] = f.east[0] * d[0] + f.east[1] * d[1] + f.east[2] * d[2];
  out[1] = f.north[0] * d[0] + f.north[1] * d[1] + f.north[2] * d[2];
  out[2] = f.up[0] * d[0] + f.up[1] * d[1] + f.up[2] * d[2];
}

void SurfaceModel::Clear() {
  objects.clear();
  objects.shrink_to_fit();
  defaultObject = -1;
  // Without a valid frame, the next AddPoints tries to set a new one from its first point.
  frame = SurfaceLocalFrame{};
}

int SurfaceModel::AddPoints(const double* points, int n) {
  if (n <= 0) return SurfaceOk;
  if (!frame.valid) SetupLocalFrame(frame, points);
  try {
    SurfaceObject object;
    object.type = n == 1 ? SurfaceObjectType::Points : SurfaceObjectType::Polyline;
    object.polylines.resize(1);
    auto& coords = object.polylines[0].coords;
    coords.resize(static_cast<size_t>(n) * 3);
    if (n > 1) object.length = 0.0;
    for (int i = 0; i < n; ++i) {
      const double* p = points + 3 * static_cast<size_t>(i);
      double local[3];
      ToLocal(frame, p, local);
      for (int a = 0; a < 3; ++a) coords[3 * static_cast<size_t>(i) + a] = static_cast<float>(local[a]);
      if (i > 0) {
        // The length is summed from the incoming doubles, not from the rounded local floats.
        const double* q = p - 3;
        object.length += std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                   (p[2] - q[2]) * (p[2] - q[2]));
      }
    }
    const bool wasEmpty = objects.empty();
    objects.push_back(std::move(object));
    // UpdateObjectBounds merges into the model's bounds without resetting them. The first object
    // therefore goes through UpdateBounds, so that nothing remains from objects held earlier.
    if (wasEmpty)
      UpdateBounds();
    else
      UpdateObjectBounds(objects.back());
  } catch (const std::bad_alloc&) {
    return SurfaceNoMemory;
  }
  return SurfaceOk;
}

void SurfaceModel::RemoveObjects(const int* indices, int n) {
  if (n <= 0) return;
  if (n >= Count()) {
    Clear();
    return;
  }
  // Everything that can run out of memory comes before the first object moves: out of memory,
  // nothing is removed.
  std::set<int> listed;
  std::vector<SurfaceObject> kept;
  try {
    listed.insert(indices, indices + n);
    kept.reserve(objects.size());
  } catch (const std::bad_alloc&) {
    return;
  }
  // With default 3 and object 1 removed, two objects have been kept when 3 is reached, so the new
  // default is 2. It stays -1 if the default is removed or there was none.
  int newDefault = -1;
  for (int i = 0; i < Count(); ++i) {
    if (listed.count(i)) continue;
    // The default object follows its object to its new place, and goes when its object goes.
    if (i == defaultObject) newDefault = static_cast<int>(kept.size());
    kept.push_back(std::move(objects[static_cast<size_t>(i)]));
  }
  objects = std::move(kept);
  defaultObject = newDefault;
  UpdateBounds();
}

namespace {
void NormaliseIfLong(float* n) {
  const double len = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1] + double(n[2]) * n[2]);
  // A vector of almost no length, as from a degenerate triangle, is left as it is instead of being
  // divided by nearly zero.
  if (len > 1e-7)
    for (int a = 0; a < 3; ++a) n[a] = static_cast<float>(n[a] / len);
}
}  // namespace

bool SurfaceModel::ComputeNormals() {
  try {
    for (auto& object : objects) {
      for (auto& g : object.groups) {
        // Normals already present are kept, so a group whose mesh changes must have its normals
        // emptied to get new ones.
        if (!g.normals.empty()) continue;
        const size_t vc = static_cast<size_t>(g.VertexCount());
        g.normals.assign(vc * 3, 0.0f);
        std::vector<int> counter(vc, 0);
        for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
          const size_t ix[3] = {g.indices[t], g.indices[t + 1], g.indices[t + 2]};
          // A triangle that refers to a vertex outside the group is left out, as reading its
          // corners would run past the array.
          if (ix[0] >= vc || ix[1] >= vc || ix[2] >= vc) continue;
          const float* A = &g.vertices[ix[0] * 3];
          const float* B = &g.vertices[ix[1] * 3];
          const float* C = &g.vertices[ix[2] * 3];
          const float u[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
          const float v[3] = {C[0] - A[0], C[1] - A[1], C[2] - A[2]};
          float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
          // Scaled to unit length first, so that large and small triangles weigh the same at a
          // shared vertex.
          NormaliseIfLong(n);
          for (size_t k : ix) {
            float* out = &g.normals[k * 3];
            const int c = counter[k];
            for (int a = 0; a < 3; ++a) out[a] = c == 0 ? n[a] : (out[a] * c + n[a]) / (c + 1);
            counter[k] = c + 1;
          }
        }
        // A mean of unit vectors is usually shorter than 1: (1,0,0) and (0,1,0) average to
        // (0.5,0.5,0), which becomes about (0.71,0.71,0).
        for (size_t k = 0; k < vc; ++k) NormaliseIfLong(&g.normals[k * 3]);
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void SurfaceModel::UpdateObjectBounds(SurfaceObject& object) {
  object.bounds.Reset();
  // Meshes take their bounds from their groups, so polylines that a mesh also carries, such as
  // outlines, do not have theirs updated here.
  if (object.type == SurfaceObjectType::Surface || object.type == SurfaceObjectType::Solid) {
    for (auto& g : object.groups) {
      g.bounds.Reset();
      for (size_t i = 0; i + 2 < g.vertices.size(); i += 3) g.bounds.Add(&g.vertices[i]);
      object.bounds.Merge(g.bounds);
    }
  } else {
    for (auto& pl : object.polylines) {
      pl.bounds.Reset();
      for (size_t i = 0; i + 2 < pl.coords.size(); i += 3) pl.bounds.Add(&pl.coords[i]);
      object.bounds.Merge(pl.bounds);
    }
  }
  // Merging can only widen the box and adds to its count. Calling this again for an object already
  // merged would count its points twice; UpdateBounds resets first.
  bounds.Merge(object.bounds);
}

void SurfaceModel::UpdateBounds() {
  bounds.Reset();
  for (auto& object : objects) UpdateObjectBounds(object);
}
