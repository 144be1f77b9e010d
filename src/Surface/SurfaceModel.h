#pragma once
// One 3D model of the surface module: objects in insertion order (the index is the object's
// identity everywhere), their bounds, the local east/north/up frame, and the ".yq3d" file form.
#include <memory>
#include <string>
#include <vector>

#include "Surface/SurfaceTypes.h"

// Result codes of the model's operations.
enum SurfaceResult : int { SurfaceOk = 0, SurfaceCannotOpen = 1, SurfaceNoMemory = 2, SurfaceFormatError = 3,
                           SurfaceCannotCreate = 4 };

bool SetupLocalFrame(SurfaceLocalFrame& frame, const double* point);
void ToLocal(const SurfaceLocalFrame& frame, const double* point, double* out);
// The volume of the convex hull of n points (x, y, z each), as MakeConvexHull gives it for them,
// without building the hull's mesh. False when qhull finds no hull (too few or coplanar points).
bool ConvexHullVolume(const double* points, int n, double& volume);

class SurfaceModel {
 public:
  std::vector<SurfaceObject> objects;
  SurfaceBounds bounds;
  SurfaceLocalFrame frame;
  int32_t defaultObject = -1;

  int32_t Count() const { return static_cast<int32_t>(objects.size()); }
  void Init() { Clear(); }
  void Clear();
  int AddPoints(const double* points, int n);
  void RemoveObjects(const int* indices, int n);
  // Appends the convex hull of the listed objects' points (all objects when n <= 0). Throws
  // std::runtime_error when qhull fails (too few or coplanar points, memory).
  void MakeConvexHull(const int* indices, int n);
  // The volume MakeConvexHull would give for the same objects, from the same points and the same
  // qhull run, without the mesh; false when qhull finds no hull.
  bool HullVolume(const int* indices, int n, double& volume) const;
  bool ComputeNormals();
  void UpdateBounds();
  void UpdateObjectBounds(SurfaceObject& object);

  int Load(const std::string& path);
  int LoadFromBytes(const unsigned char* data, size_t size);
  int Save(const std::string& path) const;
  int SaveObjects(const std::string& path, const int* indices, int n) const;
  std::vector<unsigned char> SaveObjectsToBytes(const int* indices, int n) const;

 private:
  // The points of the listed objects (all when n <= 0) as qhull takes them.
  std::vector<double> HullPoints(const int* indices, int n) const;
};
