/*
 * Supplies the parallel cut to the shared polygon cut screen, which does the reading, previewing
 * and storing.
 */
#include "Screens/CoGoScreens/CoGoParallelScreen.h"

#include "Coordinates/PolygonCuts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered = RegisterScreen(CoGoParallelScreen::kScreenId, L"Parallel", &CreateScreen<CoGoParallelScreen>, 8, 0);

}  // namespace

CoGoParallelScreen::CoGoParallelScreen(const ScreenCreateArgs& args)
    : CoGoPolygonCutScreen(args, {L"Parallel", IMG_CONTROLS_COGO_BIG_PARALLEL, "Stng/Cogo/Parallel/S",
                                  L"CoGo Parallel", false, false}) {
  // Finish must run here, not in the base constructor: it reaches the pure virtual Cut, which
  // needs this class's override in place.
  Finish();
}

bool CoGoParallelScreen::Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const {
  return CoGo::ParallelCut(polygon, a, b, area, part) != 0;
}
