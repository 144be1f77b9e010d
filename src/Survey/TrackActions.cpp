/*
 * Turns epochs into vertices of trajectory shapes in the map, and stop-and-go's halts into
 * averaged points. Each action creates its shape only when the first vertex is due, so a survey
 * without epochs leaves no empty line, and a nil id means no line is open. Start clears the last
 * run and resets the converter's origin, because path_ measures on a local plane and two points
 * compare only under one origin. When a line ends, its length is written and the pending resources
 * are attached to it while its id is still known.
 */
#include "Survey/TrackActions.h"

#include <climits>
#include <cmath>

#include "Survey/SurveyStorage.h"

namespace SURVEY {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

bool IsNull(const GUID& id) { return id == GUID{}; }

}  // namespace

// Takes exactly three components when the pointer is set: (2, 3, 6) gives sqrt(4 + 9 + 36) = 7.
double SpeedOfVelocity(const double* velocity) {
  if (velocity == nullptr) return kNan;
  return std::sqrt(velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2]);
}

CSurveyTrajectory::CSurveyTrajectory(int type) : BaseSurveyAction(type) {
  OnClear();
  SetMode(2);
}

// Kind 2 answers the last point in local plane coordinates; any other kind answers the last vertex
// as it was received. The copy is made under the lock, so a caller never sees a half-written
// vertex.
CoordPoint& CSurveyTrajectory::GetCoordinate(CoordPoint& out, int kind) {
  ScopedLock hold(*this);
  out = kind == 2 ? path_.lastPoint : lastVertex_;
  return out;
}

void CSurveyTrajectory::GetAverageRms(double& horizontal, double& vertical) {
  ScopedLock hold(*this);
  horizontal = hrms_;
  vertical = vrms_;
}

void CSurveyTrajectory::GetAverageDops(double& hdop, double& vdop, double& tdop) {
  ScopedLock hold(*this);
  hdop = hdop_;
  vdop = vdop_;
  tdop = tdop_;
}

void CSurveyTrajectory::GetSatelliteCounts(int& gps, int& glonass, int& third) {
  ScopedLock hold(*this);
  gps = sats_[0];
  glonass = sats_[1];
  third = sats_[2];
}

double CSurveyTrajectory::GetSpeed() const {
  ScopedLock hold(*this);
  return speed_;
}

void CSurveyTrajectory::SetSpeed(double speed) {
  ScopedLock hold(*this);
  speed_ = speed;
}

double CSurveyTrajectory::GetLength() const {
  ScopedLock hold(*this);
  return path_.length;
}

GUID CSurveyTrajectory::GetLineId() const {
  ScopedLock hold(*this);
  return lineId_;
}

// NaN and -1 mark figures that no epoch has given yet, which keeps them apart from a real 0. The
// constructor relies on this too, as several of these fields have no initial value of their own.
void CSurveyTrajectory::OnClear() {
  ClearStoredPoints();
  ClearEpochs();
  hrms_ = vrms_ = speed_ = kNan;
  hdop_ = vdop_ = tdop_ = kNan;
  sats_[0] = sats_[1] = sats_[2] = -1;
  lineId_ = GUID{};
  path_.Reset();
  lastVertex_.ResetCoords();
}

void CSurveyTrajectory::OnStart() {
  Clear();
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
}

// A nil id means no vertex was ever accepted, so there is no shape to finish.
void CSurveyTrajectory::OnStop() {
  if (IsNull(lineId_)) return;
  SetShapeLength(lineId_, path_.length);
  AttachPendingResources(lineId_);
}

