/*
 * Holds one reference position, either averaged from epochs or given by the user, and stores it as
 * a point. measure_ tells the two apart: 1 for averaged, 0 for given. A given reference is stored
 * at every start, an averaged one when TakeAveragedReference is called.
 */
#include "Survey/FixedBaseStation.h"

#include "Survey/SurveyStorage.h"

namespace SURVEY {

void SurveyFixedBaseStation::ResetReference() {
  ScopedLock hold(*this);
  reference_.ResetCoords();
  measure_ = 1;
  ResetAveraging();
}

bool SurveyFixedBaseStation::HasReference() const {
  ScopedLock hold(*this);
  return reference_.IsValid();
}

CoordPoint SurveyFixedBaseStation::GetReference() const {
  ScopedLock hold(*this);
  return reference_;
}

bool SurveyFixedBaseStation::IsMeasured() const {
  ScopedLock hold(*this);
  return measure_ == 1;
}

void SurveyFixedBaseStation::SetReference(const CoordPoint& point) {
  ScopedLock hold(*this);
  ResetAveraging();
  // The base version is called directly because this class's own override ignores points while an
  // older reference is still valid.
  BaseSurveyWithAveraging::OnCoordinate(point, kEnteredCoordinate);
  measure_ = 0;
  reference_ = point;
}

void SurveyFixedBaseStation::TakeAveragedReference() {
  ScopedLock hold(*this);
  GetCoordinate(reference_, 1);
  StoreReference();
}

bool SurveyFixedBaseStation::StoreReference() {
  ScopedLock hold(*this);
  if (!HasReference()) return false;
  if (!StorePoint(reference_, measure_ == 1 ? kMeasuredCoordinate : kEnteredCoordinate, GUID{})) return false;
  ClearPendingResources();
  return true;
}

void SurveyFixedBaseStation::OnStart() {
  // Without an origin, the next AddCoordinate runs the converter again.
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
  // Once a reference exists, epochs are accepted but no longer change the average.
  if (HasReference()) return true;
  return BaseSurveyWithAveraging::OnCoordinate(point, dataKind);
}

}  // namespace SURVEY
