/*
 * Splits placing a coordinate on the screen into two stages that meet at a map-plane PointD. An
 * outer system, created from a description or a coordinate, turns a MarshalUnivCoord into that
 * point and back. An inner system takes a stored position on to the screen, directly through
 * MapToScreen or by the matrix that ProjectThroughInnerSystem applies. The methods of both bases
 * are const, so what varies between calls comes in through their arguments.
 */
#pragma once
// Outer coordinate systems (what the data's coordinates are: WGS-84, local, none) convert to and
// from the map plane; inner systems (relational, absolute, none) say how stored positions reach
// the screen. Failures throw std::runtime_error "Invalid operation".

#include "Cartavel/Matrix.h"
#include "Cartavel/ValueTypes.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Cartavel {

class MapControlCore;

struct CoordSystemDescription {
  std::int32_t kind;
  std::array<std::uint8_t, 16> parameters;
};

// The noreturn mark lets overrides that must return a value consist of this call alone; it must
// therefore always throw, since coming back would be undefined behaviour.
[[noreturn]] void ThrowInvalidOperation();

// Parameters are copied in at construction and never change, and holders share the system through
// a pointer to const.
class OuterCoordSystemBase {
 public:
  explicit OuterCoordSystemBase(const std::array<std::uint8_t, 16>& parameters) : parameters_(parameters) {}
  virtual ~OuterCoordSystemBase() = default;
  virtual int GetKind() const = 0;
  virtual bool ClampsCenter() const = 0;
  virtual bool ClampsZoom() const = 0;
  virtual bool ShowsBackground() const = 0;
  virtual bool ShowsGpsLayer() const = 0;
  virtual double GetPointExtent() const = 0;
  virtual PointD ToMapPoint(const MarshalUnivCoord& coord) const = 0;
  virtual MarshalUnivCoord FromMapPoint(const PointD& point) const = 0;
  // Equality rests on these two numbers: MarshalUnivCoord_AreEqual compares them one by one,
  // approximately, so both must match.
  virtual std::array<double, 2> ComparisonPair(const MarshalUnivCoord& coord) const = 0;
  virtual CoordTriple ToWgs(const MarshalUnivCoord& coord) const = 0;
  virtual CoordTriple ToLocal(const MarshalUnivCoord& coord) const = 0;
  // rect is (x1, y1, x2, y2); anchor may be set by the system.
  virtual void DefaultExtent(MapControlCore& core, TMarshalRect<double>& rect, PointD& anchor) const = 0;
  virtual double GetHeight(const MarshalUnivCoord& coord) const = 0;

  // The reference lives only as long as the system, so keep the OuterCoordSystemPtr while reading
  // it.
  const std::array<std::uint8_t, 16>& Parameters() const { return parameters_; }

 private:
  std::array<std::uint8_t, 16> parameters_;
};

using OuterCoordSystemPtr = std::shared_ptr<const OuterCoordSystemBase>;

OuterCoordSystemPtr CreateOuterCoordSystem(const CoordSystemDescription& description);
OuterCoordSystemPtr CreateOuterCoordSystem(const MarshalUnivCoord& coord);
OuterCoordSystemPtr CreateNoneCoordSystem();
CoordSystemDescription DescribeOuterCoordSystem(const OuterCoordSystemBase& system);

// The guarded entry points: the coord's kind must be the system's.
PointD GuardedToMapPoint(const OuterCoordSystemBase& system, const MarshalUnivCoord& coord);
// MarshalUnivCoord_AreEqual calls this inside a catch-all, so a throw here becomes the answer "not
// equal".
std::array<double, 2> GuardedComparisonPair(const OuterCoordSystemBase& system, const MarshalUnivCoord& coord);
CoordTriple GuardedToWgs(const OuterCoordSystemBase& system, const MarshalUnivCoord& coord);
CoordTriple GuardedToLocal(const OuterCoordSystemBase& system, const MarshalUnivCoord& coord);

