#include "Survey/OffsetActions.h"

#include <cmath>

#include "Coordinates/CoGoComputations.h"
#include "Coordinates/CoGoPrimitives.h"
#include "Survey/SurveyStorage.h"

namespace SURVEY {

namespace {
constexpr double kRightAngle = 1.57079632679489661923;
}  // namespace

BaseCoGoOffsetTask::BaseCoGoOffsetTask() : converter_(CS::CConvertAndFormat::Create(L"")) {}

BaseCoGoOffsetTask::~BaseCoGoOffsetTask() = default;

void BaseCoGoOffsetTask::AddPoint(const CoordPoint& point) {
  points_[inputIndex_] = point;
  dirty_ = true;
}

bool BaseCoGoOffsetTask::GetResult(CoordPoint& out) {
  if (dirty_) {
    CoordPoint computed;
    if (!Compute(computed)) return false;
    result_ = computed;
    dirty_ = false;
  }
  out = result_;
  return true;
}

bool BaseCoGoOffsetTask::GetPoint(int index, CoordPoint& out) const {
  const auto found = points_.find(index);
  if (found == points_.end()) return false;
  out = found->second;
  return true;
}

bool BaseCoGoOffsetTask::PlanePoints(CoordPoint& first, CoordPoint& second) {
  if (!GetPoint(InputPointType::kFirst, first) || !GetPoint(InputPointType::kSecond, second)) return false;
  converter_->ResetOrigin();
  return converter_->ToLocalPlane(first) && converter_->ToLocalPlane(second);
}

bool BaseCoGoOffsetTask::ToGeodetic(CoordPoint& point) { return converter_->ToGeodetic(point); }

bool CoGoOffsetIntersectionTask::Compute(CoordPoint& out) {
  if (std::isnan(distance1_) || std::isnan(distance2_)) return false;
  CoordPoint p1, p2;
  if (!PlanePoints(p1, p2)) return false;
  CoordPoint left = p1, right = p1;
  if (CoGo::IntersectionDD(p1, p2, distance1_, distance2_, left, right) == 0) return false;
  out = side_ == 1 ? left : right;
  out.SetElevation(p1.GetElevation());
  return ToGeodetic(out);
}

bool CoGoOffsetOfflineTask::Compute(CoordPoint& out) {
  if (std::isnan(along_) || std::isnan(offset_)) return false;
  CoordPoint p1, p2;
  if (!PlanePoints(p1, p2)) return false;
  // Both points hang off the line's own direction: the CoGo chainage construction turns its right
  // angle from the chainage point, which lies behind point 1 for a negative along distance and
  // would put a right offset on the left.
  double distance = 0, azimuth = 0;
  CoGo::Inverse(p1, p2, distance, azimuth);
  CoordPoint foot = p1;
  CoGo::PolarPoint(p1, azimuth, along_, foot);
  foot.SetElevation(p1.GetElevation());
  CoordPoint result = foot;
  CoGo::PolarPoint(foot, azimuth + kRightAngle, offset_, result);
  result.SetElevation(p1.GetElevation());
  if (!ToGeodetic(result) || !ToGeodetic(foot)) return false;
  foot_ = foot;
  out = result;
  return true;
}

bool CoGoOffsetTraverseTask::Compute(CoordPoint& out) {
  if (std::isnan(distance_) || std::isnan(angle_) || std::isnan(heightDifference_)) return false;
  CoordPoint p1, p2;
  if (!PlanePoints(p1, p2)) return false;
  CoordPoint result = p2;
  CoGo::PointFromBacksight(p1, p2, angle_, distance_, heightDifference_, result);
  if (!ToGeodetic(result)) return false;
  out = result;
  return true;
}

SurveyOffset::SurveyOffset(int type) : BaseSurveyWithAveraging(type) { SetMode(1); }

void SurveyOffset::SetTask(std::shared_ptr<ICoGoTask> task) {
  ScopedLock hold(*this);
  task_ = std::move(task);
}

std::shared_ptr<ICoGoTask> SurveyOffset::GetTask() const {
  ScopedLock hold(*this);
  return task_;
}

void SurveyOffset::OnClear() {
  ResetAveraging();
  ClearStoredPoints();
}

void SurveyOffset::OnStart() {
  if (!task_) return;
  ResetAveraging();
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
}

void SurveyOffset::OnStop() {
  if (!task_ || GetEpochCount() < 1) return;
  CoordPoint point;
  task_->AddPoint(GetCoordinate(point, 1));
}

void SurveyOffset::OnFinish() {
  if (!task_) return;
  CoordPoint out;
  if (!task_->GetResult(out)) return;
  // A result computed before any stop of this action has no data kind of its own: it is measured.
  const int kind = LastDataKind() != 0 ? LastDataKind() : kMeasuredCoordinate;
  if (StorePoint(out, kind, GUID{})) ClearPendingResources();
  ownId_ = NewObjectGuid();
  idConsumed_ = true;
}

void SurveyOffset::DoSetObjectId(const GUID& id) {
  if (!idConsumed_ && !(ownId_ == GUID{})) return;
  ownId_ = id;
  idConsumed_ = false;
}

std::shared_ptr<ICoGoTask> MakeCoGoTask(int type) {
  switch (type) {
    case 12: return std::make_shared<CoGoOffsetOfflineTask>();
    case 13: return std::make_shared<CoGoOffsetTraverseTask>();
    case 14: return std::make_shared<CoGoOffsetIntersectionTask>();
    default: return nullptr;
  }
}

}  // namespace SURVEY
