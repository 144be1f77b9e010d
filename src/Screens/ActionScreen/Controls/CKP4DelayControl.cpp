/*
 * Draws the state of the survey start delay as three stacked labels. Update takes one snapshot of
 * the timer, works out the seconds left and picks the texts by the snapshot's mode.
 * GetAutoTestProperties reads the labels back instead of the timer, so it reports what was last
 * put on the screen.
 */
#include "Screens/ActionScreen/Controls/CKP4DelayControl.h"

#include <cmath>

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Survey/SurveyDelay.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {


CKP4DelayControl::CKP4DelayControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                   const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 180, 180, templates) {
  SetName(L"Delay");
  SetDrawBackground(false);
  // The three labels must be made before the Update at the end of the constructor, which writes
  // through these pointers.
  top_ = AddTileLabel(*this, 0, 20, 180, 26, templates.GetSmallDelayLabel().Storage());
  counter_ = AddTileLabel(*this, 0, 0, 180, 180, templates.GetLargeDelayLabel().Storage());
  bottom_ = AddTileLabel(*this, 0, 125, 180, 23, templates.GetSmallDelayLabel().Storage());
  SetObjectFlagDeep(this, true, 1);
  SetGrayedOut(true);
  Update();
}

void CKP4DelayControl::Update() {
  const SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  // Mode, delay and elapsed time come from the same reading, so the captions cannot belong to one
  // state and the number to another.
  const SURVEY::SurveyDelay::Snapshot state = delay->Read();
  const std::wstring left = std::to_wstring(SURVEY::SurveyDelay::SecondsLeft(state.delay, state.elapsed));
  bool changed = false;
  auto show = [&](const std::wstring& top, const std::wstring& counter, const std::wstring& bottom) {
    // The |= always evaluates its right side, so a change in one label does not keep the others
    // from being set.
    changed |= SetLabelText(*top_, top);
    changed |= SetLabelText(*counter_, counter);
    changed |= SetLabelText(*bottom_, bottom);
  };
  switch (state.mode) {
    case SURVEY::SurveyDelay::kIdle: show(L"", L"", L""); break;
    case SURVEY::SurveyDelay::kStartPending: show(Tr(L"Delay"), left, Tr(L"Seconds")); break;
    case SURVEY::SurveyDelay::kStopPending: show(Tr(L"Computing"), left, Tr(L"Base")); break;
    // An unlisted mode leaves the last texts standing and reports no change.
    default: break;
  }
  InvalidateIfChanged(changed);
}

AutoTests::PropertyMap CKP4DelayControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["Name"] = Util::WideToUtf8(LabelText(*top_));
  properties["Counter"] = Util::WideToUtf8(LabelText(*counter_));
  properties["DownLabel"] = Util::WideToUtf8(LabelText(*bottom_));
  return properties;
}

}  // namespace ActionScreen
