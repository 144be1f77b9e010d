/*
 * Owns one overlay at a time and passes the host's calls on to it. SelectOverlay has to run first,
 * since until then updates and draws do nothing and SetScale reports false. Replacing the overlay
 * releases this object's share of the old one, along with its hold on any collected points.
 */
#include "Screens/ActionScreen/Map/KP4AS_Map.h"

#include <boost/make_shared.hpp>

#include "Screens/ActionScreen/Map/ASMapControlStakeline.h"
#include "Screens/ActionScreen/Map/ASMapControlStakeout.h"
#include "Screens/ActionScreen/Map/ASMapControlTrace.h"

namespace ActionScreen {

boost::shared_ptr<IASMapControl> MakeOverlayForSurveyType(int type) {
  switch (type) {
    case 4: return boost::make_shared<ASMapControl_Trajectory>();
    case 7:
    case 9: return boost::make_shared<ASMapControl_Stakeout>();
    case 8: return boost::make_shared<ASMapControl_Stakeline>();
    case 11: return boost::make_shared<ASMapControl_Trace_MonStruct>();
    default: return boost::make_shared<ASMapControl_Trace>();
  }
}

KP4AS_Map::KP4AS_Map(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  SetClickThrough(true);
}

void KP4AS_Map::SelectOverlay(int type) {
  if (overlay_ && overlay_->GetSurveyType() == type) {
    overlay_->Reset();
    overlay_->Activate();
    return;
  }
  // A new overlay needs no Reset, but it does need its type and area before Activate. The previous
  // scale is not carried over: an overlay built on BaseASMapControl starts at 10.0 until SetScale
  // is called.
  overlay_ = MakeOverlayForSurveyType(type);
  overlay_->SetSurveyType(type);
  overlay_->SetMapArea(this);
  overlay_->Activate();
}

// Type 0 still gets a trace overlay from the factory's default case, which is why the type is
// tested as well as the pointer.
bool KP4AS_Map::HasOverlay() const { return overlay_ && overlay_->GetSurveyType() != 0; }

void KP4AS_Map::Activate() {
  if (overlay_) overlay_->Activate();
}

void KP4AS_Map::ResetOverlay() {
  if (!overlay_) return;
  overlay_->Reset();
  overlay_->Activate();
}

void KP4AS_Map::UpdateOverlay() {
  if (overlay_) overlay_->Update();
}

bool KP4AS_Map::SetScale(double scale) {
  if (!overlay_) return false;
  overlay_->SetScale(scale);
  return true;
}

bool KP4AS_Map::DoDraw() {
  if (!overlay_) return true;
  overlay_->Draw();
  return true;
}

MapAreaGeometry KP4AS_Map::Geometry() const {
  return {static_cast<float>(GetRelXPos()), static_cast<float>(GetRelYPos()), static_cast<float>(GetWidth()),
          static_cast<float>(GetHeight()), static_cast<float>(GetAbsXPos()), static_cast<float>(GetAbsYPos())};
}

}  // namespace ActionScreen
