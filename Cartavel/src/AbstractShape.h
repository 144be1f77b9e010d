#pragma once
// The common base of every shape inside the library, and the visitor through which kind-dependent
// work (drawing, finding, bounding, snapping) is written.

#include "Cartavel/IShapes.h"
#include "CartavelObjectBase.h"
#include "QuadTreeCell.h"

#include <boost/enable_shared_from_this.hpp>

#include <cstdint>

namespace Cartavel {

class AbstractShapeVisitor;
class IShapeLayer;
class InnerCoordSystemBase;
class PointShape;
class LineStripShape;
class TrajectoryShape;
class SimplePointShape;
class NamedPointShape;
class ImagePointShape;
class LineStripShape;
class GeomertyQuadTreeItem;

enum class LabelState : std::int32_t { NeverPassed = 0, Collided = 1, Placed = 2 };

class AbstractShape : public CartavelObjectBase,
                      public boost::enable_shared_from_this<AbstractShape>,
                      public virtual IAbstractShape {
 public:
  explicit AbstractShape(MapControlCore& core);
  ~AbstractShape() override = default;

  // IAbstractShape: a base shape is of no kind.
  ShapeId GetId() override { return id_; }
  const ShapeId& Id() const { return id_; }
  ILayer* GetLayer() override;
  ILineStripShape* AsLineStripShape() override { return nullptr; }
  IPolylineShape* AsPolylineShape() override { return nullptr; }
  IPolygonShape* AsPolygonShape() override { return nullptr; }
  ITrajectoryShape* AsTrajectoryShape() override { return nullptr; }
  ISimplePointShape* AsSimplePointShape() override { return nullptr; }

  virtual PointShape* ToPointShape() { return nullptr; }
  virtual SimplePointShape* ToSimplePointShape() { return nullptr; }
  virtual void Accept(AbstractShapeVisitor& visitor) = 0;
  // The form of the walk over all layers; the pass does not change what is visited.
  virtual void Accept(AbstractShapeVisitor& visitor, int pass);
  virtual bool IsInView() = 0;
  virtual IShapeLayer* GetOwnerLayer() const { return layer_; }
  virtual PointD GetCenter() = 0;
  virtual TMarshalRect<double> GetBoundRect() = 0;
  // 0 point kinds, 1 line kinds: also the order of the shape's primitives within its layer.
  virtual int GetGeometryKind() const = 0;
  virtual void Draw() {}
  virtual bool DrawLabels() { return true; }
  virtual bool HasAdditionalPresentation() const { return true; }
  // Drops the coordinates cached for drawing, after the view changed.
  virtual void InvalidateCachedCoords() {}

  // Lines hand the layer on to their vertex points.
  virtual void SetOwnerLayer(IShapeLayer* layer) { layer_ = layer; }
  // The system the shape's positions are in: its layer's, unless the shape carries its own (the
  // north arrow is fixed on the screen inside a layer of map shapes). Throws without a layer.
  const InnerCoordSystemBase& GetInnerSystem() const;
  virtual void SetInnerSystemOverride(const InnerCoordSystemBase* system) { innerOverride_ = system; }
  float GetLabelStamp() const { return labelStamp_; }
  void SetLabelStamp(float frame) { labelStamp_ = frame; }
  LabelState GetLabelState() const { return labelState_; }
  void SetLabelState(LabelState state) { labelState_ = state; }
  // Increases with every shape made in the library: orders visits the same way on every run.
  std::uint64_t GetSerial() const { return serial_; }

 protected:
  void SetId(const ShapeId& id) { id_ = id; }

 private:
  ShapeId id_{};
  float labelStamp_ = 0.0f;
  LabelState labelState_ = LabelState::NeverPassed;
  IShapeLayer* layer_ = nullptr;
  const InnerCoordSystemBase* innerOverride_ = nullptr;
  std::uint64_t serial_;
};

// Walks call back the operation that fits each shape's kind: a point calls VisitSimplePoint first,
// then the more specific ones; a line calls BeginLineStrip and EndLineStrip with itself; a
// trajectory first asks SkipsTrajectories, which handles it when it answers true.
class AbstractShapeVisitor : private boost::noncopyable {
 public:
  virtual ~AbstractShapeVisitor() = default;
  virtual void VisitLayer(IShapeLayer*) {}
  virtual void BeginLineStrip(LineStripShape*) {}
  virtual void EndLineStrip(LineStripShape*) {}
  virtual void VisitPoint(PointShape*) {}
  virtual void VisitSimplePoint(SimplePointShape*) {}
  virtual void VisitNamedPoint(NamedPointShape*) {}
  virtual void VisitImagePoint(ImagePointShape*) {}
  virtual void VisitQuadTreeItem(GeomertyQuadTreeItem*) {}
  // A cell a walk draws by one point, with the node that holds it (a leaf holds several cells).
  virtual void VisitQuadTreeCell(GeomertyQuadTreeItem* node, const TMarshalRect<double>&) { VisitQuadTreeItem(node); }
  // The cells of a walk a stretch at a time. By default each cell goes to VisitQuadTreeCell, then
  // its representative is visited where it is drawn; a visitor that only collects overrides this
  // and spares two virtual calls a cell and a read of every shape.
  virtual void VisitQuadTreeCells(const QuadTreeCellSpan& cells);
  virtual void Finish() {}
  // True: the trajectory is handled, and its line is not visited.
  virtual bool SkipsTrajectories(TrajectoryShape*) { return false; }

  // How layers and lines drive the protocol.
  void EnterLayer(IShapeLayer* layer) {
    currentLayer_ = layer;
    VisitLayer(layer);
  }
  void VisitAsLine(LineStripShape* line);
  IShapeLayer* GetCurrentLayer() const { return currentLayer_; }
  AbstractShape* GetCurrentLine() const { return currentLine_; }

 private:
  IShapeLayer* currentLayer_ = nullptr;
  AbstractShape* currentLine_ = nullptr;
};

}  // namespace Cartavel
