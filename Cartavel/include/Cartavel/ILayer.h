#pragma once
// The host's view of a layer of vector shapes: create and remove shapes, show or hide the layer,
// set its style and coordinate system, and the seven display switches of its points.

#include "Cartavel/IShapes.h"
#include "Utils/Events/TEvent.h"
#include "Utils/Library/DllResult.h"

#include <cstddef>
#include <cstdint>

namespace Cartavel {

struct LayerStyle {
  RgbaColour colour;
  std::int32_t font;
  std::int32_t width;
  std::int32_t showDecorations = 1;  // non-zero: lines draw their end decorations
  std::int32_t showNames = 1;        // non-zero: lines draw their texts
};

struct CoordSystemInfo {
  std::int32_t kind;  // 0 none, 1 WGS-84, 2 local
  std::uint8_t parameters[16];
};

class ILayerAttributes {
 public:
  virtual void SetShowPointNames(bool show) = 0;
  virtual void SetShowPointSymbols(bool show) = 0;
  virtual void SetShowPointRawGnssData(bool show) = 0;
  virtual void SetShowPointAudioData(bool show) = 0;
  virtual void SetShowPointImageData(bool show) = 0;
  virtual void SetShowPointAltitude(bool show) = 0;
  virtual void SetShowCode(bool show) = 0;

 protected:
  ~ILayerAttributes() = default;
};

class ILayer;
using LayerEvent = EventHandling::ITEvent<ILayer*, void (*)(void*, ILayer*)>;

// Line kinds of AddLineShape.
namespace LineKind {
constexpr int Polyline = 0;
constexpr int Polygon = 1;
constexpr int Trajectory = 2;
}  // namespace LineKind

class ILayer {
 public:
  virtual ~ILayer() = default;
  virtual ILayerAttributes* GetAttributes() = 0;
  virtual LayerEvent* GetVisibilityChangedEvent() = 0;
  virtual std::int32_t GetIndex() = 0;
  virtual std::int32_t GetManagerKind() = 0;
  // Null on any failure.
  virtual ISimplePointShape* AddPoint(const MarshalPointData& record) = 0;
  virtual ILineStripShape* AddLineShape(const LineStripRecord& record, int kind) = 0;
  virtual Dll::Result& RemoveLineShape(Dll::Result& out, ILineStripShape* shape) = 0;
  virtual Dll::Result& Clear(Dll::Result& out) = 0;
  virtual ShapeId GetId() = 0;
  virtual bool IsVisible() = 0;
  virtual Dll::Result& SetVisible(Dll::Result& out, bool visible) = 0;
  virtual LayerStyle GetStyle() = 0;
  virtual void SetStyle(const LayerStyle& style) = 0;
  virtual CoordSystemInfo GetOuterCoordSystem() = 0;
  virtual Dll::Result& SetOuterCoordSystem(Dll::Result& out, const CoordSystemInfo& info) = 0;
};

}  // namespace Cartavel
