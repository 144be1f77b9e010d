#pragma once
// The host's view of the vector data of a map: the layers drawing manager with its selection and
// presentation parameters, and the three managers of its layers (receiver position, CoGo preview,
// the map database's layers).

#include "Cartavel/ILayer.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IShapes.h"
#include "Utils/Library/AutoReleasePool.h"
#include "Utils/Library/DllResult.h"

#include <cstdint>

namespace Cartavel {

struct MarshalCoGoPoint {
  MarshalUnivCoord position;
  const wchar_t* name;  // null counts as empty
};

// Kinds of CoGo objects; the values the host sends.
namespace CoGoObjectKind {
constexpr std::int32_t Direct = 1;
constexpr std::int32_t Traverse = 3;
constexpr std::int32_t Offset = 4;
constexpr std::int32_t IntersectionBB = 5;
constexpr std::int32_t IntersectionDD = 6;
constexpr std::int32_t IntersectionBD = 7;
constexpr std::int32_t IntersectionAA = 8;
constexpr std::int32_t IntersectionAD = 9;
constexpr std::int32_t DivideLine = 10;
constexpr std::int32_t Diagonals = 12;
constexpr std::int32_t StakeoutLine = 13;
constexpr std::int32_t StakeoutCurve = 14;
constexpr std::int32_t Shift = 16;
constexpr std::int32_t Rotate = 17;
constexpr std::int32_t AreaPerimeter = 18;
constexpr std::int32_t PolylineLength = 19;
constexpr std::int32_t TwoAreas = 20;
constexpr std::int32_t VerticalScale = 22;
}  // namespace CoGoObjectKind

// One CoGo object to preview: its given (source) points, the points it marks or computes
// (target), the number of point groups of a stakeout line (option), the auxiliary points, and
// the host's formatted texts: text1 first perimeter or length, text2 second perimeter, text3
// first area, text4 second area.
struct MarshalCoGoObject {
  std::int32_t kind;
  const MarshalCoGoPoint* sourcePoints;
  std::int32_t sourceCount;
  const MarshalCoGoPoint* targetPoints;
  std::int32_t targetCount;
  std::int32_t option;
  const MarshalCoGoPoint* auxPoints;
  std::int32_t auxCount;
  const wchar_t* text1;
  const wchar_t* text2;
  const wchar_t* text3;
  const wchar_t* text4;
};

class IStandardVectorLayersManager {
 public:
  virtual ILayer* AddLayer(const ShapeId& id) = 0;
  virtual Dll::Result& RemoveAllLayers(Dll::Result& out) = 0;
  virtual std::int32_t GetLayerCount() = 0;
  // Null for a position out of range (negative included).
  virtual ILayer* GetLayer(std::int32_t position) = 0;
  // The first layer added with the identifier, or null.
  virtual ILayer* FindLayerById(ShapeId id) = 0;

 protected:
  ~IStandardVectorLayersManager() = default;
};

class IGpsLayerManager {
 public:
  // Latitude and longitude in degrees (WGS-84), height; a NaN removes the marker.
  virtual Dll::Result UpdatePosition(double latitude, double longitude, double height) = 0;
  virtual void SetColor(RgbaColour colour) = 0;
  // Four NaN while the layer is hidden or holds no marker.
  virtual TMarshalRect<float> GetMarkerScreenRect() = 0;

 protected:
  ~IGpsLayerManager() = default;
};

class ICoGoVectorLayersManager {
 public:
  virtual Dll::StaticResult& Clear(Dll::StaticResult& out, Dll::IAutoReleasePool* pool) = 0;
  virtual Dll::StaticResult& Build(Dll::StaticResult& out, const MarshalCoGoObject* object,
                                   Dll::IAutoReleasePool* pool) = 0;

 protected:
  ~ICoGoVectorLayersManager() = default;
};

// Identifiers handed out in a block of the caller's pool: [begin, end).
struct ShapeIdRange {
  const ShapeId* begin;
  const ShapeId* end;
};

class ILayersDrawingManager {
 protected:
  // First in the table; the core destroys the manager, the host never does.
  virtual ~ILayersDrawingManager() = default;

 public:
  virtual ICoGoVectorLayersManager* GetCoGoVectorLayersManager() = 0;
  virtual IStandardVectorLayersManager* GetStandardVectorLayersManager() = 0;
  virtual IGpsLayerManager* GetGpsLayerManager() = 0;
  // Raised after the selection changed (and was stored).
  virtual MarshaledEvent* GetSelectionChangedEvent() = 0;
  virtual ShapeId* GetCurrentMapId(ShapeId* out) = 0;
  virtual void SetCurrentMapId(const ShapeId* id) = 0;
  virtual double GetSnapRadius() = 0;
  virtual void SetSnapRadius(const double* radius) = 0;
  // All zero while nothing is selected.
  virtual ShapeId* GetSelectedShapeId(ShapeId* out) = 0;
  // All zero, or an identifier no indexed point has, clears the selection.
  virtual Dll::Result& SelectShapeById(Dll::Result& out, const ShapeId* id) = 0;
  virtual void SetDesiredBasicPresentationQuadSizeAbs(float value) = 0;
  virtual void SetAdditionalPresentationQuadSizeMultiplier(float value) = 0;
  virtual void SetMovingModeQuadSizeMultiplier(float value) = 0;
  virtual void SetZoomingModeQuadSizeMultiplier(float value) = 0;
  virtual void SetLodShiftThreashold(std::int32_t value) = 0;
  virtual CoordSystemInfo* GetCoordSystemInfo(CoordSystemInfo* out) = 0;
  virtual Dll::Result& RemovePointShape(Dll::Result& out, ISimplePointShape* shape) = 0;
  virtual IAbstractShape* FindShapeById(const ShapeId* id) = 0;
  // The identifiers of the points of visible map layers, 16 bytes each, in a block of `pool`.
  // Throws when the pool fails.
  virtual ShapeIdRange* GetShapeIds(ShapeIdRange* out, Dll::IAutoReleasePool* pool) = 0;
};

}  // namespace Cartavel
