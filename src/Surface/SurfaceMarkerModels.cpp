/*
 * Builds two small fixed meshes, each a model with one object and one group, whose normals and
 * bounds are computed before it is returned.
 */
#include "Surface/SurfaceMarkerModels.h"

namespace {
SurfaceModel OneGroup(SurfaceObjectType type, std::vector<float> vertices, std::vector<uint16_t> indices) {
  SurfaceModel m;
  SurfaceObject o;
  o.type = type;
  o.groups.resize(1);
  o.groups[0].vertices = std::move(vertices);
  o.groups[0].indices = std::move(indices);
  m.objects.push_back(std::move(o));
  m.ComputeNormals();
  m.UpdateBounds();
  return m;
}
}  // namespace

SurfaceModel MakeArrowModel() {
  const float h = 0.25f;
  // Tip at x = 1, square base at x = 0; triangles wound outwards.
  return OneGroup(SurfaceObjectType::Solid,
                  {1, 0, 0, 0, -h, -h, 0, h, -h, 0, h, h, 0, -h, h},
                  {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 1, 3, 2, 1, 4, 3});
}

SurfaceModel MakeBladeModel() {
  // The corner order makes the computed normal point along +z.
  return OneGroup(SurfaceObjectType::Surface, {0, -0.2f, 0, 1, 0, 0, 0, 0.2f, 0}, {0, 1, 2});
}
