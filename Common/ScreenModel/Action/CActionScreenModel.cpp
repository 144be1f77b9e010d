/*
 * Implements the action screen's shared state and the free queries around it. Texts pass by copy
 * under the text lock, while the elapsed count has a recursive lock of its own. The title and
 * antenna queries call functions installed through SetActionScreenSources, guarded by a separate
 * file-level lock. Choosing a stake point resolves it at once, whereas choosing a line only stores
 * its two ends.
 */
#include "ScreenModel/Action/CActionScreenModel.h"

#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyManager.h"

namespace SCREEN_MODEL {

int CActionScreenModel::GetElapsedCount() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return elapsedCount_;
}

void CActionScreenModel::SetElapsedCount(int count) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  elapsedCount_ = count;
}

bool CActionScreenModel::ZoomIn(double current, double& next) const {
  // The result is written even when the step is refused, so callers must check the return value
  // before using it. With minScale 0.001, a current scale of 0.002 gives 0.001 and returns false,
  // because the limit itself is excluded.
  next = current / 2.0;
  return next > minScale;
}

bool CActionScreenModel::ZoomOut(double current, double& next) const {
  next = current * 2.0;
  return next < maxScale;
}

CoordinateTexts CActionScreenModel::GetCoordinateTexts() const {
  std::lock_guard<std::mutex> guard(textLock_);
  return coordinateTexts_;
}

void CActionScreenModel::SetCoordinateTexts(const CoordinateTexts& texts) {
  std::lock_guard<std::mutex> guard(textLock_);
  coordinateTexts_ = texts;
}

std::wstring CActionScreenModel::GetSurveyInfoText() const {
  std::lock_guard<std::mutex> guard(textLock_);
  return surveyInfoText_;
}

void CActionScreenModel::SetSurveyInfoText(const std::wstring& text) {
  std::lock_guard<std::mutex> guard(textLock_);
  surveyInfoText_ = text;
}

// The focus request shares this lock but is not a survey text, so it survives the reset.
void CActionScreenModel::ClearSurveyTexts() {
  std::lock_guard<std::mutex> guard(textLock_);
  coordinateTexts_ = CoordinateTexts();
  surveyInfoText_.clear();
}

std::wstring CActionScreenModel::GetFocusRequest() const {
  std::lock_guard<std::mutex> guard(textLock_);
  return focusRequest_;
}

void CActionScreenModel::SetFocusRequest(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(textLock_);
  focusRequest_ = name;
}

namespace {
std::mutex sourcesLock;
ActionScreenSources& Sources() {
  static ActionScreenSources sources;
  return sources;
}
}  // namespace

void SetActionScreenSources(ActionScreenSources sources) {
  std::lock_guard<std::mutex> guard(sourcesLock);
  Sources() = std::move(sources);
}

bool IsOffsetSurvey() {
  // Read once, so both bounds test the same value even if the survey type changes meanwhile.
  const int type = SURVEY::GetCurrentSurveyActionType();
  return type >= 12 && type <= 14;
}

std::wstring GetOffsetSurveyTitle() {
  if (!IsOffsetSurvey()) return std::wstring();
  std::function<std::wstring()> title;
  {
    std::lock_guard<std::mutex> guard(sourcesLock);
    // Copied under the lock but called after its release, so a source that itself calls
    // SetActionScreenSources cannot deadlock on this non-recursive mutex.
    title = Sources().surveyTitle;
  }
  return title ? title() : std::wstring();
}

bool IsTitleVisible() {
  return Settings::GetObjectById("Stng/ActionScreen/Test/title_visibility")->GetValue() == L"on" && !IsOffsetSurvey();
}

int GetAntennaInput() {
  std::function<int()> antenna;
  {
    std::lock_guard<std::mutex> guard(sourcesLock);
    antenna = Sources().antennaInput;
  }
  return antenna ? antenna() : 0;
}

SURVEY::SurveyDelay* GetStartDelayTimer() { return &SURVEY::SurveyManager::GetInstance()->GetSurveyDelay(); }

namespace {

const CoordinateSystem* ManagerSlot(int layerIndex) {
  CoordinateSystemsManager* systems = GetCoordinateSystemsManager();
  if (systems == nullptr || layerIndex < 0 || layerIndex >= static_cast<int>(CoordinateSystemsManager::kSlotCount))
    return nullptr;
  return &systems->GetSlot(static_cast<unsigned>(layerIndex));
}

}  // namespace

void CActionScreenModel::SetStakePointTarget(const GUID& id) {
  // Starts from the new point plus the second id and text already held; whatever the resolver
  // leaves in the choice is then copied back into the model.
  SURVEY::StakeTargetChoice choice{id, secondStakeObjectId, stakeInfoText};
  SURVEY::ResolveStakePointTarget(choice, stakeLayerSystems ? stakeLayerSystems : SURVEY::LayerSystemLookup(&ManagerSlot));
  firstStakeObjectId = choice.pendingFirst;
  secondStakeObjectId = choice.pendingSecond;
  stakeInfoText = choice.targetName;
}

void CActionScreenModel::SetStakeLineTargets(const GUID& start, const GUID& end) {
  // The stake info text keeps its earlier value here.
  firstStakeObjectId = start;
  secondStakeObjectId = end;
}

}  // namespace SCREEN_MODEL
