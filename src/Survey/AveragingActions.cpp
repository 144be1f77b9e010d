/*
 * Averages incoming coordinates into one result and stores it when a point or a polyline vertex is
 * stopped. OnCoordinate feeds Average, which keeps the running result under the lock; OnStop reads
 * that result through GetCoordinate and hands it to storage. Polylines and parcels then derive
 * their length and area from the stored points, not from the epochs. A reset must come before a
 * new average, as it clears the count and the best solution type that decide how the next point is
 * taken.
 */
#include "Survey/AveragingActions.h"

#include <climits>
#include <cmath>
#include <limits>

#include "Coordinates/EllipsoidMeasures.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Survey/SurveyStorage.h"

namespace SURVEY {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// Semi-major axis in metres and squared first eccentricity of the WGS 84 ellipsoid, on which
// lengths and areas are computed.
constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84E2 = 0.006694379990141317;

bool IsNull(const GUID& id) { return id == GUID{}; }

// A value at or near zero in any of the first three places makes the whole block count as not
// filled in.
bool FirstThreeValid(const std::array<float, 10>& block) {
  return std::fabs(block[0]) > 1e-9f && std::fabs(block[1]) > 1e-9f && std::fabs(block[2]) > 1e-9f;
}

float FirstThreeSum(const std::array<float, 10>& block) { return block[2] + block[1] + block[0]; }

}  // namespace

bool MakeCoordinateFromEpoch(WQRM::IEpochSolution& epoch, CoordPoint& out) {
  if (!epoch.HasData(WQRM::kDataPosition)) return false;
  const WQRM::PositionSolution& solution = epoch.GetPositionSolution();
  // Built in a local and copied at the end, so a false return leaves the caller's point untouched.
  CoordPoint r;
  CS::MakeHorizontalOnlyKey(r.Keys, CS::Wgs84SystemKey);
  r.SetLatitude(solution.position[0]).SetLongitude(solution.position[1]).SetHeight(solution.position[2]);
  if (const SYSTEMTIME* time = epoch.GetTime()) r.Time = *time;
  r.SolutionType = solution.solutionType;
  r.HRms = solution.hrms;
  r.VRms = solution.vrms;
  for (int i = 0; i < WQRM::kAccuracyValues; ++i) r.Accuracy[i] = solution.accuracy[i];
  WQRM::DopRecord& dop = epoch.GetDop();
  r.Hdop = dop.GetHdop();
  r.Vdop = dop.GetVdop();
  r.Tdop = dop.GetTdop();
  r.GpsSats = epoch.GetGpsSatelliteCount();
  r.GloSats = epoch.GetGlonassSatelliteCount();
  r.OtherSats = 0;
  out = r;
  return true;
}

BaseSurveyWithAveraging::BaseSurveyWithAveraging(int type)
    : BaseSurveyAction(type), minimumHRms_(kNan), minimumVRms_(kNan) {}

CoordPoint& BaseSurveyWithAveraging::GetCoordinate(CoordPoint& out, int kind) {
  ScopedLock hold(*this);
  out = result_;
  // Only the caller's copy is converted; result_ must stay in latitude and longitude because
  // Average goes on averaging it. Without a converter kind 2 gives the same as the other kinds.
  if (kind == 2 && GetConverter() != nullptr) GetConverter()->ToLocalPlane(out);
  return out;
}

void BaseSurveyWithAveraging::GetAverageRms(double& horizontal, double& vertical) {
  ScopedLock hold(*this);
  // These are the smallest values among the averaged epochs, not their mean; NaN means there is no
  // result yet.
  horizontal = HasResult() ? minimumHRms_ : kNan;
  vertical = HasResult() ? minimumVRms_ : kNan;
}

void BaseSurveyWithAveraging::GetAverageDops(double& hdop, double& vdop, double& tdop) {
  ScopedLock hold(*this);
  hdop = HasResult() ? result_.Hdop : kNan;
  vdop = HasResult() ? result_.Vdop : kNan;
  tdop = HasResult() ? result_.Tdop : kNan;
}

void BaseSurveyWithAveraging::GetSatelliteCounts(int& gps, int& glonass, int& third) {
  ScopedLock hold(*this);
  // The lowest count seen per system, whereas result_ carries the middle between lowest and
  // highest.
  gps = HasResult() ? minimumSats_[0] : 0;
  glonass = HasResult() ? minimumSats_[1] : 0;
  third = HasResult() ? minimumSats_[2] : 0;
}

