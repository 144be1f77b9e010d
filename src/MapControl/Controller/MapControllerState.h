#pragma once
// The common part of the map controller's states: the owner and sink, the shared drawing record
// and the program services, and the answers of a mode that has nothing to do with a call (no
// drawing, nothing stored, no image). Each state overrides what its mode does.

#include "Enumerations/StyleEnumerations.h"
#include "MapControl/Controller/Automation.h"
#include "MapControl/Controller/DrawPolyContext.h"
#include "MapControl/Controller/IMapController.h"
#include "MapControl/Controller/MapControllerServices.h"

namespace MapControl {

// The event names of the map controller's automaton.
extern const wchar_t* const kDrawPolyEvent;
extern const wchar_t* const kFinishEvent;
extern const wchar_t* const kCancelEvent;
extern const wchar_t* const kPickCoordEvent;
extern const wchar_t* const kFinishPickCoordEvent;
extern const wchar_t* const kCoGoEvent;
extern const wchar_t* const kFinishCoGoEvent;

// Screens and images the states name.
constexpr int kPolygonScreenId = 192;
constexpr int kDrawMenuScreenId = 194;
constexpr int kEditPointScreenId = 195;
constexpr int kMapScreenId = 203;
constexpr ImageResource_t kMapDrawImageId = IMG_SMALLICONS_MAP_DRAW;
constexpr ImageResource_t kMapPreviewImageId = IMG_MAPS_PREVIEW;

// Survey action types the states make.
constexpr int kPointAction = 1;
constexpr int kParcelAction = 2;
constexpr int kPolylineAction = 3;

// The data kind a point placed on the map by hand is stored with: entered, not measured (the map
// places a point that was never measured by its entered coordinate).
constexpr int kMapPositionKind = SURVEY::kEnteredCoordinate;

class MapControllerState : public StateBase<IMapController>, public IMapController {
 public:
  MapControllerState(IMapController* owner, IEventSink* sink, DrawPolyContext* context,
                     const MapControllerServices* services)
      : StateBase<IMapController>(owner, sink), context_(context), services_(services) {}

  bool BeginDrawPoly(unsigned /*kind*/) override { return false; }
  void EndDrawPoly(int /*closeAs*/) override {}
  void CancelDrawPoly() override {}
  // The main command again, as a new object.
  CGUICommandPtr GetObjectTapCommand() override { return GetMainCommand(); }
  GUID AddPoint(const CoordPoint& /*coordinate*/) override { return GUID{}; }
  int GetPointCount() override { return 0; }
  void BeginPickCoord() override {}
  void BeginCoGo() override {}
  void EndCoGo() override {}
  void OnEnter() override {}
  bool IsViewMode() override { return false; }
  int GetModeImage() override { return 0; }

 protected:
  DrawPolyContext& Context() const { return *context_; }
  const MapControllerServices& Services() const { return *services_; }

 private:
  DrawPolyContext* context_;
  const MapControllerServices* services_;
};

}  // namespace MapControl
