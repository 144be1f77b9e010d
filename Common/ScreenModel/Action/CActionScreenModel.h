#pragma once
// The action screen's model: a state holder that the action screen, its controls, its button
// commands and the survey commands read and write. The request flags are set by any writer
// (survey events arrive on the survey manager's thread) and consumed once by the screen's
// refresh step; they are atomics. The coordinate and survey texts are handed between the
// survey-event thread and the GUI thread under the model's text lock.

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Survey/StakeTargetResolution.h"
#include "Utils/Text/Guid.h"

namespace SURVEY {
class SurveyDelay;
}

namespace SCREEN_MODEL {

// Three coordinate texts, one per axis in axis order.
struct CoordinateTexts {
  std::array<std::wstring, 3> axis;
};

class CActionScreenModel : public BaseScreenModel {
 public:
  // Re-entrant: a reset may run inside another locked section.
  int GetElapsedCount() const;
  void SetElapsedCount(int count);

  // The zoom steps on "Stng/ActionScreen/ScaleValue": the new scale, and whether it is within
  // the limits (halved must stay above minScale, doubled below maxScale).
  bool ZoomIn(double current, double& next) const;
  bool ZoomOut(double current, double& next) const;

  CoordinateTexts GetCoordinateTexts() const;
  void SetCoordinateTexts(const CoordinateTexts& texts);
  std::wstring GetSurveyInfoText() const;
  void SetSurveyInfoText(const std::wstring& text);
  // Survey reset: the three coordinate texts and the survey text are cleared.
  void ClearSurveyTexts();
  // The name of the control the action screen focuses at its next refresh; empty for none.
  std::wstring GetFocusRequest() const;
  void SetFocusRequest(const std::wstring& name);
  // The parcel result the result tile shows: the survey text under the result tile's name;
  // empty after a survey reset.
  std::wstring GetResultName() const { return GetSurveyInfoText(); }
  void SetResultName(const std::wstring& name) { SetSurveyInfoText(name); }

  std::atomic<bool> mapRefreshRequested{false};
  std::atomic<bool> mapResetRequested{false};
  std::atomic<bool> surveyTypeChanged{false};
  std::atomic<int> lastSurveyType{0};
  std::atomic<bool> scaleChanged{true};
  double minScale = 0.001;
  double maxScale = 50000000.0;
  std::atomic<bool> noTransformationModel{true};
  std::atomic<bool> positionNotConvertible{true};
  std::wstring stakeInfoText = L"---";
  GUID firstStakeObjectId{};
  GUID secondStakeObjectId{};
  // The selection handler of the stake-out and stake-survey point lists: the point becomes the
  // first pending id and is resolved into the current action's target at once.
  void SetStakePointTarget(const GUID& id);
  // The selection handler of the stake-line screen: both ends pending, resolved when that
  // screen's settings are applied.
  void SetStakeLineTargets(const GUID& start, const GUID& end);
  // The layers' coordinate systems a target is resolved over; unset, the coordinate-systems
  // manager's slots.
  SURVEY::LayerSystemLookup stakeLayerSystems;
  // The centre panel of shortcut controls replaces the map while set (the info tiles' other
  // layout); the screen's opening closes it.
  std::atomic<bool> alternateLayout{false};
  // The camera picture replaces the map while set; the first page is the front camera.
  std::atomic<bool> overlayActive{false};
  std::atomic<bool> overlayFirstPage{true};
  // Set by the action screen's commands; its next 100 ms step refreshes at once and clears it.
  std::atomic<bool> redrawRequested{true};

 private:
  mutable std::recursive_mutex lock_;
  int elapsedCount_ = 0;
  mutable std::mutex textLock_;
  CoordinateTexts coordinateTexts_;
  std::wstring surveyInfoText_;
  std::wstring focusRequest_;
};

// What the queries below read of other parts of the program; start-up installs them. Without
// them the survey title is empty and the antenna input 0.
struct ActionScreenSources {
  std::function<std::wstring()> surveyTitle;
  std::function<int()> antennaInput;
};
void SetActionScreenSources(ActionScreenSources sources);

// Offset surveys are the survey types 12, 13 and 14.
bool IsOffsetSurvey();
// The current survey's title for an offset survey, else empty.
std::wstring GetOffsetSurveyTitle();
// "Stng/ActionScreen/Test/title_visibility" on and no offset survey.
bool IsTitleVisible();
// 2: the external antenna.
int GetAntennaInput();
// The survey manager's delayed start. Core start-up makes the manager before any screen or the
// status bar asks, and they are gone before it goes.
SURVEY::SurveyDelay* GetStartDelayTimer();

}  // namespace SCREEN_MODEL
