// Screen 395 "Get Point": one point "P" picked with the CoGo point selector (a stored point, a
// point on the map or typed coordinates) becomes a point object of the model on Apply.
#include <cmath>
#include <vector>

#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/SurfaceScreens/KitCommands/PointCommands.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using namespace SurfaceScreens;

const CoGoPointSettings kPoint = CoGoPointSettings::Of("Stng/Cogo/SurfaceGetPoint/Point");

class CKP4SurfaceGetPointsFromListScreen : public BaseCoGoScreen, public SurfaceCommands::ISurfacePointList {
 public:
  explicit CKP4SurfaceGetPointsFromListScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
    context_ = eC_String(L"Get Point");
    bottomLine = BottomLineButtons::MakeCancelApply();
    bottomLine.right.SetCommand(CGUICommandPtr(new SurfaceCommands::GetPointsFromListCommand(*this)));
    AddPointRow(L"P", kPoint);
    builder->GetGrid().Arrange();
  }

  // Nothing to preview or store: the point goes into the 3D model, not into a layer.
  bool Calculate(MapControl::MapSelection&, bool& showOnMap, bool) override {
    showOnMap = false;
    return false;
  }

  // Exactly one point, in WGS-84, whatever the selector shows; false when it has no position.
  bool CollectPoints(std::vector<SurfaceListPoint>& points) override {
    CoordPoint point;
    LoadPointFromSettings(point, kPoint);
    if (!GetConverter().AssignWgs84(point)) return false;
    SurfaceListPoint p;
    p.latitude = point.GetLatitude();
    p.longitude = point.GetLongitude();
    p.height = point.GetHeight();
    if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude) || !std::isfinite(p.height)) return false;
    points.assign(1, p);
    return true;
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(kPointScreenId, L"Get Point", &CreateScreen<CKP4SurfaceGetPointsFromListScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace
