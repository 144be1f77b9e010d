/*
 * Holds the shared state of a survey action and runs the virtual hooks with the re-entrant lock
 * held, so a hook may call the locked methods again. A measurement is Start, AddCoordinate for
 * each epoch, then Stop; several can follow one another until Finish closes the object.
 * OnFirstStart runs only on a Start that finds the object closed. Epochs go both into a history
 * and into a list that a reader drains.
 */
#include "Survey/BaseSurveyAction.h"

#include "Survey/SurveyStorage.h"

namespace SURVEY {

BaseSurveyAction::BaseSurveyAction(int type) : type_(type), converter_(CS::CConvertAndFormat::Create(L"")) {}

BaseSurveyAction::~BaseSurveyAction() = default;

void BaseSurveyAction::Clear() {
  ScopedLock hold(*this);
  OnClear();
}

void BaseSurveyAction::ClearMeasurement() {
  ScopedLock hold(*this);
  OnClearMeasurement();
}

void BaseSurveyAction::SetType(int type) {
  ScopedLock hold(*this);
  type_ = type;
}

// The setting is given once, by the factory, before any thread but the maker sees the action;
// the screens read it while the receiver thread holds the lock for an epoch, and must not wait.
void BaseSurveyAction::SetSurveySetting(std::shared_ptr<ISurveySetting> setting) { setting_ = std::move(setting); }

std::shared_ptr<ISurveySetting> BaseSurveyAction::GetSurveySetting() const { return setting_; }

void BaseSurveyAction::SetObjectId(const GUID& id) {
  ScopedLock hold(*this);
  DoSetObjectId(id);
}

void BaseSurveyAction::Start(const GUID& id) {
  ScopedLock hold(*this);
  // Media taken before this start belong to no object of this survey.
  ClearPendingResources();
  // The id is set before the hooks run, so OnFirstStart and OnStart already see the new object.
  SetObjectId(id);
  if (!objectOpen_) {
    objectOpen_ = true;
    OnFirstStart();
  }
  running_ = true;
  OnStart();
}

void BaseSurveyAction::Stop() {
  ScopedLock hold(*this);
  // The hook runs before running_ falls, so IsRunning, which takes no lock, stays true until
  // OnStop has returned.
  OnStop();
  running_ = false;
}

const GUID& BaseSurveyAction::GetObjectId() {
  ScopedLock hold(*this);
  return DoGetObjectId();
}

int BaseSurveyAction::GetStoredCount() {
  ScopedLock hold(*this);
  return static_cast<int>(storedPoints_.size());
}

bool BaseSurveyAction::AddCoordinate(const CoordPoint& point, int dataKind) {
  ScopedLock hold(*this);
  // The converted copy is dropped: the call matters only for its effect on a converter without an
  // origin. The lists and the hook get the point as it came.
  if (converter_ && !converter_->IsOriginSet()) {
    CoordPoint copy = point;
    converter_->ToLocalPlane(copy);
  }
  epochs_.push_back(point);
  if (epochs_.size() > kMaxKeptEpochs) epochs_.pop_front();
  newCoordinates_.push_back(point);
  ++epochCount_;
  return OnCoordinate(point, dataKind);
}

void BaseSurveyAction::GetEpochs(std::vector<CoordPoint>& out) {
  ScopedLock hold(*this);
  // With no epochs, out keeps whatever the caller had in it.
  if (!epochs_.empty()) out.assign(epochs_.begin(), epochs_.end());
}

void BaseSurveyAction::TakeNewCoordinates(std::vector<CoordPoint>& list) {
  ScopedLock hold(*this);
  // Pass an empty list: the swap moves its old contents into newCoordinates_.
  if (!newCoordinates_.empty()) newCoordinates_.swap(list);
}

void BaseSurveyAction::SetBasePosition(const Util::GeodeticPosition& base) {
  ScopedLock hold(*this);
  base_ = base;
}

void BaseSurveyAction::Finish() {
  ScopedLock hold(*this);
  // A second Finish does nothing, so OnFinish runs once per opened object.
  if (!objectOpen_) return;
  OnFinish();
  objectOpen_ = false;
}

void BaseSurveyAction::SetMode(int mode) {
  ScopedLock hold(*this);
  const int old = mode_.load();
  if (old == mode) return;
  mode_ = mode;
  OnModeChanged(old, mode);
}

void BaseSurveyAction::ClearEpochs() {
  ScopedLock hold(*this);
  epochCount_ = 0;
  epochs_.clear();
  newCoordinates_.clear();
}

void BaseSurveyAction::ClearStoredPoints() {
  ScopedLock hold(*this);
  storedPoints_.clear();
}

bool BaseSurveyAction::StorePoint(const CoordPoint& point, int dataKind, const GUID& parentId) {
  ScopedLock hold(*this);
  // A failed store leaves storedPoints_ alone, so GetStoredCount counts successes only.
  if (!StoreNewPoint(setting_.get(), GetObjectId(), point, dataKind, base_, parentId)) return false;
  storedPoints_.push_back(point);
  return true;
}

}  // namespace SURVEY
