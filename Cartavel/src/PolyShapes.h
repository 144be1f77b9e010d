#pragma once
// The line kinds over the line strip: polylines with a perimeter line in their label, closed
// polygons with an area line as well, and trajectories, which make and own their vertex points and
// show where they start and where they head.

#include "LineStripShape.h"
#include "PointOwner.h"

namespace Cartavel {

class PolylineShape : public LineStripShape, public virtual IPolylineShape {
 public:
  explicit PolylineShape(MapControlCore& core);
  IPolylineShape* AsPolylineShape() override { return this; }
  const wchar_t* GetPerimeterText() override { return perimeterLabel_.Get().c_str(); }
  void SetPerimeterText(const wchar_t* text) override;
  void Init(const LineStripRecord& record) override;
  std::wstring GetLabelText() override;

 protected:
  // The host's translation of the format (context "Map Screen") with the value put in.
  std::wstring TranslatedLine(const wchar_t* format, const std::wstring& value);

 private:
  std::wstring perimeterText_;
  CachedValue<std::wstring> perimeterLabel_;
};

class PolygonShape : public PolylineShape, public virtual IPolygonShape {
 public:
  explicit PolygonShape(MapControlCore& core);
  IPolygonShape* AsPolygonShape() override { return this; }
  const wchar_t* GetAreaText() override { return areaLabel_.Get().c_str(); }
  void SetAreaText(const wchar_t* text) override;
  void Init(const LineStripRecord& record) override;
  std::wstring GetLabelText() override;
  // Closed: the first vertex once more at the end.
  SimplePointShape* GetPoint(std::size_t index) override;
  std::size_t GetPointCount() override;

 private:
  std::wstring areaText_;
  CachedValue<std::wstring> areaLabel_;
};

class TrajectoryShape : public PolylineShape, public PointOwner<TrajectoryShape>, public virtual ITrajectoryShape {
 public:
  explicit TrajectoryShape(MapControlCore& core) : PolylineShape(core) {}
  // Every owned vertex leaves the index before the line's members go.
  ~TrajectoryShape() override { ReleaseAllPointShapes(); }
  // A vertex as the line takes it, and as its owner makes and registers it.
  using PolylineShape::AddPoint;
  using PointOwner<TrajectoryShape>::AddPoint;
  ITrajectoryShape* AsTrajectoryShape() override { return this; }
  void Accept(AbstractShapeVisitor& visitor) override;
  // The walks over all layers (the searches near a place) see a trajectory as the plain line it
  // draws: only a visit of the shape itself may skip it.
  void Accept(AbstractShapeVisitor& visitor, int) override { LineStripShape::Accept(visitor); }
  // The start dot, then the arrow head.
  void DrawDecorations() override;
  boost::shared_ptr<SimplePointShape> CreatePoint() override;
};

// An isosceles head 10 units long and 20 wide at the last vertex, in the units the shape's model
// matrix scales.
void DrawArrowHead(LineStripShape& line, const std::vector<OpenGL::Vertex2>& positions, const BatchKey& state,
                   double scale);

}  // namespace Cartavel
