#pragma once
// One point of a layer: its position in the layer's coordinates, its screen and render positions,
// and its marker, a single 5 px point in the layer colour.

#include "AbstractShape.h"
#include "CachedValue.h"
#include "GraphicState.h"
#include "LabelPlacement.h"

#include <cmath>
#include <cstdint>

namespace Cartavel {

class GeomertyQuadTreeItem;
class IPointIndex;

class SimplePointShape : public AbstractShape, public virtual ISimplePointShape {
 public:
  explicit SimplePointShape(MapControlCore& core);
  ~SimplePointShape() override;

  ISimplePointShape* AsSimplePointShape() override { return this; }
  SimplePointShape* ToSimplePointShape() override { return this; }
  using AbstractShape::Accept;
  void Accept(AbstractShapeVisitor& visitor) override;
  // Inside the viewer's visible map rectangle, edges included; never with a NaN coordinate. Final:
  // the index's walk reads the rectangle once and asks `IsInside` for every point.
  bool IsInView() final;
  bool IsInside(const TMarshalRect<double>& r) const {
    return r.left <= position_.x && position_.x <= r.right && r.top <= position_.y && position_.y <= r.bottom;
  }
  PointD GetCenter() override { return GetMapPosition(); }
  // A point has no extent: the rectangle of all points of the visible layers (empty when none
  // is), not the point's own.
  TMarshalRect<double> GetBoundRect() override;
  int GetGeometryKind() const override { return 0; }
  void Draw() override;

  // Throws and keeps the old position and identifier on failure.
  void Update(const MarshalPointData& record) override;
  // Places the point at a position in its layer's coordinates, as Update does after conversion.
  void SetPosition(const PointD& position);
  // False for points that are registered with the index without entering its tree.
  virtual bool IsIndexable() const { return true; }
  // True for points the index keeps in a set of their own.
  virtual bool IsUnindexed() const { return false; }
  virtual PointF GetMarkerSize() const { return {5.0f, 5.0f}; }
  // Places the point's labels against the frame's placed rectangles; false when they collide.
  // A simple point has nothing to place.
  virtual bool Layout(PlacedLabels& placed) { return true; }
  RgbaColour GetColor() const;

  PointF GetScreenPosition() const;
  TMarshalRect<float> GetMarkerRect() const;
  // Throws "Invalid operation" on a screen-fixed layer.
  PointD GetMapPosition() const;
  const PointD& GetPosition() const { return position_; }
  bool HasFinitePosition() const { return std::isfinite(position_.x) && std::isfinite(position_.y); }
  OpenGL::Vertex2 GetRenderPosition();
  void InvalidateCachedCoords() override { renderPosition_.Invalidate(); }
  // The leaf of the index's tree that holds the point, null outside a tree; the tree's nodes keep it.
  GeomertyQuadTreeItem* GetIndexCell() const { return indexCell_; }
  void SetIndexCell(GeomertyQuadTreeItem* cell) { indexCell_ = cell; }
  // The point's place in its index's registry (`PointRegistry`).
  static constexpr std::uint32_t kNoRegistrySlot = 0xFFFFFFFFu;
  std::uint32_t GetRegistrySlot() const { return registrySlot_; }
  void SetRegistrySlot(std::uint32_t slot) { registrySlot_ = slot; }

 protected:
  const IShapeLayer& Layer() const;

 private:
  OpenGL::Vertex2 CalculateRenderPosition();

  CachedCell<OpenGL::Vertex2> renderPosition_;
  // Beside the render position, whose cell leaves four bytes before the doubles below.
  std::uint32_t registrySlot_ = kNoRegistrySlot;
  // The viewer's origin the render position was computed against: a moved origin makes it stale
  // without a walk over every point.
  PointD renderOrigin_{0.0, 0.0};
  PointD position_{0.0, 0.0};
  GeomertyQuadTreeItem* indexCell_ = nullptr;
};

// The marker and a picture centred on the point (the receiver's position). The picture is lent.
class ImagePointShape : public SimplePointShape {
 public:
  ImagePointShape(MapControlCore& core, IImageHandle* image) : SimplePointShape(core), image_(image) {}
  using SimplePointShape::Accept;
  void Accept(AbstractShapeVisitor& visitor) override;
  void Draw() override;
  bool IsUnindexed() const override { return true; }
  PointF GetMarkerSize() const override;
  void SetShapeId(const ShapeId& id) { SetId(id); }

 private:
  IImageHandle* image_;
};

// The vertices that CoGo line strips and arrows make: registered, never in the index's tree.
class CogoHiddenVertexPointShape : public SimplePointShape {
 public:
  using SimplePointShape::SimplePointShape;
  bool IsIndexable() const override { return false; }
  bool HasAdditionalPresentation() const override { return false; }
};

}  // namespace Cartavel
