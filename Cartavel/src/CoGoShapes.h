#pragma once
// The construction shapes of coordinate geometry: line strips (and arrows) over hidden vertices,
// polylines and polygons over unnamed named points. Each makes and owns its vertices. The
// factories answer shared pointers, which the layer that takes the shape keeps.

#include "PolyShapes.h"

#include <vector>

namespace Cartavel {

class CoGoLineStripShape : public LineStripShape, public PointOwner<CoGoLineStripShape> {
 public:
  explicit CoGoLineStripShape(MapControlCore& core) : LineStripShape(core) {}
  ~CoGoLineStripShape() override { ReleaseAllPointShapes(); }
  // A vertex as the line takes it, and as its owner makes and registers it.
  using LineStripShape::AddPoint;
  using PointOwner<CoGoLineStripShape>::AddPoint;
  boost::shared_ptr<SimplePointShape> CreatePoint() override;

  // Start and end as WGS-84 latitude and longitude.
  static boost::shared_ptr<CoGoLineStripShape> Create(MapControlCore& core, const std::wstring& name, double x1, double y1, double x2,
                                    double y2);
  // Ends that are no WGS-84 coordinates give vertices with NaN positions.
  static boost::shared_ptr<CoGoLineStripShape> Create(MapControlCore& core, const std::wstring& name, const MarshalUnivCoord& start,
                                    const MarshalUnivCoord& end);

 protected:
  // Name first, then the start and the end vertex; heights are dropped.
  static void SetSegment(CoGoLineStripShape& shape, const std::wstring& name, double x1, double y1, double x2,
                         double y2);
};

// A CoGo line strip with a head at its last vertex.
class ArrowShape : public CoGoLineStripShape {
 public:
  using CoGoLineStripShape::CoGoLineStripShape;
  void DrawDecorations() override;

  static boost::shared_ptr<ArrowShape> Create(MapControlCore& core, const std::wstring& name, double x1, double y1, double x2,
                            double y2);
  static boost::shared_ptr<ArrowShape> Create(MapControlCore& core, const std::wstring& name, const MarshalUnivCoord& start,
                            const MarshalUnivCoord& end);
  // "N" along the left edge of the viewport shrunk to 3/4 about its centre, head at the top, in
  // screen coordinates as they are.
  static boost::shared_ptr<ArrowShape> CreateNorthArrow(RenderConfig& config);
};

class CoGoPolylineShape : public PolylineShape, public PointOwner<CoGoPolylineShape> {
 public:
  explicit CoGoPolylineShape(MapControlCore& core) : PolylineShape(core) {}
  ~CoGoPolylineShape() override { ReleaseAllPointShapes(); }
  // A vertex as the line takes it, and as its owner makes and registers it.
  using PolylineShape::AddPoint;
  using PointOwner<CoGoPolylineShape>::AddPoint;
  boost::shared_ptr<SimplePointShape> CreatePoint() override;
  static boost::shared_ptr<CoGoPolylineShape> Create(MapControlCore& core, std::vector<MarshalUnivCoord> vertices,
                                   const std::wstring& name, const std::wstring& perimeter);
};

class CoGoPolygonShape : public PolygonShape, public PointOwner<CoGoPolygonShape> {
 public:
  explicit CoGoPolygonShape(MapControlCore& core) : PolygonShape(core) {}
  ~CoGoPolygonShape() override { ReleaseAllPointShapes(); }
  // A vertex as the line takes it, and as its owner makes and registers it.
  using PolygonShape::AddPoint;
  using PointOwner<CoGoPolygonShape>::AddPoint;
  boost::shared_ptr<SimplePointShape> CreatePoint() override;
  static boost::shared_ptr<CoGoPolygonShape> Create(MapControlCore& core, std::vector<MarshalUnivCoord> vertices,
                                  const std::wstring& name, const std::wstring& perimeter, const std::wstring& area);
};

// The rectangle (x0, y0, x1, y1) scaled about its centre.
TMarshalRect<float> ScaleRectAboutCentre(const TMarshalRect<float>& rect, float factor);

}  // namespace Cartavel
