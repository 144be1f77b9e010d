#pragma once
// The texts the map shows about its view: the centre coordinate, the size of the visible area and
// the name of the coordinate system, one builder per kind of map coordinate (WGS-84 or local).
// The builders read the view of one renderer core and never throw for a position that cannot be
// converted: the conversions answer NaN, which the coordinate formatting shows as such.

#include "Cartavel/IMapViewer.h"
#include "Cartavel/ValueTypes.h"

#include <functional>
#include <string>

class CoordinateSystem;

namespace MapControl {

// How a view coordinate becomes WGS-84 degrees or local metres; in the program these are the
// renderer library's coordinate exports.
using CoordConverter = std::function<Cartavel::CoordTriple(const Cartavel::MarshalUnivCoord&)>;
// The coordinate system the user works in, read when a text is made.
using CurrentCoordSystem = std::function<CoordinateSystem()>;

// Map units per metre of the screen at a scale of one to one, for both builders.
constexpr double kOneToOneFactor = 0.0936;

struct VisibleSize {
  float horizontal;
  float vertical;
};

class BaseCoordStringBuilder {
 public:
  explicit BaseCoordStringBuilder(Cartavel::IMapViewer& viewer) : viewer_(viewer) {}
  virtual ~BaseCoordStringBuilder() = default;
  BaseCoordStringBuilder(const BaseCoordStringBuilder&) = delete;
  BaseCoordStringBuilder& operator=(const BaseCoordStringBuilder&) = delete;

  virtual std::wstring GetCenterText() = 0;
  // Horizontal and vertical size of the visible area in metres.
  virtual void GetVisibleSize(VisibleSize& out) = 0;
  virtual std::wstring GetCoordSystemName() = 0;
  virtual double GetOneToOneScale() = 0;

 protected:
  Cartavel::IMapViewer& Viewer() { return viewer_; }

 private:
  Cartavel::IMapViewer& viewer_;
};

class Wgs84CoordStringBuilder : public BaseCoordStringBuilder {
 public:
  Wgs84CoordStringBuilder(Cartavel::IMapViewer& viewer, CoordConverter toWgs84, CurrentCoordSystem current);

  // The centre as latitude and longitude, shown in the current system.
  std::wstring GetCenterText() override;
  // The ground lengths of the horizontal and vertical scale base lines.
  void GetVisibleSize(VisibleSize& out) override;
  std::wstring GetCoordSystemName() override;
  double GetOneToOneScale() override;

 private:
  CoordConverter toWgs84_;
  CurrentCoordSystem current_;
};

class LocalCoordStringBuilder : public BaseCoordStringBuilder {
 public:
  LocalCoordStringBuilder(Cartavel::IMapViewer& viewer, CoordConverter toLocal);

  // The centre's first two local coordinate texts.
  std::wstring GetCenterText() override;
  // Width and height of the view in map units.
  void GetVisibleSize(VisibleSize& out) override;
  std::wstring GetCoordSystemName() override { return L"Local"; }
  double GetOneToOneScale() override { return kOneToOneFactor; }

 private:
  CoordConverter toLocal_;
};

// The overlay texts made from the current builder.
std::wstring MakeCoordText(BaseCoordStringBuilder& builder);
// "<h> x <v>": the unit is written once when both sizes share it, else after each number.
std::wstring MakeScaleText(BaseCoordStringBuilder& builder);
// The controller's caption with the builder's system name, as the name line makes it.
std::wstring MakeNameText(const std::wstring& caption, BaseCoordStringBuilder& builder);

}  // namespace MapControl
