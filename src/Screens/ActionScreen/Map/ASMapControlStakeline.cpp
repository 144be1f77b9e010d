#include "Screens/ActionScreen/Map/ASMapControlStakeline.h"

#include <cmath>

#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Screens/ActionScreen/Map/StakeMarkerDrawing.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace ActionScreen {

namespace {
enum { kStart = 0, kEnd = 1, kStake = 2, kCurrent = 3 };

SURVEY::CSurveyStakeLine* CurrentStakeLine() {
  return dynamic_cast<SURVEY::CSurveyStakeLine*>(SURVEY::GetSurveyAction());
}

void ConvertIfValid(const CoordPoint& record, SURVEY::SurveyedTrace& out) {
  if (record.IsValid()) ConvertToPlane(record, out);
}
}  // namespace

GuideLine OffsetPolyline(const GuideLine& line, float offset) {
  float dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const float length = std::hypot(dx, dy);
  if (length > 0) {
    dx /= length;
    dy /= length;
  } else {
    dx = dy = 0;
  }
  const float sx = -dy, sy = dx;
  return {line.x2 + offset * sx, line.y2 + offset * sy, line.x1 + offset * sx, line.y1 + offset * sy};
}

ASMapControl_Stakeline::ASMapControl_Stakeline(NavigationAnnouncer::Clock clock)
    : markers_{{[](const SURVEY::CSurveyStakeLine& line) { return line.IsStartSet(); }, clock},
               {[](const SURVEY::CSurveyStakeLine& line) { return line.IsEndSet(); }, clock},
               {[](const SURVEY::CSurveyStakeLine& line) { return line.IsProjectionValid(); }, clock},
               {[](const SURVEY::CSurveyStakeLine& line) { return line.IsProjectionValid(); }, clock}} {}

void ASMapControl_Stakeline::OnActivate() { ReadLinePoints(); }

void ASMapControl_Stakeline::ReadLinePoints() {
  SURVEY::CSurveyStakeLine* line = CurrentStakeLine();
  if (line == nullptr) return;
  if (line->IsStartSet()) ConvertIfValid(line->GetStartPoint(), lineStart_);
  if (line->IsEndSet()) ConvertIfValid(line->GetEndPoint(), lineEnd_);
  markers_[kStake].position = stakePoint_;
  markers_[kStart].position = lineStart_;
  markers_[kEnd].position = lineEnd_;
}

void ASMapControl_Stakeline::Update() {
  SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
  if (action == nullptr) return;
  action->GetCoordinate(currentCoordinate_, 1);
  ConvertToPlane(currentCoordinate_, current_);
}

void ASMapControl_Stakeline::PlaceMarker(StakeMarker& marker, MapPixel pivot, double heading) {
  Project(marker.position, current_);
  marker.placed = RotateAboutPivot({marker.position.mapX, marker.position.mapY}, pivot, heading);
  const ImageSize image = KitImageSize(IMG_CONTROLS_ACTIONSCREEN_ACCURACY);
  marker.pinned = PinToView(pivot, marker.placed, image.width, image.height, Geometry());
}

void ASMapControl_Stakeline::DrawGuideLine(MapPixel from, MapPixel to, bool highlighted) {
  const MapAreaGeometry area = Geometry();
  // 5 px lower, as the markers are drawn (DrawMarkerImage): the line runs through their centres.
  const GuideLine centre{static_cast<float>(from.x) + area.absX, static_cast<float>(from.y) + area.absY + 5,
                         static_cast<float>(to.x) + area.absX, static_cast<float>(to.y) + area.absY + 5};
  const UntexturedDrawing plain;
  Ogl::SetColor(highlighted ? 0xFF8080FFu : 0xFFFFFFFFu);
  Ogl::SetLineWidth(2.0f);
  const float centreLine[] = {centre.x1, centre.y1, centre.x2, centre.y2};
  Ogl::DrawVertices2D(GL_LINE_STRIP, centreLine, 2);
  Ogl::SetColor(0xFF000000u);
  for (const float offset : {2.0f, -2.0f}) {
    const GuideLine side = OffsetPolyline(centre, offset);
    const float sideLine[] = {side.x1, side.y1, side.x2, side.y2};
    Ogl::DrawVertices2D(GL_LINE_STRIP, sideLine, 2);
  }
}

void ASMapControl_Stakeline::Draw() {
  ReadLinePoints();
  Project(current_, current_);
  const MapPixel pivot{current_.mapX, current_.mapY};
  SURVEY::CSurveyStakeLine* line = CurrentStakeLine();
  if (line == nullptr) return;
  OglStateStack::Scope scope(&MapGlStack());
  const double heading = HeadingOrNorth(ReadDeviceHeading());
  for (const int index : {kStart, kEnd}) {
    StakeMarker& marker = markers_[index];
    PlaceMarker(marker, pivot, heading);
    if (!marker.visible(*line)) continue;
    DrawMarkerImage(IMG_CONTROLS_ACTIONSCREEN_ACCURACY, marker.placed, marker.pinned, Geometry());
    marker.announcer.Announce(marker.pinned, marker.placed.x, marker.placed.y);
  }
  if (!line->IsStartSet() || !line->IsEndSet()) return;
  const auto unpinned = [&](const StakeMarker& marker) {
    return RotateAboutPivot({marker.position.mapX, marker.position.mapY}, pivot, heading);
  };
  DrawGuideLine(unpinned(markers_[kStart]), unpinned(markers_[kEnd]), markers_[kStart].pinned || markers_[kEnd].pinned);
  CoordPoint projection;
  line->ComputeProjection(projection);
  ConvertIfValid(projection, stakePoint_);
  markers_[kStake].position = stakePoint_;
  PlaceMarker(markers_[kStake], pivot, heading);
  markers_[kCurrent].position = current_;
  DrawGuideLine(unpinned(markers_[kStake]), unpinned(markers_[kCurrent]), markers_[kStake].pinned);
}

}  // namespace ActionScreen
