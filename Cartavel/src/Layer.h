/*
 * A layer is used from three sides: the host works through ILayer, a shape's owner is reached as
 * IShapeLayer for style, level and switches, and the frame loop draws it as IBasicLayer. The
 * setters defined inline here only store values. Changes that others must react to go out through
 * two events, one for visibility and one for the outer coordinate system; LayersDrawingManager
 * subscribes to both for the layers its managers announce and then works out the map's system
 * again.
 */
#pragma once
// One group of vector shapes: the line shapes it holds itself, the point shapes it owns through
// their back pointer while the spatial index holds them, a style, a visibility and the coordinate
// systems of its data.

#include "Cartavel/ILayer.h"
#include "BasicLayer.h"
#include "CartavelObjectBase.h"
#include "CoordSystems.h"
#include "LabelPlacement.h"
#include "ShapeLayer.h"
#include "Utils/Events/TEvent.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace Cartavel {

class AbstractShapeVisitor;
class LineStripShape;
class SimplePointShape;

class LayerAttributes : public ILayerAttributes {
 public:
  // Starts at 1 so that each value is its own index into switches_: Names is 1 and Code is 7. A
  // further switch needs a larger array and a wider range in IsOn.
  enum Switch { Names = 1, Symbols, RawData, Audio, Image, Altitude, Code };
  void SetShowPointNames(bool show) override { switches_[Names] = show; }
  void SetShowPointSymbols(bool show) override { switches_[Symbols] = show; }
  void SetShowPointRawGnssData(bool show) override { switches_[RawData] = show; }
  void SetShowPointAudioData(bool show) override { switches_[Audio] = show; }
  void SetShowPointImageData(bool show) override { switches_[Image] = show; }
  void SetShowPointAltitude(bool show) override { switches_[Altitude] = show; }
  void SetShowCode(bool show) override { switches_[Code] = show; }
  // The range is tested before the array is read, so 0, 8 or a negative number counts as off.
  bool IsOn(int attribute) const { return attribute >= 1 && attribute <= 7 && switches_[attribute]; }

 private:
  // Indexed by Switch, with slot 0 left over; every switch starts off.
  bool switches_[8] = {};
};

// ILayer is a virtual base, so the way back from an ILayer pointer to a Layer is dynamic_cast;
// static_cast does not compile.
class Layer : public CartavelObjectBase, public virtual ILayer, public IShapeLayer, public IBasicLayer {
 public:
  explicit Layer(MapControlCore& core);
  // Clears the layer: no point of it stays in the spatial index.
  ~Layer() override;

  // ILayer
  ILayerAttributes* GetAttributes() override { return &attributes_; }
  LayerEvent* GetVisibilityChangedEvent() override { return &visibilityChanged_; }
  std::int32_t GetIndex() override { return index_; }
  std::int32_t GetManagerKind() override { return managerKind_; }
  ISimplePointShape* AddPoint(const MarshalPointData& record) override;
  ILineStripShape* AddLineShape(const LineStripRecord& record, int kind) override;
  Dll::Result& RemoveLineShape(Dll::Result& out, ILineStripShape* shape) override;
  Dll::Result& Clear(Dll::Result& out) override;
  ShapeId GetId() override { return id_; }
  bool IsVisible() override { return visible_; }
  Dll::Result& SetVisible(Dll::Result& out, bool visible) override;
  LayerStyle GetStyle() override { return style_; }
  void SetStyle(const LayerStyle& style) override { style_ = style; }
  CoordSystemInfo GetOuterCoordSystem() override;
  Dll::Result& SetOuterCoordSystem(Dll::Result& out, const CoordSystemInfo& info) override;

  // IShapeLayer
  const LayerStyle& GetShapeStyle() const override { return style_; }
  std::int32_t GetDrawingLevel() const override { return drawingLevel_; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override;
  ILayer* GetLayerInterface() override { return this; }
  bool IsViewAttributeOn(int attribute) const override { return attributes_.IsOn(attribute); }

  // Drawing, once per frame for a visible layer.
  void DrawBasicPresentation(PlacedLabels& placed) override;
  void DrawAdditionalPresentation(PlacedLabels& placed) override;

  // Inside the library
  void AddPointShape(const boost::shared_ptr<SimplePointShape>& point);
  // A point with a name and no identifier (the CoGo markers).
  void AddNamedPoint(const MarshalUnivCoord& position, const wchar_t* name);
  LayerAttributes& GetLayerAttributes() { return attributes_; }
  boost::shared_ptr<LineStripShape> CreateLineShape(int kind);
  const boost::shared_ptr<LineStripShape>& InsertLineShape(const boost::shared_ptr<LineStripShape>& shape);
  void Accept(AbstractShapeVisitor& visitor);
  void Accept(AbstractShapeVisitor& visitor, int pass);
  // Refers to the member itself. A caller that needs the system beyond a later change copies the
  // pointer, as GetEffectiveCoordSystem does by returning it by value.
  const OuterCoordSystemPtr& GetOuterSystem() const { return outer_; }

  void SetId(const ShapeId& id) { id_ = id; }
  void SetInnerCoordSystem(const InnerCoordSystemBase* inner) { inner_ = inner; }
  void SetDrawingLevel(std::int32_t level) { drawingLevel_ = level; }
  void SetIndex(std::int32_t index) { index_ = index; }
  void SetManagerKind(std::int32_t kind) { managerKind_ = kind; }

  // Raised after the outer coordinate system changed.
  EventHandling::TEventWithParameter<ILayer*> coordSystemChanged;

 private:
  void DropSelectionOfOwnPoint();
  void InvalidateCoordinates();

  ShapeId id_{};
  // Not owned: the coordinate system has to outlive its use by this layer.
  const InnerCoordSystemBase* inner_;
  std::int32_t drawingLevel_ = 0;
  LayerAttributes attributes_;
  bool visible_ = true;
  LayerStyle style_{{0, 0, 0, 0}, 0, 0, 1, 1};
  std::vector<boost::shared_ptr<LineStripShape>> lineShapes_;
  // Negative until a position is assigned; GetShapeIds leaves out the points of such a layer.
  std::int32_t index_ = -1;
  std::int32_t managerKind_ = 0;
  // LayersDrawingManager calls through this pointer without a null test, so a layer with no system
  // to offer holds one of kind None, not an empty pointer.
  OuterCoordSystemPtr outer_;
  EventHandling::TMarshaledEventWithParameter<ILayer*> visibilityChanged_;
};

}  // namespace Cartavel
