#pragma once
// The map panel's drawing area: holds the overlay of the current survey type, forwards the
// host's requests to it (each tolerating no overlay) and draws it with the kit's redraw.

#include <boost/shared_ptr.hpp>

#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/ActionScreen/Map/IASMapControl.h"
#include "Screens/ActionScreen/Map/MapGeometry.h"

namespace ActionScreen {

// The overlay class of a survey type: 4 trajectory, 7 and 9 stake-out, 8 stake line, 11
// monitoring, any other the trace.
boost::shared_ptr<IASMapControl> MakeOverlayForSurveyType(int type);

class KP4AS_Map : public CGUICompositeObject {
 public:
  KP4AS_Map(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);

  // The same type again resets and re-activates the overlay kept; another type makes a new one.
  void SelectOverlay(int type);
  // True with an overlay made for a survey type other than 0.
  bool HasOverlay() const;
  void Activate();
  void ResetOverlay();
  void UpdateOverlay();
  // False without an overlay (the host keeps its scale request until one exists).
  bool SetScale(double scale);
  bool DoDraw() override;

  MapAreaGeometry Geometry() const;
  IASMapControl* GetOverlay() const { return overlay_.get(); }

 private:
  boost::shared_ptr<IASMapControl> overlay_;
};

}  // namespace ActionScreen