bool BaseSurveyWithAveraging::OnCoordinate(const CoordPoint& point, int dataKind) {
  Average(point);
  dataKind_ = dataKind;
  return true;
}

void BaseSurveyWithAveraging::Average(const CoordPoint& r) {
  ScopedLock hold(*this);
  // Only points of the best solution type seen so far are averaged: a lower one is dropped, a
  // higher one starts over. Types 1, 1, 4, 1, 4 leave the mean of the two points of type 4, with
  // Epochs at 2.
  if (r.SolutionType < bestSolutionType_) return;
  result_.Time = r.Time;
  const int sats[3] = {r.GpsSats, r.GloSats, r.OtherSats};
  // The count test is needed for a first point of type 0, which is not greater than the type set
  // by a reset.
  if (averagedCount_ <= 0 || r.SolutionType > bestSolutionType_) {
    averagedCount_ = 1;
    bestSolutionType_ = r.SolutionType;
    result_.SolutionType = r.SolutionType;
    minimumHRms_ = r.HRms;
    minimumVRms_ = r.VRms;
    result_.SetLatitude(r.GetLatitude()).SetLongitude(r.GetLongitude()).SetHeight(r.GetHeight());
    result_.Keys = r.Keys;
    result_.Accuracy = r.Accuracy;
    result_.Hdop = r.Hdop;
    result_.Vdop = r.Vdop;
    result_.Tdop = r.Tdop;
    for (int i = 0; i < 3; ++i) minimumSats_[i] = maximumSats_[i] = sats[i];
    result_.GpsSats = r.GpsSats;
    result_.GloSats = r.GloSats;
    result_.OtherSats = r.OtherSats;
  } else {
    // Counted before the mean is taken, as the formula expects n to include the new point. At
    // INT_MAX the count goes back to 1 instead of overflowing, and with n = 1 the mean is just the
    // new value.
    averagedCount_ = averagedCount_ == INT_MAX ? 1 : averagedCount_ + 1;
    const double n = averagedCount_;
    // Running mean without keeping the epochs: a mean of 10 over two points and a new 13 give (2 *
    // 10 + 13) / 3 = 11.
    auto mean = [n](double m, double v) { return ((n - 1) * m + v) / n; };
    result_.SetLatitude(mean(result_.GetLatitude(), r.GetLatitude()))
        .SetLongitude(mean(result_.GetLongitude(), r.GetLongitude()))
        .SetHeight(mean(result_.GetHeight(), r.GetHeight()));
    if (r.HRms < minimumHRms_) minimumHRms_ = r.HRms;
    if (r.VRms < minimumVRms_) minimumVRms_ = r.VRms;
    // The accuracy block is not averaged: the one with the smallest sum of its first three values
    // is kept whole, and a filled block replaces an unfilled one.
    if (FirstThreeValid(r.Accuracy) &&
        (!FirstThreeValid(result_.Accuracy) || FirstThreeSum(r.Accuracy) < FirstThreeSum(result_.Accuracy)))
      result_.Accuracy = r.Accuracy;
    result_.Hdop = mean(result_.Hdop, r.Hdop);
    result_.Vdop = mean(result_.Vdop, r.Vdop);
    result_.Tdop = mean(result_.Tdop, r.Tdop);
    int* counts[3] = {&result_.GpsSats, &result_.GloSats, &result_.OtherSats};
    // Counts of 7, 10 and 9 give a minimum of 7, a maximum of 10 and a stored (7 + 10) / 2 = 8,
    // rounded down.
    for (int i = 0; i < 3; ++i) {
      if (sats[i] < minimumSats_[i]) minimumSats_[i] = sats[i];
      if (sats[i] > maximumSats_[i]) maximumSats_[i] = sats[i];
      *counts[i] = (minimumSats_[i] + maximumSats_[i]) / 2;
    }
  }
  result_.HRms = minimumHRms_;
  result_.VRms = minimumVRms_;
  result_.Epochs = averagedCount_;
}

void BaseSurveyWithAveraging::ResetAveraging() {
  ScopedLock hold(*this);
  ClearEpochs();
  dataKind_ = 0;
  // Any count of 0 or less makes the next point start the average, which also overwrites the
  // satellite limits, so they need no reset here.
  averagedCount_ = -1;
  bestSolutionType_ = 0;
  minimumHRms_ = minimumVRms_ = kNan;
  result_.ResetCoords();
}

