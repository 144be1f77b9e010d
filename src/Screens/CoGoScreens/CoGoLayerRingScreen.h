#pragma once
// The base of the tasks over all points of the target layer closed into one ring, in the order
// of "Stng/Cogo/Common/AreaOrder" (Area/Perimeter, Polyline Length): the points with their ring
// measures, the status label that counts them, the two order choices and the ring handed to the
// map, closed by the first point again under an empty name.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Screens/CoGoScreens/BaseCoGoScreen.h"
#include "Screens/CoGoScreens/CoGoTasks.h"
#include "Surface/Map/ECEFTransformer.h"

class CoGoLayerRingScreen : public BaseCoGoScreen {
 public:
  void OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point) override;
  void OnLayerShapeLoaded(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record,
                          const CoordPoint& point) override;
  // Loads the layer's points and measures their ring in the plane: the points given in the
  // layer's system; the others are left out and counted (`GetLeftOut`).
  void Compute();
  int GetLeftOut() const { return leftOut_; }
  const CoGoScreens::RingMeasure& GetMeasure() const { return measure_; }

 protected:
  // With `keepEarthCentred` the read also keeps every point's first record in earth-centred
  // coordinates (`earthCentred_`), so that a hull of the layer needs no second read.
  CoGoLayerRingScreen(const ScreenCreateArgs& args, const wchar_t* title, ImageResource_t chart,
                      bool keepEarthCentred = false);
  // "Connect all %1% points of this layer" from `minimum` points on; below, the bottom line is
  // Back/Apply alone and the label says why (`tooFew` for some points, the empty layer for none).
  void AddCountLabel(int minimum, const wchar_t* tooFew);
  void AddOrderChoice();
  void AddRingToSelection(MapControl::MapSelection& selection) const;
  // The value as a distance or area text with its unit; "--" when it is not a number.
  static std::wstring MeasureText(void (*format)(double, std::wstring&, std::wstring&), double value);

  // The status line says how many points were left out, when any were.
  void ReportLeftOut();

  // The ring's sides into the CoGo polygon model, each once in reading order, the closing side
  // last ("A - B" (0, 1), ..., "C - A" (2, 0)); with `bothWays` each also in reverse after it.
  void FillPolygonModel(bool bothWays) const;

  // The points the ring uses, in reading order.
  std::vector<MapControl::NamedPoint> points_;
  // The same points in the plane; `inPlane_` false when a point of the layer was left out.
  CoGo::PointList plane_;
  bool inPlane_ = true;
  CoGoScreens::RingMeasure measure_;
  // X, Y, Z of each used point's first record, as the surface engine takes a layer's points;
  // records that do not convert are left out.
  std::vector<double> earthCentred_;

 private:
  int leftOut_ = 0;
  // Per point loaded, its first record earth-centred (none when it does not convert).
  std::vector<std::optional<std::array<double, 3>>> earthCentredOfPoint_;
  bool keepEarthCentred_;
  ECEFTransformer earthCentredOf_;
};
