#pragma once
// Plain records of one 3D model: bounds, frame, materials, polylines, triangle groups, objects.
#include <array>
#include <cstdint>
#include <vector>

struct SurfaceBounds {
  int32_t count = 0;
  std::array<double, 3> centroid{};
  std::array<float, 3> maximum{{-10000000.0f, -10000000.0f, -10000000.0f}};
  std::array<float, 3> minimum{{10000000.0f, 10000000.0f, 10000000.0f}};

  void Reset() { *this = SurfaceBounds{}; }
  void Add(const float* p);
  void Merge(const SurfaceBounds& other);
  double Radius() const;
};

struct SurfaceLocalFrame {
  bool valid = false;
  std::array<double, 3> origin{};
  std::array<double, 3> east{};
  std::array<double, 3> north{};
  std::array<double, 3> up{};
};

// Ambient, diffuse, specular and emission RGBA, then shininess: 17 floats as stored in files.
struct SurfaceMaterial {
  std::array<float, 17> values{};
};

struct SurfacePolyline {
  std::vector<float> coords;  // 3 floats per point: east, north, up
  SurfaceBounds bounds;
  bool visited = false;
  int32_t PointCount() const { return static_cast<int32_t>(coords.size() / 3); }
};

struct SurfaceMeshGroup {
  std::vector<float> vertices;   // 3 floats per vertex
  std::vector<uint16_t> indices; // 3 per triangle, into this group's own vertices
  std::vector<float> normals;    // empty, or 3 floats per vertex
  SurfaceBounds bounds;
  bool visited = false;
  int32_t VertexCount() const { return static_cast<int32_t>(vertices.size() / 3); }
  int32_t TriangleCount() const { return static_cast<int32_t>(indices.size() / 3); }
};

enum class SurfaceObjectType : uint8_t { Points = 0, Polyline = 1, Wire = 2, Surface = 3, Solid = 4 };

struct SurfaceObject {
  SurfaceObjectType type = SurfaceObjectType::Points;
  std::vector<SurfacePolyline> polylines;
  std::vector<SurfaceMeshGroup> groups;
  SurfaceBounds bounds;
  bool hasMaterial = false;
  SurfaceMaterial material;
  bool visible = true;
  bool transparent = false;
  double volume = -1.0;
  double length = -1.0;
};