CSurveyPoint::CSurveyPoint(int type) : BaseSurveyWithAveraging(type) { SetMode(1); }

void CSurveyPoint::SetRemeasureId(const GUID& id) {
  ScopedLock hold(*this);
  remeasureId_ = id;
}

GUID CSurveyPoint::GetRemeasureId() const {
  ScopedLock hold(*this);
  return remeasureId_;
}

void CSurveyPoint::OnClear() {
  ResetAveraging();
  ClearStoredPoints();
}

// Drops the old average but, unlike OnClear, leaves the stored points alone.
void CSurveyPoint::OnStart() {
  ResetAveraging();
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
}

void CSurveyPoint::OnStop() {
  if (GetEpochCount() < 1) return;
  CoordPoint point;
  GetCoordinate(point, 1);
  // A remeasured point replaces the data of an existing one. The id is used once, so the next stop
  // stores a new point again.
  if (!IsNull(remeasureId_)) {
    UpdateRemeasuredPoint(GetSurveySetting().get(), point, remeasureId_, BasePosition());
    remeasureId_ = GUID{};
    return;
  }
  // Pending resources are let go only once the point is stored; after a failure they are kept.
  if (StorePoint(point, LastDataKind(), GUID{})) ClearPendingResources();
}

// During this constructor virtual calls reach the polyline's overrides, not the parcel's, so a
// parcel's area is not reset by it.
CSurveyPolyline::CSurveyPolyline(int type) : BaseSurveyWithAveraging(type) { Clear(); }

void CSurveyPolyline::UpdateObject() {
  ScopedLock hold(*this);
  UpdatePolyShapeHeader(GetSurveySetting().get(), polylineId_, GetType());
}

GUID CSurveyPolyline::GetPolylineId() const {
  ScopedLock hold(*this);
  return polylineId_;
}

double CSurveyPolyline::GetLength() const {
  ScopedLock hold(*this);
  return length_;
}

void CSurveyPolyline::OnClear() {
  ResetAveraging();
  polylineId_ = GUID{};
  length_ = 0;
  ClearEpochs();
  ClearStoredPoints();
}

void CSurveyPolyline::OnFirstStart() {
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
  // Forgets the previous shape's id, length and vertices, so the next stop creates a new shape.
  Clear();
}

void CSurveyPolyline::OnStop() {
  if (GetEpochCount() < 1) return;
  // The shape is created with its first vertex, so a line without any epochs leaves no empty
  // shape. If creation gives a null id, the vertex is not stored, and the next stop tries again.
  if (IsNull(polylineId_)) polylineId_ = CreatePolyShape(GetSurveySetting().get());
  if (IsNull(polylineId_)) return;
  CoordPoint vertex;
  GetCoordinate(vertex, 1);
  if (StorePoint(vertex, LastDataKind(), polylineId_)) ClearPendingResources();
  UpdateLength();
}

void CSurveyPolyline::UpdateLength() {
  const std::vector<CoordPoint>& points = StoredPoints();
  // Computed anew from all stored points after each vertex; fewer than two give 0, which is
  // written to the shape as well.
  length_ = points.size() < 2 ? 0.0 : EllipsoidPolylineLength(points, GetType() == 2, kWgs84A, kWgs84E2);
  SetShapeLength(polylineId_, length_);
}

void CSurveyPolyline::OnFinish() {
  UpdateObject();
  UpdateLength();
}

double CSurveyParcel::GetArea() const {
  ScopedLock hold(*this);
  return area_;
}

void CSurveyParcel::OnClear() {
  CSurveyPolyline::OnClear();
  area_ = 0;
}

void CSurveyParcel::OnFinish() {
  // The base step brings the shape's header and length up to date; the area is computed only here,
  // not after each vertex.
  CSurveyPolyline::OnFinish();
  const std::vector<CoordPoint>& points = StoredPoints();
  // Fewer than three points enclose nothing and give 0. The absolute value makes the area
  // independent of the sign the calculation returns.
  area_ = points.size() < 3 ? 0.0 : std::fabs(EllipsoidPolygonArea(points, kWgs84A, kWgs84E2));
  SetShapeArea(GetPolylineId(), area_);
}

}  // namespace SURVEY
