#pragma once
// The map controller: one object for the whole program (created by the application registry at
// start-up), an automaton of four modes - view, draw a polygon or polyline, pick a coordinate,
// CoGo preview - that answers IMapController by handing each call to the current mode. Each mode
// is entered only from the view mode and leaves only to it. GUI thread only; no lock.

#include <boost/shared_ptr.hpp>

#include "MapControl/Controller/Automation.h"
#include "MapControl/Controller/CMCSCoGo.h"
#include "MapControl/Controller/CMCSDrawPoly.h"
#include "MapControl/Controller/CMCSPickCoord.h"
#include "MapControl/Controller/CMCSViewMap.h"
#include "MapControl/Controller/DrawPolyContext.h"
#include "MapControl/Controller/IMapController.h"
#include "MapControl/Controller/MapControllerServices.h"

namespace MapControl {

class CMapController : public AutomationBase<IMapController>, public IMapController {
 public:
  // The program's services.
  CMapController();
  explicit CMapController(MapControllerServices services);
  ~CMapController() override;
  CMapController(const CMapController&) = delete;
  CMapController& operator=(const CMapController&) = delete;

  bool BeginDrawPoly(unsigned kind) override { return Current()->BeginDrawPoly(kind); }
  void EndDrawPoly(int closeAs) override { Current()->EndDrawPoly(closeAs); }
  void CancelDrawPoly() override { Current()->CancelDrawPoly(); }
  eC_String GetCaption() override { return Current()->GetCaption(); }
  CGUICommandPtr GetMainCommand() override { return Current()->GetMainCommand(); }
  CGUICommandPtr GetObjectTapCommand() override { return Current()->GetObjectTapCommand(); }
  GUID AddPoint(const CoordPoint& coordinate) override { return Current()->AddPoint(coordinate); }
  int GetPointCount() override { return Current()->GetPointCount(); }
  void BeginPickCoord() override { Current()->BeginPickCoord(); }
  void BeginCoGo() override { Current()->BeginCoGo(); }
  void EndCoGo() override { Current()->EndCoGo(); }
  void OnEnter() override { Current()->OnEnter(); }
  bool IsViewMode() override { return Current()->IsViewMode(); }
  int GetModeImage() override { return Current()->GetModeImage(); }

  bool IsDrawPolyActive() const { return Current() == drawState_.get(); }
  // In the draw state with its first point (the add-relative-point command and the three
  // drawing actions are enabled only then).
  bool DrawPolyHasFirstPoint() const { return IsDrawPolyActive() && drawState_->GetFirstPoint() != nullptr; }
  // std::runtime_error("Invalid controller") outside the draw state.
  CMCSDrawPoly& GetDrawPolyState();
  // The CoGo state's selection (copied in by the CoGo screens right after BeginCoGo).
  CMCSCoGo& GetCoGoState() { return *coGoState_; }
  bool IsCoGoActive() const { return Current() == coGoState_.get(); }

  DrawPolyContext& GetDrawContext() { return drawContext_; }
  // The name to offer for the next point of the drawing: a name of the current map not yet used,
  // from the base name.
  std::wstring ProposePointName();

 private:
  MapControllerServices services_;
  boost::shared_ptr<CMCSViewMap> viewState_;
  boost::shared_ptr<CMCSDrawPoly> drawState_;
  boost::shared_ptr<CMCSPickCoord> pickState_;
  boost::shared_ptr<CMCSCoGo> coGoState_;
  DrawPolyContext drawContext_;
};

// The program's controller (null before start-up and after shutdown). Not owned.
CMapController* GetMapController();
void SetMapController(CMapController* controller);

}  // namespace MapControl
