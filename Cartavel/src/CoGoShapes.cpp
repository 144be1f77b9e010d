/*
 * Builds named shapes from surveyed coordinates by making vertices, placing them in map
 * coordinates and adding them to the shape. Two-point shapes pass through SetSegment, while
 * polylines and polygons pass through Fill. The two paths treat a coordinate of the wrong kind
 * differently: a segment gets NaN ends, a filled shape fails with an exception. The north arrow
 * goes its own way, because its vertices are screen positions and need no conversion.
 */
#include "CoGoShapes.h"

#include "Geometry.h"
#include "MapControlCore.h"
#include "MapViewer.h"
#include "PointLabels.h"
#include "RenderConfig.h"

#include <boost/make_shared.hpp>


namespace Cartavel {

namespace {

// Vertices are added in the order given. ToInternalPosition throws for a coordinate that is
// neither WGS-84 nor local, and the exception leaves the factory before the shape is returned, so
// no half-filled shape reaches a layer. An empty list gives a shape with a name and no vertices.
template <class Owner>
void Fill(Owner& shape, const std::vector<MarshalUnivCoord>& vertices, const std::wstring& name) {
  for (const MarshalUnivCoord& vertex : vertices) {
    const boost::shared_ptr<SimplePointShape> point = shape.CreatePoint();
    point->SetPosition(ToInternalPosition(vertex));
    shape.AddPoint(point);
  }
  shape.SetName(name.c_str());
}

// A local coordinate has no WGS-84 form, so WgsTripleOrInvalid answers an invalid triple for it
// instead of throwing. The shape is then still made. The triple's z is left behind here.
template <class T>
boost::shared_ptr<T> MakeSegment(MapControlCore& core, const std::wstring& name, const MarshalUnivCoord& start,
                                 const MarshalUnivCoord& end) {
  const CoordTriple a = WgsTripleOrInvalid(start), b = WgsTripleOrInvalid(end);
  return T::Create(core, name, a.x, a.y, b.x, b.y);
}

}  // namespace

boost::shared_ptr<CoGoLineStripShape> CoGoLineStripShape::Create(MapControlCore& core, const std::wstring& name,
                                                                 double x1, double y1, double x2, double y2) {
  auto shape = boost::make_shared<CoGoLineStripShape>(core);
  SetSegment(*shape, name, x1, y1, x2, y2);
  return shape;
}

boost::shared_ptr<CoGoLineStripShape> CoGoLineStripShape::Create(MapControlCore& core, const std::wstring& name,
                                                                 const MarshalUnivCoord& start,
                                                                 const MarshalUnivCoord& end) {
  return MakeSegment<CoGoLineStripShape>(core, name, start, end);
}

boost::shared_ptr<ArrowShape> ArrowShape::Create(MapControlCore& core, const std::wstring& name, double x1,
                                                 double y1, double x2, double y2) {
  auto shape = boost::make_shared<ArrowShape>(core);
  SetSegment(*shape, name, x1, y1, x2, y2);
  return shape;
}

boost::shared_ptr<ArrowShape> ArrowShape::Create(MapControlCore& core, const std::wstring& name,
                                                 const MarshalUnivCoord& start, const MarshalUnivCoord& end) {
  return MakeSegment<ArrowShape>(core, name, start, end);
}

// The bottom corner goes in first because the head sits at the last vertex. A viewport of 800 by
// 600 from the origin shrinks to (100, 75, 700, 525), so the arrow runs from (100, 525) up to
// (100, 75).
boost::shared_ptr<ArrowShape> ArrowShape::CreateNorthArrow(RenderConfig& config) {
  MapControlCore& core = config.GetCore();
  auto arrow = boost::make_shared<ArrowShape>(core);
  arrow->SetName(L"N");
  arrow->SetNameLayout(GetCompositeNameLayoutTop());
  const TMarshalRect<float> r = ScaleRectAboutCentre(config.GetViewport(), 0.75f);
  for (const PointD& corner : {PointD{r.left, r.bottom}, PointD{r.left, r.top}}) {
    const boost::shared_ptr<SimplePointShape> point = arrow->CreatePoint();
    point->SetPosition(corner);
    arrow->AddPoint(point);
  }
  return arrow;
}

boost::shared_ptr<CoGoPolylineShape> CoGoPolylineShape::Create(MapControlCore& core,
                                                               std::vector<MarshalUnivCoord> vertices,
                                                               const std::wstring& name,
                                                               const std::wstring& perimeter) {
  auto shape = boost::make_shared<CoGoPolylineShape>(core);
  Fill(*shape, vertices, name);
  shape->SetPerimeterText(perimeter.c_str());
  return shape;
}

boost::shared_ptr<CoGoPolygonShape> CoGoPolygonShape::Create(MapControlCore& core,
                                                             std::vector<MarshalUnivCoord> vertices,
                                                             const std::wstring& name, const std::wstring& perimeter,
                                                             const std::wstring& area) {
  auto shape = boost::make_shared<CoGoPolygonShape>(core);
  Fill(*shape, vertices, name);
  shape->SetPerimeterText(perimeter.c_str());
  shape->SetAreaText(area.c_str());
  return shape;
}

// Arrows inherit this, so their vertices are hidden as well.
boost::shared_ptr<SimplePointShape> CoGoLineStripShape::CreatePoint() {
  return boost::make_shared<CogoHiddenVertexPointShape>(GetCore());
}
boost::shared_ptr<SimplePointShape> CoGoPolylineShape::CreatePoint() {
  return boost::make_shared<NamedPointShape>(GetCore());
}
boost::shared_ptr<SimplePointShape> CoGoPolygonShape::CreatePoint() {
  return boost::make_shared<NamedPointShape>(GetCore());
}

void CoGoLineStripShape::SetSegment(CoGoLineStripShape& shape, const std::wstring& name, double x1, double y1,
                                    double x2, double y2) {
  shape.SetName(name.c_str());
  // The end is reached by adding the difference to the start, as the builder's callers expect.
  double x = x1, y = y1;
  for (int pass = 0; pass < 2; ++pass) {
    const boost::shared_ptr<SimplePointShape> point = shape.CreatePoint();
    point->SetPosition(ToInternalPosition({CoordKind::Wgs84, x, y, 0.0}));
    shape.AddPoint(point);
    x += x2 - x1;
    y += y2 - y1;
  }
}

// Works from the centre and the scaled half extents. Left 0 and right 800 with factor 0.75 give
// centre 400 and half extent 300, hence 100 to 700. A factor of 1 keeps the size.
TMarshalRect<float> ScaleRectAboutCentre(const TMarshalRect<float>& r, float f) {
  const float cx = (r.left + r.right) * 0.5f, hx = (cx - r.left) * f;
  const float cy = (r.top + r.bottom) * 0.5f, hy = (cy - r.top) * f;
  return {cx - hx, cy - hy, cx + hx, cy + hy};
}

void ArrowShape::DrawDecorations() {
  DrawArrowHead(*this, GetVertexPositions(), MakeLineGraphicState(),
                GetInnerSystem().GetMatrix(GetCore()).m[0]);
}

}  // namespace Cartavel
