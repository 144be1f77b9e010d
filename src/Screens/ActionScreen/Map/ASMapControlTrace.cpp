/*
 * Collects survey positions as plane points with cached pixels and draws them through one vertex
 * batch. Update hands each new coordinate to the virtual AddPoint, which settles the reference
 * point before AppendPoint stores the result. Draw uses the cached pixels as they are, so a change
 * of reference or scale must be followed by reprojecting the points already kept.
 */
#include "Screens/ActionScreen/Map/ASMapControlTrace.h"

#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Survey/SurveyManager.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace ActionScreen {

void BaseASMapControlWithTrace::OnActivate() {
  pointLimit_ = kTracePointLimit;
  ReadViewSwitches();
}

// Taken at activation only: a switch changed during a survey shows from the next activation.
void BaseASMapControlWithTrace::ReadViewSwitches() {
  showEachPosition_ = Settings::GetValueBoolById("Stng/ActionScreen/View/each_position");
  showAveragedPosition_ = Settings::GetValueBoolById("Stng/ActionScreen/View/averaged_position");
}

void BaseASMapControlWithTrace::OnReset() {
  points_.clear();
  averaged_.hidden = true;
}

void BaseASMapControlWithTrace::Update() {
  newCoordinates_.clear();
  if (SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction()) action->TakeNewCoordinates(newCoordinates_);
  DecimateBatch(newCoordinates_, pointLimit_);
  for (const CoordPoint& coordinate : newCoordinates_) AddCoordinate(coordinate);
  // Has to follow the loop: the first coordinate may set the reference that the averaged position
  // is projected against, and the marker stays hidden while no point is kept.
  UpdateAveragedPosition();
}

void BaseASMapControlWithTrace::AddCoordinate(const CoordPoint& coordinate) {
  SURVEY::SurveyedTrace point;
  point.latitude = coordinate.GetLatitude();
  point.longitude = coordinate.GetLongitude();
  point.height = coordinate.GetHeight();
  ConvertToPlane(coordinate, point);
  point.accuracy1 = coordinate.Accuracy[0];
  point.accuracy2 = coordinate.Accuracy[1];
  point.kind = coordinate.SolutionType;
  AddPoint(point);
}

void BaseASMapControlWithTrace::AppendPoint(const SURVEY::SurveyedTrace& point) {
  // The limit is tested before the push, so thinning sees only the points already kept and the
  // newest is appended after it.
  if (static_cast<int>(points_.size()) >= pointLimit_) ThinKept(points_);
  points_.push_back(point);
}

void BaseASMapControlWithTrace::ReprojectAll() {
  for (SURVEY::SurveyedTrace& point : points_) Project(point, reference_);
}

// Plane coordinates and the reference survive a scale change; only the pixels derived from them
// are computed again.
void BaseASMapControlWithTrace::OnScaleChanged(double) {
  ReprojectAll();
  UpdateAveragedPosition();
}

void BaseASMapControlWithTrace::UpdateAveragedPosition() {
  SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
  if (points_.empty() || action == nullptr) {
    averaged_.hidden = true;
    return;
  }
  CoordPoint position;
  action->GetCoordinate(position, 2);
  SURVEY::SurveyedTrace averaged;
  averaged.north = position.GetNorth();
  averaged.east = position.GetEast();
  Project(averaged, reference_);
  const MapAreaGeometry area = Geometry();
  // The comparisons are strict, so a position exactly on the border counts as outside. With left 0
  // and width 380, mapX 0 or 380 hides the marker and 1 to 379 can show it. An all-zero geometry
  // hides it too.
  const bool inside = area.left < averaged.mapX && averaged.mapX < area.left + area.width && area.top < averaged.mapY &&
                      averaged.mapY < area.top + area.height;
  averaged_.hidden = !inside;
  if (inside) {
    averaged_.x = averaged.mapX;
    averaged_.y = averaged.mapY;
  }
}

void BaseASMapControlWithTrace::BuildBatch() {
  batch_.Clear();
  const MapAreaGeometry area = Geometry();
  // Writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty list. The last point is
  // left out here and added below with its own kind, so it enters the batch once.
  for (std::size_t i = 0; i + 1 < points_.size(); ++i)
    batch_.AddPointMarker(points_[i].mapX, points_[i].mapY, points_[i].kind, area);
  if (!points_.empty()) batch_.AddPointMarker(points_.back().mapX, points_.back().mapY, kNewestPointKind, area);
}

void BaseASMapControlWithTrace::Draw() {
  // This switch governs the whole overlay: with it off, the averaged square is not drawn either.
  if (!showEachPosition_) return;
  BuildBatch();
  {
    OglStateStack::Scope scope(&MapGlStack());
    const UntexturedDrawing plain;
    // The outlined squares are 1 px lines whatever width the drawing before left (the stake-out
    // plot's 20 px lines made blots of them); the scope gives that width back.
    Ogl::SetLineWidth(1.0f);
    batch_.Flush();
  }
  if (showAveragedPosition_) DrawAveragedPosition();
}

void BaseASMapControlWithTrace::DrawAveragedPosition() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // A marker starts out not hidden and with x at 0, so the test for 0 keeps it from being drawn
  // before a first position has been computed.
  if (averaged_.hidden || GetMapArea() == nullptr || averaged_.x == 0.0 || gfx == nullptr) return;
  const MapAreaGeometry area = Geometry();
  gfx->SetForegroundColor(255, 0, 0, 255);
  gfx->Rect(static_cast<eC_Value>(area.absX + averaged_.x - averaged_.halfSize),
            static_cast<eC_Value>(area.absY + averaged_.y - averaged_.halfSize),
            static_cast<eC_Value>(area.absX + averaged_.x + averaged_.halfSize),
            static_cast<eC_Value>(area.absY + averaged_.y + averaged_.halfSize));
}

void ASMapControl_Trace::AddPoint(SURVEY::SurveyedTrace& point) {
  // After a reset the list is empty again, so the next point becomes the new reference and lands
  // at the centre.
  if (Points().empty()) SetReference(point);
  SURVEY::SurveyedTrace copy = point;
  Project(copy, Reference());
  AppendPoint(copy);
}

void ASMapControl_Trace_MonStruct::Update() {
  SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
  // Fewer epochs than kept points means the action has started over: with 40 points kept and an
  // epoch count of 1, the old trace is dropped before the new coordinates are taken.
  if (action != nullptr && action->GetEpochCount() < static_cast<int>(Points().size())) OnReset();
  ASMapControl_Trace::Update();
}

void ASMapControl_Trajectory::AddPoint(SURVEY::SurveyedTrace& point) {
  point.kind = kTrajectoryPointKind;
  // The reference moves first, so the new point projects onto the centre and ReprojectAll then
  // shifts the older ones around it. Each added point therefore costs a pass over the whole list.
  SetReference(point);
  Project(point, point);
  AppendPoint(point);
  ReprojectAll();
}

}  // namespace ActionScreen
