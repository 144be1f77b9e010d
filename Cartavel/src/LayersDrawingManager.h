#pragma once
// All vector data of a map and its frame: the spatial index of points, the three layer managers,
// the ordered list of drawable layers, the selection under the centre cursor with the highlighted
// shape, and the map's effective coordinate system chosen from the visible layers.

#include "BasicLayer.h"
#include "CachedValue.h"
#include "Cartavel/ILayerManagers.h"
#include "CartavelObjectBase.h"
#include "CoordSystems.h"
#include "GeomertyQuadTree.h"
#include "Utils/Events/TEvent.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <memory>
#include <vector>

namespace Cartavel {

class AbstractShape;
class CoGoManager;
class GpsLayerManager;
class IPointIndex;
class Layer;
class StandardVectorLayersManager;

class LayersDrawingManager : public CartavelObjectBase, public ILayersDrawingManager {
 public:
  explicit LayersDrawingManager(MapControlCore& core);
  ~LayersDrawingManager() override;

  // Makes the managers and subscribes the handlers; once, right after construction.
  void Init();
  // Destroys the managers and their layers while the core still reaches this part, so their
  // points leave a live index; the core calls it before destroying the part.
  void ReleaseLayers();

  // ILayersDrawingManager
  ICoGoVectorLayersManager* GetCoGoVectorLayersManager() override;
  IStandardVectorLayersManager* GetStandardVectorLayersManager() override;
  IGpsLayerManager* GetGpsLayerManager() override;
  MarshaledEvent* GetSelectionChangedEvent() override { return &selectionChanged_; }
  ShapeId* GetCurrentMapId(ShapeId* out) override;
  void SetCurrentMapId(const ShapeId* id) override;
  double GetSnapRadius() override { return snapRadius_; }
  void SetSnapRadius(const double* radius) override;
  ShapeId* GetSelectedShapeId(ShapeId* out) override;
  Dll::Result& SelectShapeById(Dll::Result& out, const ShapeId* id) override;
  void SetDesiredBasicPresentationQuadSizeAbs(float value) override;
  void SetAdditionalPresentationQuadSizeMultiplier(float value) override;
  void SetMovingModeQuadSizeMultiplier(float value) override;
  void SetZoomingModeQuadSizeMultiplier(float value) override;
  void SetLodShiftThreashold(std::int32_t value) override;
  CoordSystemInfo* GetCoordSystemInfo(CoordSystemInfo* out) override;
  Dll::Result& RemovePointShape(Dll::Result& out, ISimplePointShape* shape) override;
  IAbstractShape* FindShapeById(const ShapeId* id) override;
  ShapeIdRange* GetShapeIds(ShapeIdRange* out, Dll::IAutoReleasePool* pool) override;

  // The vector part of a frame: the point passes, then every visible layer in drawing order.
  void Draw();
  void VisitAllShapes(AbstractShapeVisitor& visitor);
  void VisitVisibleShapes(AbstractShapeVisitor& visitor);
  void VisitShapesNear(AbstractShapeVisitor& visitor, int kind, PointF screenPosition);
  // Selects the full point nearest the centre cursor within the snap radius.
  void SnapToCentre();
  // Clears a selection more than one screen unit away from the centre cursor.
  void DropSelectionIfMovedAway();

  boost::shared_ptr<AbstractShape> GetSelectedShape() const { return selected_.lock(); }
  boost::shared_ptr<AbstractShape> GetHighlightedShape() const { return highlighted_.lock(); }
  void SetSelectedShape(AbstractShape* shape);
  void SetHighlightedShape(AbstractShape* shape);
  bool HasSelectedShape() const { return !selected_.expired(); }
  PointD GetSelectedShapeCenter() const;
  TMarshalRect<double> GetSelectedShapeBoundRect() const;
  // Bounding rectangle of the points of visible layers; empty while there are none.
  TMarshalRect<double> GetVisibleShapesBoundRect() const;
  AbstractShape* FindShape(const ShapeId& id);

  // The system the map shows: the first visible map layer's, else the background's.
  OuterCoordSystemPtr GetEffectiveCoordSystem() const;
  // Applies the effective system to the view clamps and to what is shown; the none system fails
  // with "Invalid operation".
  void ApplyCoordSystem();

  // The spatial index of the core's points: the core's own quad tree unless another is attached
  // (tests attach recording stand-ins, or none).
  IPointIndex* GetPointIndex() const { return pointIndex_; }
  void SetPointIndex(IPointIndex* index) { pointIndex_ = index; }
  GeomertyQuadTree& GetQuadTree() { return quadTree_; }
  const GeomertyQuadTree& GetQuadTree() const { return quadTree_; }
  GpsLayerManager& GetGpsLayerManagerPart() const { return *gps_; }
  CoGoManager& GetCoGoManager() const { return *cogo_; }
  StandardVectorLayersManager& GetStandardVectorLayersManagerPart() const { return *standard_; }
  const std::vector<Layer*>& GetVectorLayers() { return vectorLayers_.Get(); }
  const std::vector<IBasicLayer*>& GetDrawableLayers() { return drawableLayers_.Get(); }

  // Raised with a layer after its visibility changed and the system was applied.
  EventHandling::TEventWithParameter<Layer*> layerVisibilityChanged;

 private:
  std::vector<Layer*> CollectVectorLayers();
  std::vector<IBasicLayer*> CollectDrawableLayers();
  void OnPointShapeAdded(PointShape* point);
  void OnShapeRemoved(SimplePointShape* shape);
  void OnOriginMoved();
  void OnLayerAdded(Layer* layer);
  void OnLayersChanged();
  void OnLayerVisibilityChanged(ILayer* layer);
  void CentreOn(AbstractShape& shape);
  PointF ScreenPositionOf(AbstractShape& shape);
  static void LayerVisibilityChanged(void* self, ILayer* layer);

  EventHandling::TMarshaledEvent<> selectionChanged_;
  double snapRadius_ = 1.0;
  boost::weak_ptr<AbstractShape> selected_;
  ShapeId currentMapId_{};
  GeomertyQuadTree quadTree_;
  IPointIndex* pointIndex_ = &quadTree_;
  std::unique_ptr<GpsLayerManager> gps_;
  std::unique_ptr<CoGoManager> cogo_;
  std::unique_ptr<StandardVectorLayersManager> standard_;
  boost::weak_ptr<AbstractShape> highlighted_;
  CachedValue<std::vector<Layer*>> vectorLayers_;
  CachedValue<std::vector<IBasicLayer*>> drawableLayers_;
};

}  // namespace Cartavel
