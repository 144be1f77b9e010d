#pragma once
// The spatial index of a core's point shapes: every registered point, the points by identifier,
// the points kept out of the tree (the receiver's position marker), and the quad tree of the
// points of visible layers. A frame walks the tree, so it visits only cells in view and, zoomed
// out, one point per cell.

#include "AbstractShape.h"
#include "Cartavel/IShapes.h"
#include "GeomertyQuadTreeItem.h"
#include "LabelPlacement.h"
#include "PointIdTable.h"
#include "PointRegistry.h"
#include "PresentationQuadSizes.h"
#include "ShapeLayer.h"
#include "Utils/Events/TEvent.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace Cartavel {

class AbstractShape;
class AbstractShapeVisitor;
class MapControlCore;
class PointShape;

// log2(width / cellSize) rounded up to a quarter; 0 when the width is below one cell.
float GeometryLodOf(float width, float cellSize);

class GeomertyQuadTree : public IPointIndex {
 public:
  using PointPtr = boost::shared_ptr<SimplePointShape>;
  // Reads the current selection, so a cell that holds the selected point shows that point.
  using SelectionSource = boost::function<boost::shared_ptr<AbstractShape>()>;

  // Raised when a full point has been registered, and when any point is about to be unregistered
  // (still registered and indexed then).
  EventHandling::TEventWithParameter<PointShape*> pointAdded;
  EventHandling::TEventWithParameter<SimplePointShape*> pointRemoved;

  // Without a core the tree indexes and walks, but draws nothing and follows no view.
  explicit GeomertyQuadTree(MapControlCore* core = nullptr);
  GeomertyQuadTree(const GeomertyQuadTree&) = delete;
  GeomertyQuadTree& operator=(const GeomertyQuadTree&) = delete;
  virtual ~GeomertyQuadTree();

  void AddShape(const PointPtr& point) override;
  void RemoveShape(const PointPtr& point) override;
  void RemoveLayerShapes(const IShapeLayer* layer) override;
  void RemoveAllShapes();
  void OnLayerChanged(const IShapeLayer* layer) override;

  PointPtr FindShapeById(const ShapeId& id) const;
  void AcceptAll(AbstractShapeVisitor& visitor) const;
  void AcceptVisibleLayers(AbstractShapeVisitor& visitor) const;
  // The unindexed points, then one representative per cell in view of at most the given size.
  void VisitVisible(AbstractShapeVisitor& visitor, double minCellSize, const TMarshalRect<double>& view) const;

  // The shapes within one cell of the given kind around a screen position: the unindexed ones,
  // then every tree point in that square (not one per cell: snapping must see them all).
  void VisitNear(AbstractShapeVisitor& visitor, int kind, PointF screenPosition) const;

  // The point passes of a frame (1 markers, 2 labels); other numbers do nothing.
  void Draw(int pass, PlacedLabels& placed);
  void DrawBasicPresentation(PlacedLabels& placed);
  void DrawAdditionalPresentation(PlacedLabels& placed);
  // The markers, the labels or both from one walk of the cells in view.
  void DrawPointPasses(bool basic, bool additional, PlacedLabels& placed);
  // The unindexed points, then one representative per visible cell of the kind's size.
  void VisitVisible(AbstractShapeVisitor& visitor, int kind) const;
  void QueryVisible(AbstractShapeVisitor& visitor, int kind) const;
  void VisitUnindexed(AbstractShapeVisitor& visitor) const;
  float QuadSize(int kind) const;
  // The root cell's width on screen in cells of the kind, as a base-2 logarithm rounded up to a
  // quarter; -1 while the root cell is unset.
  float ComputeGeometryLod(int kind) const;
  void OnViewChanged();
  // Labels that lost a contest are tried again once the level of detail moved.
  void OnGeometryLodChanged(float level);

  PresentationQuadSizes quadSizes;
  float geometryLod = 0.0f;
  EventHandling::TEventWithParameter<float> geometryLodChanged;

  void SetSelectionSource(SelectionSource source) { selection_ = std::move(source); }
  PointPtr GetSelectedPoint() const;
  // The selection changed: cells read it again.
  void InvalidateRepresentatives() { selectedStale_ = true; }
  // The selected point as the cells last read it.
  const PointPtr& GetSelectedForCells();

  std::size_t GetPointCount() const { return shapes_.size(); }
  // Every registered point, in the order they were registered.
  const PointRegistry& GetShapes() const { return shapes_; }
  const boost::shared_ptr<GeomertyQuadTreeItem>& GetRoot() const { return root_; }
  // The core of every point that entered the tree, null while none did or once points of two
  // cores did: a walk then reads the visible rectangle once instead of asking each point.
  const MapControlCore* GetPointsCore() const { return coresMixed_ ? nullptr : pointsCore_; }


 private:
  void RegisterShape(const PointPtr& shape);
  void UnregisterShape(const PointPtr& shape);
  void ForgetUnindexed(const PointPtr& shape);
  // Whether the point goes into the tree: an unindexed one goes to its own set instead, one that
  // is not finite nowhere; notes the core of those that go in.
  bool AdmitToTree(const PointPtr& shape);
  void InsertIntoTree(const PointPtr& shape);
  void RemoveFromTree(const PointPtr& shape);
  void GrowRootTowards(PointD p);
  std::vector<PointPtr> ShapesOfLayer(const IShapeLayer* layer) const;
  // A point in view as the label pass needs it, read from the shape once a frame.
  struct GatheredPoint {
    float stamp;
    LabelState state;
    SimplePointShape* point;
  };
  void LayoutPass(const std::vector<GatheredPoint>& sorted, LabelState state, PlacedLabels& placed);
  void DrawNodeBorders(const std::vector<TMarshalRect<double>>& cells);
  void VisitNearIn(const GeomertyQuadTreeItem& node, AbstractShapeVisitor& visitor, const TMarshalRect<double>& area) const;
  MapControlCore& Core() const;
  static void ViewChanged(void* self);

  MapControlCore* core_;

  PointRegistry shapes_;
  // Identifiers are looked up one by one and never walked in order, so they are hashed: an ordered
  // map spent most of a large fill comparing them.
  PointIdTable shapesById_;
  // The receiver's marker: few, in the order they came.
  std::vector<PointPtr> unindexedShapes_;
  // Walks hand on runs of the cells the leaves keep; while one runs, a leaf whose cells change
  // parks the old ones here, so a visitor that changes the tree cannot pull them from under it.
  // Declared before the root, so they outlive its nodes.
  int walksRunning_ = 0;
  std::vector<boost::container::vector<GeomertyQuadTreeItem::DrawnCell>> retiredCells_;
  boost::shared_ptr<GeomertyQuadTreeItem> root_;
  // The points whose label lost a contest since the last change of the level of detail: the
  // change retries only them.
  std::unordered_set<SimplePointShape*> collided_;
  // The label pass's entries of the last frame: the next one reuses the buffer.
  std::vector<GatheredPoint> gathered_;
  SelectionSource selection_;
  // The cells of the last walk: the next one reuses the buffer.
  friend class GeomertyQuadTreeItem;
  GeomertyQuadTreeItem::WalkOutput walkCells_;
  const MapControlCore* pointsCore_ = nullptr;
  bool coresMixed_ = false;
  PointPtr selectedForCells_;
  bool selectedStale_ = true;
};

}  // namespace Cartavel
