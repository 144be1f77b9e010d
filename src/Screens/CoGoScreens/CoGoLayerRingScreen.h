#pragma once
// The base of the tasks over all points of the target layer closed into one ring, in the order
// of "Stng/Cogo/Common/AreaOrder" (Area/Perimeter, Polyline Length): the points with their ring
// measures, the status label that counts them, the two order choices and the ring handed to the
// map, closed by the first point again under an empty name.
// Every task reads the layer as it builds, and again at once when the order changes.

#include <memory>
#include <string>
#include <vector>

#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/CoGoScreens/CoGoTasks.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CoGoLayerRingScreen : public BaseCoGoScreen, public Settings::IObjectObserver {
 public:
  ~CoGoLayerRingScreen() override;

  // Reads the layer's points and measures their ring in the plane, on the calling thread: the
  // points given in the layer's system; the others are left out and counted (`GetLeftOut`).
  void Compute();
  int GetLeftOut() const { return leftOut_; }
  const CoGoScreens::RingMeasure& GetMeasure() const { return measure_; }
  // What one read of the ring takes from the screen's settings, and what it hands back.
  struct RingQuestion {
    int layerIndex = -1;
    bool alphabetical = true;
    GUID layerSystem{};
    std::wstring layerSystemText;
    bool withHull = false;
    GUID targetLayer{};
  };
  struct RingRead;

 protected:
  // With `withHull` each read also takes the volume of the convex hull of the target layer's
  // points in space (`hullVolume_`), from the surface engine.
  CoGoLayerRingScreen(const ScreenCreateArgs& args, const wchar_t* title, ImageResource_t chart,
                      bool withHull = false);
  // Called when the ring of a new order is in place.
  virtual void ShowRing() {}
  // A change of the order reads the ring again and shows it.
  void FollowOrder();
  void OnChanged(Settings::ISettingObject* object) override;

  // "Connect all %1% points of this layer" from `minimum` points on; below, the bottom line is
  // Back/Apply alone and the label says why (`tooFew` for some points, the empty layer for none).
  void AddCountLabel(int minimum, const wchar_t* tooFew);
  void UpdateCountLabel();
  // The two orders side by side in one row (each `sideBySideWidth` wide, or the row's column
  // width for 0), or (`stacked`) each in a row of its own.
  void AddOrderChoice(bool stacked = false, float sideBySideWidth = 0.0f);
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
  // The volume of the layer's hull (with `withHull`); NaN when it has none.
  double hullVolume_;

 private:
  RingQuestion Question();
  void Apply(RingRead& read);
  void ReadAgainInNewOrder();

  int leftOut_ = 0;
  bool withHull_;
  int countMinimum_ = 0;
  const wchar_t* tooFew_ = L"";
  CKP4LabelControl* countLabel_ = nullptr;
  bool observing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
