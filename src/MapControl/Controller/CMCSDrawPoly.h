#pragma once
// The draw state: a polygon or polyline is built point by point through the parcel survey
// action of the drawing record. Every tap opens the polygon/polyline screen, from which points
// are added and the shape is closed or cancelled.

#include <memory>
#include <string>

#include "MapControl/Controller/MapControllerState.h"

namespace MapControl {

class CMCSDrawPoly : public MapControllerState {
 public:
  struct FirstPoint {
    CoordPoint coordinate;
    std::wstring name;
  };

  // Follows the polygon screen's name field (when the services name one).
  CMCSDrawPoly(IMapController* owner, IEventSink* sink, DrawPolyContext* context, const MapControllerServices* services);
  ~CMCSDrawPoly() override;

  bool BeginDrawPoly(unsigned /*kind*/) override { return true; }
  // 0 closes as a polygon, 1 as a polyline, anything else leaves the action; back to view.
  void EndDrawPoly(int closeAs) override;
  // Back to view; the action is neither finished nor retyped.
  void CancelDrawPoly() override { RaiseEvent(TEvent(kCancelEvent)); }
  eC_String GetCaption() override;
  // Opens the polygon/polyline screen.
  CGUICommandPtr GetMainCommand() override;
  // Nil, with the message "Can't add point to polyline", when the action refused the coordinate
  // or stored nothing.
  GUID AddPoint(const CoordPoint& coordinate) override;
  int GetPointCount() override;
  void OnEnter() override {
    firstPoint_.reset();
    lastPoint_.reset();
  }

  // The polygon screen's name changed: the new name, and the stored shape renamed.
  void OnPolyNameChanged();

  const std::wstring& GetShapeName() const { return shapeName_; }
  // Null until a point was added since the state was entered.
  const FirstPoint* GetFirstPoint() const { return firstPoint_.get(); }
  // The vertex stored last, with the name it was stored under; null until one was stored since
  // the state was entered (the relative point starts from it).
  const FirstPoint* GetLastPoint() const { return lastPoint_.get(); }

 private:
  std::unique_ptr<FirstPoint> firstPoint_;
  std::unique_ptr<FirstPoint> lastPoint_;
  std::wstring shapeName_ = L"Shape";
};

}  // namespace MapControl
