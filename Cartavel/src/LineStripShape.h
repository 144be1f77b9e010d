#pragma once
// An open line over shared vertex points, drawn as one line strip with an optional name label that
// searches for a free place near the line.

#include "AbstractShape.h"
#include "BufferedRender.h"
#include "CachedValue.h"
#include "CompositeNameLayouts.h"
#include "LabelPlacement.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace Cartavel {

class SimplePointShape;

class LineStripShape : public AbstractShape, public virtual ILineStripShape, protected INameLayoutLine {
 public:
  explicit LineStripShape(MapControlCore& core);
  ~LineStripShape() override;

  // IAbstractShape / ILineStripShape
  ILineStripShape* AsLineStripShape() override { return this; }
  Dll::Result AddPoint(ISimplePointShape* point) override;
  void SetName(const wchar_t* name) override;

  using AbstractShape::Accept;
  void Accept(AbstractShapeVisitor& visitor) override;
  // The screen bounds meet the viewport, touching edges included.
  bool IsInView() override;
  PointD GetCenter() override;
  TMarshalRect<double> GetBoundRect() override { return boundRect_.Get(); }
  int GetGeometryKind() const override { return 1; }
  void Draw() override;
  void InvalidateCachedCoords() override;
  void SetOwnerLayer(IShapeLayer* layer) override;
  void SetInnerSystemOverride(const InnerCoordSystemBase* system) override;

  // Places the label against the frame's taken rectangles; always true.
  virtual bool Layout(PlacedLabels& occupied);
  virtual void Init(const LineStripRecord& record);
  virtual void DrawDecorations() {}
  virtual std::wstring GetLabelText() { return name_; }
  // Throws std::out_of_range for an index at or beyond the count.
  virtual SimplePointShape* GetPoint(std::size_t index);
  virtual std::size_t GetPointCount();

  // Removes every entry of the point, clears its layer and marks the caches stale.
  void RemoveVertex(const boost::shared_ptr<SimplePointShape>& point);
  // Takes every vertex out at once, as an owner does at its end: each loses its layer, the caches
  // are marked stale once. One by one, each removal would scan the whole line again.
  std::vector<boost::shared_ptr<SimplePointShape>> TakeVertices();
  // The core's point index is about to let the point go (its removed event, which the line
  // follows from its first vertex on): every entry of it leaves the line, so a point taken off
  // the map is no corner of a line any more.
  void OnPointRemoved(SimplePointShape* point);
  TMarshalRect<float> GetScreenBoundRect();
  bool UsesNameLayout();
  void SetNameLayout(const CompositeNameLayoutBase* layout) { nameLayout_ = layout; }
  const std::vector<boost::shared_ptr<SimplePointShape>>& Vertices() const { return vertices_; }
  const std::vector<OpenGL::Vertex2>& GetRenderVertices() { return renderVertices_.Get(); }
  const std::vector<OpenGL::Vertex2>& GetVertexPositions() { return vertexPositions_.Get(); }

 protected:
  const IShapeLayer& Layer() const;
  BatchKey MakeLineGraphicState() const;
  PointF MeasureLabel();
  void InvalidateAll();

  // INameLayoutLine
  std::size_t GetLayoutVertexCount() override { return vertexPositions_.Get().size(); }
  PointF GetLayoutVertexScreenPosition(std::size_t index) override;
  TMarshalRect<float> GetLayoutScreenBoundRect() override { return GetScreenBoundRect(); }
  PointF MeasureLayoutLabel() override { return MeasureLabel(); }
  TMarshalRect<float> GetLayoutViewport() override;

 private:
  void PlaceLabel(PlacedLabels& occupied);
  std::vector<OpenGL::Vertex2> CalculateVertexPositions();
  std::vector<OpenGL::Vertex2> CalculateRenderVertices();
  TMarshalRect<double> CalculateBoundRect();

  const CompositeNameLayoutBase* nameLayout_;
  CachedValue<std::vector<OpenGL::Vertex2>> vertexPositions_;
  std::wstring name_;
  CachedValue<TMarshalRect<double>> boundRect_;
  std::vector<boost::shared_ptr<SimplePointShape>> vertices_;
  TextExtentCache labelExtent_;
  CachedValue<std::vector<OpenGL::Vertex2>> renderVertices_;
  bool followsIndex_ = false;
};

}  // namespace Cartavel
