#include "Survey/BaseSurveyAction.h"

#include "Survey/SurveyStorage.h"

namespace SURVEY {

BaseSurveyAction::BaseSurveyAction(int type) : type_(type), converter_(CS::CConvertAndFormat::Create(L"")) {}

BaseSurveyAction::~BaseSurveyAction() = default;

void BaseSurveyAction::Clear() {
  Lock hold(lock_);
  OnClear();
}

void BaseSurveyAction::ClearMeasurement() {
  Lock hold(lock_);
  OnClearMeasurement();
}

void BaseSurveyAction::SetType(int type) {
  Lock hold(lock_);
  type_ = type;
}

void BaseSurveyAction::SetSurveySetting(std::shared_ptr<ISurveySetting> setting) {
  Lock hold(lock_);
  setting_ = std::move(setting);
}

std::shared_ptr<ISurveySetting> BaseSurveyAction::GetSurveySetting() const {
  Lock hold(lock_);
  return setting_;
}

void BaseSurveyAction::SetObjectId(const GUID& id) {
  Lock hold(lock_);
  DoSetObjectId(id);
}

void BaseSurveyAction::Start(const GUID& id) {
  Lock hold(lock_);
  // Media taken before this start belong to no object of this survey.
  ClearPendingResources();
  SetObjectId(id);
  if (!objectOpen_) {
    objectOpen_ = true;
    OnFirstStart();
  }
  running_ = true;
  OnStart();
}

void BaseSurveyAction::Stop() {
  Lock hold(lock_);
  OnStop();
  running_ = false;
}

const GUID& BaseSurveyAction::GetObjectId() {
  Lock hold(lock_);
  return DoGetObjectId();
}

int BaseSurveyAction::GetStoredCount() {
  Lock hold(lock_);
  return static_cast<int>(storedPoints_.size());
}

bool BaseSurveyAction::AddCoordinate(const CoordPoint& point, int dataKind) {
  Lock hold(lock_);
  if (converter_ && !converter_->IsOriginSet()) {
    CoordPoint copy = point;
    converter_->ToLocalPlane(copy);
  }
  epochs_.push_back(point);
  if (epochs_.size() > kMaxKeptEpochs) epochs_.pop_front();
  ++epochCount_;
  return OnCoordinate(point, dataKind);
}

void BaseSurveyAction::GetEpochs(std::vector<CoordPoint>& out) {
  Lock hold(lock_);
  if (!epochs_.empty()) out.assign(epochs_.begin(), epochs_.end());
}

void BaseSurveyAction::SetBasePosition(const Util::GeodeticPosition& base) {
  Lock hold(lock_);
  base_ = base;
}

void BaseSurveyAction::Finish() {
  Lock hold(lock_);
  if (!objectOpen_) return;
  OnFinish();
  objectOpen_ = false;
}

void BaseSurveyAction::SetMode(int mode) {
  Lock hold(lock_);
  const int old = mode_.load();
  if (old == mode) return;
  mode_ = mode;
  OnModeChanged(old, mode);
}

void BaseSurveyAction::ClearEpochs() {
  Lock hold(lock_);
  epochCount_ = 0;
  epochs_.clear();
}

void BaseSurveyAction::ClearStoredPoints() {
  Lock hold(lock_);
  storedPoints_.clear();
}

bool BaseSurveyAction::StorePoint(const CoordPoint& point, int dataKind, const GUID& parentId) {
  Lock hold(lock_);
  if (!StoreNewPoint(setting_.get(), GetObjectId(), point, dataKind, base_, parentId)) return false;
  storedPoints_.push_back(point);
  return true;
}

}  // namespace SURVEY
