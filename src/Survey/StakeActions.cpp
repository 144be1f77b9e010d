#include "Survey/StakeActions.h"

#include <cmath>

#include "Survey/SurveyStorage.h"

namespace SURVEY {
namespace {

bool IsNull(const GUID& id) { return id == GUID{}; }

}  // namespace

void LineOffsets(const CoordPoint& a, const CoordPoint& b, const CoordPoint& p, double& station,
                 double& offset) {
  const double d = std::hypot(p.GetEast() - a.GetEast(), p.GetNorth() - a.GetNorth());
  if (std::fabs(b.GetEast() - a.GetEast()) < 0.001 && std::fabs(b.GetNorth() - a.GetNorth()) < 0.001) {
    station = 0;
    offset = d;
    return;
  }
  const double alpha = std::atan2(p.GetNorth() - a.GetNorth(), p.GetEast() - a.GetEast()) -
                       std::atan2(b.GetNorth() - a.GetNorth(), b.GetEast() - a.GetEast());
  station = d * std::cos(alpha);
  offset = d * std::sin(alpha);
}

void CStakePoint::SetTarget(const CoordPoint& target) {
  ScopedLock hold(*this);
  target_ = target;
  targetSet_ = true;
  if (GetConverter() == nullptr) return;
  GetConverter()->ResetOrigin();
  OnPlane(target_);
}

bool CStakePoint::HasTarget() const {
  ScopedLock hold(*this);
  return targetSet_;
}

CoordPoint CStakePoint::GetTarget() const {
  ScopedLock hold(*this);
  return target_;
}

CoordPoint CStakePoint::GetStakeDelta() {
  ScopedLock hold(*this);
  CoordPoint delta;
  if (!HasPosition()) return delta.SetNorth(CS::NoValue).SetEast(CS::NoValue).SetElevation(CS::NoValue);
  const CoordPoint target = OnPlane(target_);
  CoordPoint position;
  GetCoordinate(position, 2);
  delta.SetNorth(target.GetNorth() - position.GetNorth())
      .SetEast(target.GetEast() - position.GetEast())
      .SetElevation(target.GetElevation() - position.GetElevation());
  return delta;
}

bool StakeFollowingAction::AddCoordinate(const CoordPoint& point, int dataKind) {
  ScopedLock hold(*this);
  current_ = point;
  positionGiven_ = true;
  if (!IsRunning()) return true;
  averagingActive_ = true;
  return BaseSurveyAction::AddCoordinate(point, dataKind);
}

CoordPoint& StakeFollowingAction::GetCoordinate(CoordPoint& out, int kind) {
  ScopedLock hold(*this);
  if (averagingActive_) return BaseSurveyWithAveraging::GetCoordinate(out, kind);
  out = kind == 2 ? OnPlane(current_) : current_;
  return out;
}

bool StakeFollowingAction::HasPosition() const {
  ScopedLock hold(*this);
  return positionGiven_ || averagingActive_;
}

void StakeFollowingAction::OnClear() {
  ResetAveraging();
  ClearStoredPoints();
  ClearEpochs();
  averagingActive_ = false;
}

CoordPoint StakeFollowingAction::OnPlane(const CoordPoint& point) {
  CoordPoint copy = point;
  if (GetConverter() != nullptr) GetConverter()->ToLocalPlane(copy);
  return copy;
}

void StakeSurvey::SetTargetPointId(const GUID& id) {
  ScopedLock hold(*this);
  targetPointId_ = id;
}

GUID StakeSurvey::GetTargetPointId() const {
  ScopedLock hold(*this);
  return targetPointId_;
}

void StakeSurvey::OnStop() {
  if (IsNull(targetPointId_)) return;
  // An average without a record since this start is empty; the target id stays for the next stop.
  if (IsAveragingActive() && GetEpochCount() < 1) return;
  CoordPoint staked;
  GetCoordinate(staked, 1);
  // Without any position yet there is nothing to write: the target would move to the origin.
  if (!staked.IsValid()) return;
  UpdateStakeSurveyPoint(GetSurveySetting().get(), staked, targetPointId_, BasePosition());
  targetPointId_ = GUID{};
}

void CSurveyStakeLine::SetStartPoint(const CoordPoint& point) {
  ScopedLock hold(*this);
  start_ = point;
  startSet_ = true;
  if (GetConverter() == nullptr) return;
  GetConverter()->ResetOrigin();
  OnPlane(start_);
}

void CSurveyStakeLine::SetEndPoint(const CoordPoint& point) {
  ScopedLock hold(*this);
  end_ = point;
  endSet_ = true;
  if (GetConverter() == nullptr) return;
  GetConverter()->ResetOrigin();
  OnPlane(end_);
}

void CSurveyStakeLine::SetStartPointId(const GUID& id) {
  ScopedLock hold(*this);
  startId_ = id;
}

GUID CSurveyStakeLine::GetStartPointId() const {
  ScopedLock hold(*this);
  return startId_;
}

void CSurveyStakeLine::SetEndPointId(const GUID& id) {
  ScopedLock hold(*this);
  endId_ = id;
}

GUID CSurveyStakeLine::GetEndPointId() const {
  ScopedLock hold(*this);
  return endId_;
}

bool CSurveyStakeLine::IsStartSet() const {
  ScopedLock hold(*this);
  return startSet_;
}

bool CSurveyStakeLine::IsEndSet() const {
  ScopedLock hold(*this);
  return endSet_;
}

bool CSurveyStakeLine::IsProjectionValid() const {
  ScopedLock hold(*this);
  return projectionValid_;
}

CoordPoint CSurveyStakeLine::GetStartPoint() const {
  ScopedLock hold(*this);
  return start_;
}

CoordPoint CSurveyStakeLine::GetEndPoint() const {
  ScopedLock hold(*this);
  return end_;
}

void CSurveyStakeLine::LinePlanePoints(CoordPoint& a, CoordPoint& b) {
  a = OnPlane(start_);
  b = OnPlane(end_);
}

void CSurveyStakeLine::GetLineOffsets(double& station, double& offset) {
  ScopedLock hold(*this);
  CoordPoint p, a, b;
  GetCoordinate(p, 2);
  LinePlanePoints(a, b);
  station = 0;
  offset = 0;
  LineOffsets(a, b, p, station, offset);
}

CoordPoint& CSurveyStakeLine::ComputeProjection(CoordPoint& out) {
  ScopedLock hold(*this);
  CoordPoint p, a, b;
  GetCoordinate(p, 2);
  LinePlanePoints(a, b);
  double station = 0, offset = 0;
  LineOffsets(a, b, p, station, offset);
  const double length = std::hypot(b.GetEast() - a.GetEast(), b.GetNorth() - a.GetNorth());
  out = CoordPoint();
  if (std::fabs(length) < 0.005) {
    out = a;
  } else {
    out.Keys = a.Keys;
    out.SetEast(a.GetEast() + (b.GetEast() - a.GetEast()) / length * station)
        .SetNorth(a.GetNorth() + (b.GetNorth() - a.GetNorth()) / length * station);
  }
  out.SetElevation(0);
  if (GetConverter() != nullptr) GetConverter()->ToGeodetic(out);
  projection_ = out;
  projectionValid_ = true;
  return out;
}


}  // namespace SURVEY
