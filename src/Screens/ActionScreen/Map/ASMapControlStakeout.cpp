/*
 * Places the target marker relative to the receiver. OnActivate fetches the target once, Update
 * refreshes the receiver's position, and Draw has PlaceTarget work out the pixels again for each
 * frame, so a new scale or heading shows without a hook of its own. The position and pinned flag
 * that PlaceTarget leaves behind feed both the marker image and the spoken guidance.
 */
#include "Screens/ActionScreen/Map/ASMapControlStakeout.h"

#include <cmath>

#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Screens/ActionScreen/Map/StakeMarkerDrawing.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace ActionScreen {

ASMapControl_Stakeout::ASMapControl_Stakeout(NavigationAnnouncer::Clock clock) : announcer_(std::move(clock)) {}

void ASMapControl_Stakeout::OnActivate() {
  auto* stake = dynamic_cast<SURVEY::CStakePoint*>(SURVEY::GetSurveyAction());
  if (stake == nullptr) return;
  targetCoordinate_ = stake->GetTarget();
  ConvertToPlane(targetCoordinate_, target_);
}

void ASMapControl_Stakeout::Update() {
  SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
  if (action == nullptr) return;
  action->GetCoordinate(currentCoordinate_, 1);
  ConvertToPlane(currentCoordinate_, current_);
}

bool ASMapControl_Stakeout::PlaceTarget() {
  // Projected against itself, the receiver lands at the area's centre, which then serves as the
  // pivot of the turn and the origin of the pinning ray. Pinning has to follow the turn: a point
  // pinned to the rectangle's edge first could be turned out of view again.
  Project(current_, current_);
  Project(target_, current_);
  const MapPixel pivot{current_.mapX, current_.mapY};
  drawnTarget_ = RotateAboutPivot({target_.mapX, target_.mapY}, pivot, HeadingOrNorth(ReadDeviceHeading()));
  const ImageSize image = KitImageSize(IMG_CONTROLS_ACTIONSCREEN_ACCURACY);
  pinned_ = PinToView(pivot, drawnTarget_, image.width, image.height, Geometry());
  auto* stake = dynamic_cast<SURVEY::CStakePoint*>(SURVEY::GetSurveyAction());
  // Without a position the marker would stand for an offset from nowhere, and guide by it.
  drawn_ = stake != nullptr && stake->HasTarget() && stake->HasPosition();
  return drawn_;
}

void ASMapControl_Stakeout::Draw() {
  if (!PlaceTarget()) return;
  OglStateStack::Scope scope(&MapGlStack());
  DrawMarkerImage(IMG_CONTROLS_ACTIONSCREEN_ACCURACY, drawnTarget_, pinned_, Geometry());
  announcer_.Announce(pinned_, drawnTarget_.x, drawnTarget_.y);
}

}  // namespace ActionScreen