// The coordinate's triple in WGS-84 or local terms; three NaNs when its kind has none.
CoordTriple WgsTripleOrInvalid(const MarshalUnivCoord& coord) noexcept;
// Must not throw: the export hands the result to the host without a try block. Test for failure
// with isnan, as NaN equals nothing.
CoordTriple LocalTripleOrInvalid(const MarshalUnivCoord& coord) noexcept;

MarshalUnivCoord MakeWgsCoord(const CoordTriple& triple);
MarshalUnivCoord MakeLocalCoord(const CoordTriple& triple);

// Ask HasMapPositions before ToMapPosition: a system that answers false may throw there.
class InnerCoordSystemBase {
 public:
  virtual ~InnerCoordSystemBase() = default;
  virtual bool UsesViewMatrix() const = 0;
  virtual PointF MapToScreen(MapControlCore& core, const PointD& point) const = 0;
  virtual bool HasMapPositions() const = 0;
  virtual nv::matrix4<double> GetMatrix(MapControlCore& core) const = 0;
  virtual PointD ToMapPosition(const PointD& point) const = 0;
  virtual PointD ToDrawingPosition(const PointD& point, const PointD& reference) const = 0;
};

class RelationalCoordSystem final : public InnerCoordSystemBase {
 public:
  bool UsesViewMatrix() const override { return true; }
  PointF MapToScreen(MapControlCore& core, const PointD& point) const override;
  bool HasMapPositions() const override { return true; }
  nv::matrix4<double> GetMatrix(MapControlCore& core) const override;
  PointD ToMapPosition(const PointD& point) const override { return point; }
  // Point (1000005, 20) with reference (1000000, 0) gives (5, 20); such small offsets survive
  // narrowing to float, which holds about seven digits.
  PointD ToDrawingPosition(const PointD& point, const PointD& reference) const override {
    return {point.x - reference.x, point.y - reference.y};
  }
};

// Stored positions already are screen positions, so neither the core nor a reference point plays a
// part.
class AbsoluteCoordSystem final : public InnerCoordSystemBase {
 public:
  bool UsesViewMatrix() const override { return false; }
  PointF MapToScreen(MapControlCore&, const PointD& point) const override {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
  }
  bool HasMapPositions() const override { return false; }
  // Identity keeps the matrix route in step with MapToScreen: (120, 45) comes out as (120, 45)
  // either way.
  nv::matrix4<double> GetMatrix(MapControlCore&) const override { return nv::matrix4<double>::Identity(); }
  PointD ToMapPosition(const PointD&) const override { ThrowInvalidOperation(); }
  PointD ToDrawingPosition(const PointD& point, const PointD&) const override { return point; }
};

// Even the two yes-or-no questions throw, so callers must recognise this system before asking it
// anything.
class NoneInnerCoordSystem final : public InnerCoordSystemBase {
 public:
  bool UsesViewMatrix() const override { ThrowInvalidOperation(); }
  PointF MapToScreen(MapControlCore&, const PointD&) const override { ThrowInvalidOperation(); }
  bool HasMapPositions() const override { ThrowInvalidOperation(); }
  nv::matrix4<double> GetMatrix(MapControlCore&) const override { ThrowInvalidOperation(); }
  PointD ToMapPosition(const PointD&) const override { ThrowInvalidOperation(); }
  PointD ToDrawingPosition(const PointD&, const PointD&) const override { ThrowInvalidOperation(); }
};

// The library's shared inner systems; null while the library is not initialised.
const InnerCoordSystemBase* GetRelationalCoordSystem();
const InnerCoordSystemBase* GetAbsoluteCoordSystem();
const InnerCoordSystemBase* GetNoneInnerCoordSystem();

// Matrix of the system times (x, y, 0, 1), narrowed to floats.
PointF ProjectThroughInnerSystem(const InnerCoordSystemBase& system, const PointD& point, MapControlCore& core);

}  // namespace Cartavel
