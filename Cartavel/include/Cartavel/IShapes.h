#pragma once
// The host's view of shapes: every shape is an IAbstractShape, and the As... operations are the
// only way to tell kinds apart. Shapes are owned inside the library; the host never deletes one.

#include "Cartavel/ValueTypes.h"
#include "Utils/Library/DllResult.h"

#include <cstdint>
#include <cstring>

namespace Cartavel {

// All zero: the shape has no identifier.
struct ShapeId {
  std::uint8_t bytes[16];
  bool operator==(const ShapeId& other) const { return std::memcmp(bytes, other.bytes, sizeof bytes) == 0; }
  bool operator!=(const ShapeId& other) const { return !(*this == other); }
  bool IsNil() const { return *this == ShapeId{}; }
};

// The record the host passes for every map point. Null texts count as empty.
struct MarshalPointData {
  MarshalUnivCoord position;
  ShapeId id;
  const wchar_t* name;
  wchar_t symbol;
  const wchar_t* code;
  std::int32_t hasRawData;
  std::int32_t hasImage;
  std::int32_t hasAudio;
};

// The layer interface arrives with the layers, the other line kinds with their shapes.
class ILayer;
class ILineStripShape;
class IPolylineShape;
class IPolygonShape;
class ITrajectoryShape;
class ISimplePointShape;

class IAbstractShape {
 public:
  virtual ShapeId GetId() = 0;
  virtual ILayer* GetLayer() = 0;
  virtual ILineStripShape* AsLineStripShape() = 0;
  virtual IPolylineShape* AsPolylineShape() = 0;
  virtual IPolygonShape* AsPolygonShape() = 0;
  virtual ITrajectoryShape* AsTrajectoryShape() = 0;
  virtual ISimplePointShape* AsSimplePointShape() = 0;

 protected:
  ~IAbstractShape() = default;
};

class ISimplePointShape : public virtual IAbstractShape {
 public:
  // A new position and identifier. Throws std::exception "Invalid operation" for a position the
  // coordinate systems do not accept; the point then keeps its old position and identifier.
  virtual void Update(const MarshalPointData& record) = 0;

 protected:
  ~ISimplePointShape() = default;
};

// The record of a line's identity and texts; the perimeter text is read by polylines, the area
// text by polygons. Null texts count as empty.
struct LineStripRecord {
  ShapeId id;
  const wchar_t* name;
  const wchar_t* perimeterText;
  const wchar_t* areaText;
};

class ILineStripShape : public virtual IAbstractShape {
 public:
  // Appends a vertex; code 1 "bad cast" for a point the library did not make.
  virtual Dll::Result AddPoint(ISimplePointShape* point) = 0;
  virtual void SetName(const wchar_t* name) = 0;

 protected:
  ~ILineStripShape() = default;
};

class IPolylineShape : public virtual ILineStripShape {
 public:
  // The label line of the perimeter; valid until the label is next recomputed.
  virtual const wchar_t* GetPerimeterText() = 0;
  virtual void SetPerimeterText(const wchar_t* text) = 0;

 protected:
  ~IPolylineShape() = default;
};

class IPolygonShape : public virtual IPolylineShape {
 public:
  virtual const wchar_t* GetAreaText() = 0;
  virtual void SetAreaText(const wchar_t* text) = 0;

 protected:
  ~IPolygonShape() = default;
};

// Lines that make and own their vertex points.
class IPointOwner {
 public:
  virtual Dll::Result AddVertex(const MarshalPointData& record) = 0;

 protected:
  ~IPointOwner() = default;
};

class ITrajectoryShape : public virtual IPolylineShape, public virtual IPointOwner {
 protected:
  ~ITrajectoryShape() = default;
};

}  // namespace Cartavel