// Returns true only when a vertex was stored; the length and quality figures change only then, so
// they belong to the last vertex and not to a skipped epoch.
bool CSurveyTrajectory::OnCoordinate(const CoordPoint& point, int dataKind) {
  CS::ICWSConverter* converter = GetConverter();
  if (converter == nullptr) return false;
  const double minimum = GetSurveySetting() ? GetSurveySetting()->GetDeltaDistance() : kNan;
  // A NaN, zero or negative minimum switches the spacing off, and the first vertex is never held
  // back. The distance runs from the last stored vertex, not from the last epoch: with a minimum
  // of 2 m and steps of 0.8 m, epochs at 0.8 and 1.6 are skipped and the one at 2.4 is stored.
  if (minimum > 0 && lastVertex_.IsValid()) {
    CoordPoint a = point, b = lastVertex_;
    converter->ToLocalPlane(a);
    converter->ToLocalPlane(b);
    const double distance = HorizontalDistance(a, b);
    // Written as a negation so that a NaN distance is refused as well.
    if (!(distance >= minimum)) return false;
  }
  if (IsNull(lineId_)) lineId_ = CreateTrajectoryShape(GetSurveySetting().get());
  if (IsNull(lineId_)) return false;
  if (!AddShapeVertex(GetSurveySetting().get(), lineId_, point, dataKind)) return false;
  lastVertex_ = point;
  // The last leg must be measured before the origin moves, since path_.lastPoint is held in old
  // plane coordinates. With the last point 1003 m from the anchor and the new one 5 m further, 5
  // is added on the old plane; the new vertex then becomes both anchor and last point on the new
  // plane, and the length runs on.
  if (path_.HasFirst() && HorizontalDistance(path_.anchorPoint, path_.lastPoint) > kReanchorDistance) {
    CoordPoint onOldPlane = point;
    if (converter->ToLocalPlane(onOldPlane)) path_.length += SpatialDistance(path_.lastPoint, onOldPlane);
    converter->ResetOrigin();
    CoordPoint onNewPlane = point;
    converter->ToLocalPlane(onNewPlane);
    path_.lastPoint = onNewPlane;
    path_.anchorPoint = onNewPlane;
  } else {
    path_.Update(*converter, point);
  }
  // Written with each vertex, so the stored length keeps up with the line before the stop.
  if (!std::isnan(path_.length)) SetShapeLength(lineId_, path_.length);
  hrms_ = point.HRms;
  vrms_ = point.VRms;
  accuracy_ = point.Accuracy;
  hdop_ = point.Hdop;
  vdop_ = point.Vdop;
  tdop_ = point.Tdop;
  sats_[0] = point.GpsSats;
  sats_[1] = point.GloSats;
  sats_[2] = point.OtherSats;
  return true;
}

SurveyStopAndGo::SurveyStopAndGo(int type) : BaseSurveyWithAveraging(type) { SetMode(kGo); }

GUID SurveyStopAndGo::GetLineId() const {
  ScopedLock hold(*this);
  return lineId_;
}

double SurveyStopAndGo::GetLineLength() const {
  ScopedLock hold(*this);
  return path_.length;
}

void SurveyStopAndGo::ResetPlane() {
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
}

void SurveyStopAndGo::OnClear() {
  ResetAveraging();
  ClearStoredPoints();
  ClearEpochs();
}

// OnClear leaves the line id, the path and both flags alone, so they are reset here; a leftover id
// would make the first vertex extend an earlier line.
void SurveyStopAndGo::OnStart() {
  Clear();
  ResetAveraging();
  staticPointPending_ = false;
  movingLineOpen_ = true;
  lineId_ = GUID{};
  path_.Reset();
  ResetPlane();
}

// In stop mode the epoch goes only to the averaging; in go mode it becomes a vertex at once, with
// no minimum spacing.
bool SurveyStopAndGo::OnCoordinate(const CoordPoint& point, int dataKind) {
  if (GetMode() == kStop) return BaseSurveyWithAveraging::OnCoordinate(point, dataKind);
  if (IsNull(lineId_)) lineId_ = CreateTrajectoryShape(GetSurveySetting().get());
  if (IsNull(lineId_)) return false;
  if (!AddShapeVertex(GetSurveySetting().get(), lineId_, point, dataKind)) return false;
  if (GetConverter() != nullptr) path_.Update(*GetConverter(), point);
  return true;
}

// The piece that ends is stored or closed first, because clearing the pending resources and
// resetting the plane would take away what it still needs.
void SurveyStopAndGo::OnModeChanged(int /*oldMode*/, int newMode) {
  if (!IsRunning()) return;
  if (newMode == kGo) {
    StoreStaticPoint();
    movingLineOpen_ = true;
  } else {
    CloseMovingLine();
    staticPointPending_ = true;
  }
  ClearPendingResources();
  ResetPlane();
}

