/*
 * Supplies the hinge rule to the shared polygon cut screen and ties the polygon model to the
 * screen's life. The base class is given the captions and settings, and Cut does the geometry.
 */
#include "Screens/CoGoScreens/CoGoHingeScreen.h"

#include "Coordinates/PolygonCuts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"

namespace {

const bool registered = RegisterScreen(CoGoHingeScreen::kScreenId, L"Hinge", &CreateScreen<CoGoHingeScreen>, 8, 0);

}  // namespace

CoGoHingeScreen::CoGoHingeScreen(const ScreenCreateArgs& args)
    : CoGoPolygonCutScreen(args, {L"Hinge", IMG_CONTROLS_COGO_BIG_HINGE, "Stng/Cogo/Hinge/S", L"CoGo Hinge", true, true}),
      model_(SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()) {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SetCurrentModel(model_);
  // Called here and not by the base constructor, during which a virtual call could not yet reach
  // this class's Cut.
  Finish();
}

void CoGoHingeScreen::OnActivate() {
  // The model is activated before the base screen and deactivated after it, so it is active during
  // both base calls.
  model_->Activate();
  CoGoPolygonCutScreen::OnActivate();
}

void CoGoHingeScreen::OnDeactivate() {
  CoGoPolygonCutScreen::OnDeactivate();
  model_->Deactivate();
}

bool CoGoHingeScreen::Cut(const CoGo::PointList& polygon, int a, int b, double area, CoGo::PointList& part) const {
  return CoGo::HingeCut(polygon, a, b, area, part) != 0;
}
