#pragma once
// The part that owns the vector layers, the selection under the centre cursor and the map's
// effective coordinate system. It holds no layers yet: it draws nothing, snaps to nothing, and
// its effective system is the one last applied (none at first).

#include "Cartavel/IMapControlCore.h"
#include "CartavelObjectBase.h"
#include "CoordSystems.h"
#include "GeomertyQuadTree.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

namespace Cartavel {

class IPointIndex;
class AbstractShape;

class LayersDrawingManager : public CartavelObjectBase, public ILayersDrawingManager {
 public:
  explicit LayersDrawingManager(MapControlCore& core);
  ~LayersDrawingManager() override;

  void Init() {}
  void Draw() {}
  void SnapToCentre() {}
  void DropSelectionIfMovedAway() {}
  // The shape under the centre cursor; held weakly, so a removed shape is no longer selected.
  boost::shared_ptr<AbstractShape> GetSelectedShape() const { return selected_.lock(); }
  void SetSelectedShape(const boost::shared_ptr<AbstractShape>& shape) { selected_ = shape; }
  bool HasSelectedShape() const { return !selected_.expired(); }
  PointD GetSelectedShapeCenter() const { return {kNaN, kNaN}; }
  TMarshalRect<double> GetSelectedShapeBoundRect() const { return TMarshalRect<double>::Empty(); }
  // Bounding rectangle of the shapes on visible layers; empty while there are none.
  TMarshalRect<double> GetVisibleShapesBoundRect() const { return TMarshalRect<double>::Empty(); }

  const OuterCoordSystemPtr& GetEffectiveCoordSystem() const { return effective_; }
  CoordSystemDescription GetCoordSystemInfo() const { return DescribeOuterCoordSystem(*effective_); }
  // Makes the system the map's and sets the view clamps from it; the none system clamps nothing.
  void ApplyCoordSystem(OuterCoordSystemPtr system);
  // The spatial index of the core's points: the core's own quad tree unless another is attached
  // (tests attach recording stand-ins, or none).
  IPointIndex* GetPointIndex() const { return pointIndex_; }
  void SetPointIndex(IPointIndex* index) { pointIndex_ = index; }
  GeomertyQuadTree& GetQuadTree() { return quadTree_; }

 private:
  OuterCoordSystemPtr effective_;
  GeomertyQuadTree quadTree_;
  IPointIndex* pointIndex_ = &quadTree_;
  boost::weak_ptr<AbstractShape> selected_;
};

}  // namespace Cartavel
