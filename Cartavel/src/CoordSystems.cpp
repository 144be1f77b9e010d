/*
 * Translates between typed coordinates and the flat map plane, and from that plane to the screen.
 * The outer systems, one for each kind of coordinate, do the first part; the inner systems supply
 * the matrix for the second. A coordinate is normally handled by the system of its own kind,
 * picked by CreateOuterCoordSystem, and the Guarded functions refuse a mismatch with an exception.
 * ToInternalPosition lets that exception out, while the OrInvalid functions turn it into an
 * invalid triple.
 */
#include "CoordSystems.h"

#include "BackgroundParts.h"
#include "Geometry.h"
#include "GpsLayerManager.h"
#include "LayersDrawingManager.h"
#include "Library.h"
#include "MapControlCore.h"
#include "MapViewer.h"

#include <cmath>
#include <stdexcept>

namespace Cartavel {

// Ends in an exception whatever the caller, so overrides made of this call alone need no return
// value.
void ThrowInvalidOperation() { throw std::runtime_error("Invalid operation"); }

namespace {

const std::array<std::uint8_t, 16> kZeroParameters{};

// Geographic coordinates on a Mercator map: x is the latitude, y the longitude and z the height.
class Wgs84CoordSystem final : public OuterCoordSystemBase {
 public:
  using OuterCoordSystemBase::OuterCoordSystemBase;
  int GetKind() const override { return CoordKind::Wgs84; }
  bool ClampsCenter() const override { return true; }
  bool ClampsZoom() const override { return true; }
  bool ShowsBackground() const override { return true; }
  bool ShowsGpsLayer() const override { return true; }
  // Side, in map units, of the square that ComputeFitView puts around a single point.
  double GetPointExtent() const override { return 1e-05; }
  PointD ToMapPoint(const MarshalUnivCoord& c) const override {
    // Called directly, a foreign kind gives NaN; through GuardedToMapPoint it throws before
    // getting here.
    if (c.kind != CoordKind::Wgs84) return {kNaN, kNaN};
    return Wgs84ToMercator({c.x, c.y, c.z});
  }
  MarshalUnivCoord FromMapPoint(const PointD& p) const override {
    const GeoPosition g = MercatorToWgs84(p);
    // The map plane carries no height, so a round trip through it returns height 0.
    return {CoordKind::Wgs84, g.latitude, g.longitude, 0.0};
  }
  std::array<double, 2> ComparisonPair(const MarshalUnivCoord& c) const override { return {c.x, c.y}; }
  CoordTriple ToWgs(const MarshalUnivCoord& c) const override { return {c.x, c.y, c.z}; }
  CoordTriple ToLocal(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
  // A map with nothing to fit is centred on the receiver once it has a position, else on the
  // storage's default view.
  void DefaultExtent(MapControlCore& core, TMarshalRect<double>& rect, PointD& anchor) const override {
    rect = core.GetImageStorageManagerPart().GetDefaultViewRect();
    const GeoPosition last = core.GetLayersDrawingManagerPart().GetGpsLayerManagerPart().GetLastPosition();
    // A position without a height counts as unknown. When it is known, the rectangle stays the
    // default view and only the anchor moves, so ComputeFitView widens the view around the
    // receiver until that rectangle fits.
    const bool known = !std::isnan(last.latitude) && !std::isnan(last.longitude) && !std::isnan(last.height);
    anchor = known ? Wgs84ToMercator(last) : rect.Center();
  }
  double GetHeight(const MarshalUnivCoord& c) const override { return c.z; }
};

// A plain local plane with its axes swapped: x points up the screen and y to the right. Local (10,
// 3) lies at map (3, -10), and FromMapPoint turns that back into (10, 3), with height 0.
class UndefinedCoordSystem final : public OuterCoordSystemBase {
 public:
  using OuterCoordSystemBase::OuterCoordSystemBase;
  int GetKind() const override { return CoordKind::Local; }
  bool ClampsCenter() const override { return false; }
  bool ClampsZoom() const override { return false; }
  bool ShowsBackground() const override { return false; }
  bool ShowsGpsLayer() const override { return false; }
  double GetPointExtent() const override { return 0.4618937644341801; }
  PointD ToMapPoint(const MarshalUnivCoord& c) const override {
    if (c.kind != CoordKind::Local) return {kNaN, kNaN};
    return {c.y, -c.x};
  }
  MarshalUnivCoord FromMapPoint(const PointD& p) const override { return {CoordKind::Local, -p.y, p.x, 0.0}; }
  std::array<double, 2> ComparisonPair(const MarshalUnivCoord& c) const override { return {c.x, c.y}; }
  CoordTriple ToWgs(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
  CoordTriple ToLocal(const MarshalUnivCoord& c) const override { return {c.x, c.y, c.z}; }
  // Leaves the anchor as the caller set it; ComputeFitView passes (0, 0), which is the centre of
  // this square.
  void DefaultExtent(MapControlCore&, TMarshalRect<double>& rect, PointD&) const override {
    rect = {-1.0, -1.0, 1.0, 1.0};
  }
  double GetHeight(const MarshalUnivCoord& c) const override { return c.z; }
};

// Stands for the absence of a system. Its kind and parameters can be read, while each of the other
// questions throws, so a caller cannot mistake it for a usable system.
class NoneCoordSystem final : public OuterCoordSystemBase {
 public:
  NoneCoordSystem() : OuterCoordSystemBase(kZeroParameters) {}
  int GetKind() const override { return CoordKind::None; }
  bool ClampsCenter() const override { ThrowInvalidOperation(); }
  bool ClampsZoom() const override { ThrowInvalidOperation(); }
  bool ShowsBackground() const override { ThrowInvalidOperation(); }
  bool ShowsGpsLayer() const override { ThrowInvalidOperation(); }
  double GetPointExtent() const override { ThrowInvalidOperation(); }
  PointD ToMapPoint(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
  MarshalUnivCoord FromMapPoint(const PointD&) const override { ThrowInvalidOperation(); }
  std::array<double, 2> ComparisonPair(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
  CoordTriple ToWgs(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
  CoordTriple ToLocal(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
  void DefaultExtent(MapControlCore&, TMarshalRect<double>&, PointD&) const override { ThrowInvalidOperation(); }
  double GetHeight(const MarshalUnivCoord&) const override { ThrowInvalidOperation(); }
};

// Needed because ToWgs, ToLocal and ComparisonPair do not look at the kind themselves: without
// this check the WGS-84 system would pass local x and y on as latitude and longitude.
void CheckKind(const OuterCoordSystemBase& system, const MarshalUnivCoord& coord) {
  if (system.GetKind() != coord.kind) ThrowInvalidOperation();
}

}  // namespace

// Makes a new system that keeps the description's parameters. An unknown kind becomes the None
// system with zero parameters, so describing it again does not give back the original description.
OuterCoordSystemPtr CreateOuterCoordSystem(const CoordSystemDescription& d) {
  switch (d.kind) {
    case CoordKind::Wgs84: return std::make_shared<Wgs84CoordSystem>(d.parameters);
    case CoordKind::Local: return std::make_shared<UndefinedCoordSystem>(d.parameters);
    default: return std::make_shared<NoneCoordSystem>();
  }
}

// The systems of a coordinate's kind have no parameters and no state: one of each serves every
// caller, where a new one apiece was two allocations for every point a fill adds.
OuterCoordSystemPtr CreateOuterCoordSystem(const MarshalUnivCoord& coord) {
  static const Wgs84CoordSystem wgs84(kZeroParameters);
  static const UndefinedCoordSystem local(kZeroParameters);
  static const NoneCoordSystem none;
  // Shares nothing: the systems live as long as the library.
  switch (coord.kind) {
    // This constructor stores the address beside an empty owner. No copy will try to delete the
    // static object, and use_count() is 0 although the pointer is not null, so the count must not
    // be used to test it.
    case CoordKind::Wgs84: return OuterCoordSystemPtr(OuterCoordSystemPtr(), &wgs84);
    case CoordKind::Local: return OuterCoordSystemPtr(OuterCoordSystemPtr(), &local);
    default: return OuterCoordSystemPtr(OuterCoordSystemPtr(), &none);
  }
}

OuterCoordSystemPtr CreateNoneCoordSystem() { return std::make_shared<NoneCoordSystem>(); }

// Gives back what CreateOuterCoordSystem needs to make an equal system of the WGS-84 or local
// kind.
CoordSystemDescription DescribeOuterCoordSystem(const OuterCoordSystemBase& system) {
  return {system.GetKind(), system.Parameters()};
}

PointD GuardedToMapPoint(const OuterCoordSystemBase& s, const MarshalUnivCoord& c) {
  CheckKind(s, c);
  return s.ToMapPoint(c);
}
std::array<double, 2> GuardedComparisonPair(const OuterCoordSystemBase& s, const MarshalUnivCoord& c) {
  CheckKind(s, c);
  return s.ComparisonPair(c);
}
CoordTriple GuardedToWgs(const OuterCoordSystemBase& s, const MarshalUnivCoord& c) {
  CheckKind(s, c);
  return s.ToWgs(c);
}
CoordTriple GuardedToLocal(const OuterCoordSystemBase& s, const MarshalUnivCoord& c) {
  CheckKind(s, c);
  return s.ToLocal(c);
}

// A WGS-84 coordinate (48, 11, 300) comes back as that triple. A local one finds its own system,
// passes the kind check and then fails in ToWgs, which ends in the invalid triple. The catch takes
// in everything, as an exception leaving a noexcept function would end the program.
CoordTriple WgsTripleOrInvalid(const MarshalUnivCoord& coord) noexcept {
  try {
    return GuardedToWgs(*CreateOuterCoordSystem(coord), coord);
  } catch (...) {
    return InvalidTriple();
  }
}

// The mirror image: local coordinates pass and WGS-84 ones become invalid, since no conversion
// between the two is made here.
CoordTriple LocalTripleOrInvalid(const MarshalUnivCoord& coord) noexcept {
  try {
    return GuardedToLocal(*CreateOuterCoordSystem(coord), coord);
  } catch (...) {
    return InvalidTriple();
  }
}

MarshalUnivCoord MakeWgsCoord(const CoordTriple& t) { return {CoordKind::Wgs84, t.x, t.y, t.z}; }
MarshalUnivCoord MakeLocalCoord(const CoordTriple& t) { return {CoordKind::Local, t.x, t.y, t.z}; }

// Follows the viewer, so the same map point lands elsewhere on the screen after a pan or zoom.
PointF RelationalCoordSystem::MapToScreen(MapControlCore& core, const PointD& point) const {
  return core.GetMapViewerPart().MapToScreen(point);
}

nv::matrix4<double> RelationalCoordSystem::GetMatrix(MapControlCore& core) const {
  return core.GetMapViewerPart().GetMapToScreenMatrix();
}

const InnerCoordSystemBase* GetRelationalCoordSystem() { return Library::Singletons().relational; }
const InnerCoordSystemBase* GetAbsoluteCoordSystem() { return Library::Singletons().absolute; }
const InnerCoordSystemBase* GetNoneInnerCoordSystem() { return Library::Singletons().noneInner; }

// The transform runs in double and narrows at the end. Large map coordinates would lose their
// small differences if they became float before the matrix is applied.
PointF ProjectThroughInnerSystem(const InnerCoordSystemBase& system, const PointD& point, MapControlCore& core) {
  const nv::vec2<double> r = system.GetMatrix(core).TransformPoint(point.x, point.y);
  return {static_cast<float>(r.x), static_cast<float>(r.y)};
}

// The system is chosen by the coordinate's own kind, so the kind check passes for WGS-84 and local
// input. Other kinds end in the None system and throw, which callers such as the polyline and
// polygon factories pass on.
PointD ToInternalPosition(const MarshalUnivCoord& coord) {
  const OuterCoordSystemPtr system = CreateOuterCoordSystem(coord);
  return GuardedToMapPoint(*system, coord);
}

}  // namespace Cartavel