void SurveyStopAndGo::OnStop() {
  if (GetMode() == kGo)
    CloseMovingLine();
  else
    StoreStaticPoint();
  ClearPendingResources();
  // Straight to go, without the mode-change hook: the survey is over, nothing is to be closed.
  SetModeQuietly(kGo);
}

// Does nothing without a pending stop or without an averaged epoch. The flag falls after the
// store, so one halt cannot give two points.
void SurveyStopAndGo::StoreStaticPoint() {
  if (!staticPointPending_) return;
  if (GetEpochCount() < 1) return;
  CoordPoint point;
  GetCoordinate(point, 1);
  StorePoint(point, LastDataKind(), GUID{});
  staticPointPending_ = false;
  ResetAveraging();
}

// Dropping the id makes the next go epoch create a new line; resetting the averaging lets the halt
// start from no epochs.
void SurveyStopAndGo::CloseMovingLine() {
  if (movingLineOpen_ && !IsNull(lineId_)) {
    SetShapeLength(lineId_, path_.length);
    AttachPendingResources(lineId_);
  }
  lineId_ = GUID{};
  movingLineOpen_ = false;
  path_.Reset();
  ResetAveraging();
}

int SurveyMonitorStructure::GetStoredCount() {
  ScopedLock hold(*this);
  return storedCount_;
}

int SurveyMonitorStructure::GetMeasurementCount() const {
  ScopedLock hold(*this);
  return averagedRecords_;
}

GUID SurveyMonitorStructure::GetMonitoringId() const {
  ScopedLock hold(*this);
  return monitoringId_;
}

double SurveyMonitorStructure::GetLength() const {
  ScopedLock hold(*this);
  return path_.length;
}

void SurveyMonitorStructure::OnClear() {
  ResetAveraging();
  monitoringId_ = GUID{};
  ClearStoredPoints();
  ClearEpochs();
  storedCount_ = 0;
  averagedRecords_ = 0;
  path_.Reset();
}

void SurveyMonitorStructure::OnStart() {
  Clear();
  ResetAveraging();
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
}

// With a setting of 10 and each record averaged, 25 records give vertices after the 10th and 20th,
// and the last 5 are averaged at the stop. averagedRecords_ runs on over all vertices and halts at
// INT_MAX instead of overflowing.
bool SurveyMonitorStructure::OnCoordinate(const CoordPoint& point, int dataKind) {
  BaseSurveyWithAveraging::OnCoordinate(point, dataKind);
  if (averagedRecords_ < INT_MAX) ++averagedRecords_;
  // The setting counts records, whatever the epoch interval; one that is not a number reads as the
  // largest int, so the points are then stored at the stop only.
  const int perPoint = GetSurveySetting() ? GetSurveySetting()->GetAverageTime() : INT_MAX;
  if (GetEpochCount() >= perPoint) return StoreMonitorPoint();
  return true;
}

// Also called from hooks that already hold the action's lock, so that lock has to allow nesting on
// one thread.
bool SurveyMonitorStructure::StoreMonitorPoint() {
  ScopedLock hold(*this);
  if (GetEpochCount() < 1) return false;
  if (IsNull(monitoringId_)) monitoringId_ = CreateTrajectoryShape(GetSurveySetting().get());
  if (IsNull(monitoringId_)) return false;
  CoordPoint point;
  GetCoordinate(point, 1);
  if (AddShapeVertex(GetSurveySetting().get(), monitoringId_, point, LastDataKind())) {
    ++storedCount_;
    if (GetConverter() != nullptr) path_.Update(*GetConverter(), point);
    if (!std::isnan(path_.length)) SetShapeLength(monitoringId_, path_.length);
  }
  ResetAveraging();
  return true;
}

// The remaining epochs become a last vertex first, so the final length includes it; Clear comes
// last because it drops the id.
void SurveyMonitorStructure::OnStop() {
  StoreMonitorPoint();
  if (!IsNull(monitoringId_)) {
    SetShapeLength(monitoringId_, path_.length);
    AttachPendingResources(monitoringId_);
  }
  Clear();
}

}  // namespace SURVEY
