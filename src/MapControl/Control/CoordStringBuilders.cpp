/*
 * Turns the current view of a map viewer into overlay texts. The free functions at the end ask a
 * builder for its parts and join them. The WGS-84 builder converts the centre to degrees and lets
 * the current coordinate system format it, while the local builder formats its converted
 * coordinates directly. No text is cached: each one is made from what the viewer answers at that
 * moment.
 */
#include "MapControl/Control/CoordStringBuilders.h"

#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Core/Text/Translation.h"
#include "Core/Units/MeasurementTexts.h"
#include "MapControl/MapData/MeasurementTexts.h"
#include "MapControl/MapData/OverlayTexts.h"
#include "Utils/Formats/FormattedStringBuilder.h"

#include <cmath>
#include <utility>

namespace MapControl {
namespace {

// Pi / 180, so 90 degrees become about 1.5708 radians.
constexpr double kRadiansPerDegree = 0.017453292519943295;
// The WGS-84 centre line is cut to this many characters.
constexpr unsigned kCenterTextLength = 44;

Cartavel::MarshalUnivCoord CenterOf(Cartavel::IMapViewer& viewer) {
  Cartavel::MarshalUnivCoord center{};
  return viewer.GetCenter(center);
}

}  // namespace

Wgs84CoordStringBuilder::Wgs84CoordStringBuilder(Cartavel::IMapViewer& viewer, CoordConverter toWgs84,
                                                 CurrentCoordSystem current)
    : BaseCoordStringBuilder(viewer), toWgs84_(std::move(toWgs84)), current_(std::move(current)) {}

std::wstring Wgs84CoordStringBuilder::GetCenterText() {
  const Cartavel::CoordTriple degrees = toWgs84_(CenterOf(Viewer()));
  // Fetched for each text, so a system the user has just changed shows in the next one.
  const CoordinateSystem system = current_();
  // Geodetic and grid systems get the long form; an earth-centred one is shown short.
  const bool longForm = system.GetType() != CS::kEcefSystemType;
  std::wstring text;
  // The converter answers degrees, but radians are passed on here. A NaN from a failed conversion
  // stays NaN through the multiplication.
  system.FormatWgsCoord(text, degrees.x * kRadiansPerDegree, degrees.y * kRadiansPerDegree, 0.0, true, false,
                        false, longForm, kCenterTextLength);
  return text;
}

void Wgs84CoordStringBuilder::GetVisibleSize(VisibleSize& out) {
  float lengths[3] = {};
  // Three floats are handed over, but only the first two, horizontal and then vertical, are used.
  Viewer().GetSegmentLengths(lengths);
  out = {lengths[0], lengths[1]};
}

std::wstring Wgs84CoordStringBuilder::GetCoordSystemName() { return current_().GetName(); }

double Wgs84CoordStringBuilder::GetOneToOneScale() {
  double extent[3] = {};
  Viewer().GetVisibleSize(extent);
  float lengths[3] = {};
  Viewer().GetSegmentLengths(lengths);
  // A view 2000 units wide whose horizontal base line measures 1000 m gives 2000 * 0.0936 / 1000 =
  // 0.1872.
  return extent[0] * kOneToOneFactor / static_cast<double>(lengths[0]);
}

LocalCoordStringBuilder::LocalCoordStringBuilder(Cartavel::IMapViewer& viewer, CoordConverter toLocal)
    : BaseCoordStringBuilder(viewer), toLocal_(std::move(toLocal)) {}

std::wstring LocalCoordStringBuilder::GetCenterText() {
  const Cartavel::CoordTriple local = toLocal_(CenterOf(Viewer()));
  std::wstring first, second, third;
  // The third text is filled in by the call but left out of the result.
  FormatCoordinateText(local.x, local.y, 0.0, first, second, third, CS::kLocalSystemType, true);
  return first + L" " + second;
}

void LocalCoordStringBuilder::GetVisibleSize(VisibleSize& out) {
  double extent[3] = {};
  Viewer().GetVisibleSize(extent);
  out = {static_cast<float>(extent[0]), static_cast<float>(extent[1])};
}

std::wstring MakeCoordText(BaseCoordStringBuilder& builder) { return builder.GetCenterText(); }

std::wstring MakeScaleText(BaseCoordStringBuilder& builder) {
  // Note for translators: Formatting mask. %1% - is placeholder for scale distance (at bottom of screen)
  const std::wstring mask = Core::Translate(L"%1% x %2%", L"No name group");
  VisibleSize size{};
  builder.GetVisibleSize(size);
  const double horizontal = size.horizontal, vertical = size.vertical;

  std::wstring hNumber, hUnit, vNumber, vUnit;
  FormatDistanceWithPrecision(horizontal, hNumber, hUnit, 2);
  FormatDistanceWithPrecision(vertical, vNumber, vUnit, 2);
  std::wstring first;
  // With equal units the first size is a bare number and the unit comes from the second; a NaN
  // width has no number to show and becomes "--".
  if (hUnit == vUnit)
    first = std::isnan(horizontal) ? L"--" : hNumber;
  else
    first = MakeDistanceText(horizontal);
  return (Util::FormattedStringBuilder(mask.c_str()) % first % MakeDistanceText(vertical)).Str();
}

std::wstring MakeNameText(const std::wstring& caption, BaseCoordStringBuilder& builder) {
  // The two wide strings select another overload, so this does not call itself.
  return MakeNameText(caption, builder.GetCoordSystemName());
}

}  // namespace MapControl
