/*
 * Keeps the plane and polar forms of a move in step and shifts a position by the resulting vector.
 * A change in one form triggers a subscription that recalculates the other, with a shared flag
 * stopping the two from calling each other in turn. Apply passes on the plane form only, and
 * ApplyMoveVector does the shift in plane coordinates, independently of the model's fields.
 */
#include "ScreenModel/Points/MovePointModel.h"

#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyForms.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "ScreenModel/Points/PlanePolar.h"

namespace SCREEN_MODEL {

MovePointModel::MovePointModel() {
  for (auto* property : {&east, &north, &up}) property->Subscribe([this](int) { PlaneToPolar(); }, this);
  for (auto* property : {&horizontalDistance, &horizontalAngle, &verticalAngle})
    property->Subscribe([this](int) { PolarToPlane(); }, this);
}

MovePointModel::~MovePointModel() {
  for (auto* property : {&east, &north, &up, &horizontalDistance, &horizontalAngle, &verticalAngle})
    property->Unsubscribe(this);
}

bool MovePointModel::Apply() {
  if (!moveCallback_) return true;
  MoveVector vector;
  vector.up = up.GetValue();
  vector.east = east.GetValue();
  vector.north = north.GetValue();
  moveCallback_(vector);
  return true;
}

void MovePointModel::PlaneToPolar() {
  // Nothing is derived until all three inputs have a value: with north and east entered but up
  // still missing, the polar fields stay as they are.
  if (updating_ || !north.IsInitialised() || !east.IsInitialised() || !up.IsInitialised()) return;
  // A non-number in the plane form stays one in the polar form rather than turning into a
  // direction nobody entered.
  const PolarOffset polar =
      SCREEN_MODEL::PlaneToPolar({north.GetValue(), east.GetValue(), up.GetValue()}, NonNumbers::Keep);
  // Each SetValue below can notify PolarToPlane. Without the flag it would recompute the plane
  // values from a half-updated polar form and overwrite what the user typed.
  updating_ = true;
  horizontalAngle.SetValue(polar.azimuth);
  horizontalDistance.SetValue(polar.distance);
  verticalAngle.SetValue(polar.vertical);
  updating_ = false;
}

void MovePointModel::PolarToPlane() {
  if (updating_ || !horizontalDistance.IsInitialised() || !horizontalAngle.IsInitialised() ||
      !verticalAngle.IsInitialised())
    return;
  const PlaneOffset plane =
      SCREEN_MODEL::PolarToPlane({horizontalDistance.GetValue(), horizontalAngle.GetValue(), verticalAngle.GetValue()});
  updating_ = true;
  east.SetValue(plane.east);
  north.SetValue(plane.north);
  up.SetValue(plane.up);
  updating_ = false;
}

// One converter serves both directions, because it remembers the key and system that FromPlane
// needs. The work is done on a copy, and the position is assigned only after both conversions
// succeed.
bool MovePointModel::ApplyMoveVector(const MoveVector& vector, PositionWithSystem& position) {
  CoordPoint record;
  record.SetLatitude(position.first).SetLongitude(position.second).SetHeight(position.third);
  record.Keys = CS::SplitCompoundKey(Ids::BracedText(position.system));
  TransformationHelper::LocalSystemConverter converter(record);
  if (!converter.ToPlane(record)) return false;
  record.SetNorth(record.GetNorth() + vector.north)
      .SetEast(record.GetEast() + vector.east)
      .SetElevation(record.GetElevation() + vector.up);
  if (!converter.FromPlane(record)) return false;
  position.first = record.GetLatitude();
  position.second = record.GetLongitude();
  position.third = record.GetHeight();
  return true;
}

}  // namespace SCREEN_MODEL
