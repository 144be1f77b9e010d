#include "Screens/CoGoScreens/CoGoHingeScreen.h"

#include "Coordinates/PolygonCuts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered = RegisterScreen(CoGoHingeScreen::kScreenId, L"Hinge", &CreateScreen<CoGoHingeScreen>, 8, 0);

}  // namespace

CoGoHingeScreen::CoGoHingeScreen(const ScreenCreateArgs& args)
    : CoGoPolygonCutScreen(args, {L"Hinge", IMG_CONTROLS_COGO_BIG_HINGE, "Stng/Cogo/Hinge/S", L"CoGo Hinge", true, true}) {
  Finish();
}

bool CoGoHingeScreen::Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const {
  return CoGo::HingeCut(polygon, a, b, area, part) != 0;
}
