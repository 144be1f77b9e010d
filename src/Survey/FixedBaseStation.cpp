#include "Survey/FixedBaseStation.h"

#include "Survey/SurveyStorage.h"

namespace SURVEY {

void SurveyFixedBaseStation::ResetReference() {
  Lock hold(lock_);
  reference_.ResetCoords();
  measure_ = 1;
  ResetAveraging();
}

bool SurveyFixedBaseStation::HasReference() const {
  Lock hold(lock_);
  return reference_.IsValid();
}

CoordPoint SurveyFixedBaseStation::GetReference() const {
  Lock hold(lock_);
  return reference_;
}

bool SurveyFixedBaseStation::IsMeasured() const {
  Lock hold(lock_);
  return measure_ == 1;
}

void SurveyFixedBaseStation::SetReference(const CoordPoint& point) {
  Lock hold(lock_);
  ResetAveraging();
  BaseSurveyWithAveraging::OnCoordinate(point, kEnteredCoordinate);
  measure_ = 0;
  reference_ = point;
}

void SurveyFixedBaseStation::TakeAveragedReference() {
  Lock hold(lock_);
  GetCoordinate(reference_, 1);
  StoreReference();
}

bool SurveyFixedBaseStation::StoreReference() {
  Lock hold(lock_);
  if (!HasReference()) return false;
  if (!StorePoint(reference_, measure_ == 1 ? kMeasuredCoordinate : kEnteredCoordinate, GUID{})) return false;
  ClearPendingResources();
  return true;
}

void SurveyFixedBaseStation::OnStart() {
  if (GetConverter() != nullptr) GetConverter()->ResetOrigin();
  if (measure_ == 1) {
    reference_.ResetCoords();
    ResetAveraging();
  } else {
    StoreReference();
  }
}

void SurveyFixedBaseStation::OnStop() {
  if (!HasReference()) {
    ResetAveraging();
  } else if (measure_ == 0) {
    AttachPendingResources(GetObjectId());
  }
}

bool SurveyFixedBaseStation::OnCoordinate(const CoordPoint& point, int dataKind) {
  if (HasReference()) return true;
  return BaseSurveyWithAveraging::OnCoordinate(point, dataKind);
}

}  // namespace SURVEY
