#pragma once
// The view state: the map is only looked at. A tap on an empty place opens the draw menu, a tap
// on a point opens it for editing; the other three modes start from here.

#include <string>

#include "MapControl/Controller/DrawPolySetting.h"
#include "MapControl/Controller/MapControllerState.h"

namespace MapControl {

class CMCSViewMap : public MapControllerState {
 public:
  using MapControllerState::MapControllerState;

  // Kind 0 or 1: a new parcel action (typed polyline until closed) started, and the draw state.
  bool BeginDrawPoly(unsigned kind) override;
  // The current map's name, or the last one kept when the map cannot be read now (read here or
  // stored by a screen that opened or created a map).
  eC_String GetCaption() override;
  CGUICommandPtr GetMainCommand() override;
  CGUICommandPtr GetObjectTapCommand() override;
  // A single point, stored through a point action with the add-point screen's values.
  GUID AddPoint(const CoordPoint& coordinate) override;
  void BeginPickCoord() override { RaiseEvent(TEvent(kPickCoordEvent)); }
  void BeginCoGo() override { RaiseEvent(TEvent(kCoGoEvent)); }
  bool IsViewMode() override { return true; }

  // How the drawing's setting asks for the shape name (the controller's draw state).
  void SetParcelNameSource(DrawPolySetting::ParcelNameSource source);

 private:
  DrawPolySetting::ParcelNameSource parcelName_;
  // Where the name is kept when the program gives no place for it.
  std::wstring mapName_;
};

}  // namespace MapControl
