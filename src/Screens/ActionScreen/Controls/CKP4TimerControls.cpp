#include "Screens/ActionScreen/Controls/CKP4TimerControls.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/CGUIProgressBar.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Screens/ActionScreen/Controls/TimerTexts.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

constexpr eC_Value kWidth = 194, kHeight = 40;

// The bar under the two labels of the accuracy and timed tiles.
CGUIProgressBar* AddTimerBar(CKP4BaseActionScreenControl& tile) {
  // The green share grows over the light grey.
  CGUIProgressBar* bar = CreateProgressBar(&tile, 5, 30, 184, 7, IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALGREEN,
                                           IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALLIGHTGREY, 0, 100, 0);
  // A tap anywhere on the tile runs its command, which sits on the tile's button beside the bar,
  // not above it: a bar that took the tap would hand it up to the tile, which runs nothing.
  bar->SetClickThrough(true);
  return bar;
}

}  // namespace

CKP4ManualTimerControl::CKP4ManualTimerControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Manual Timer");
  AddTileIcon(*this, 4, 4, IMG_CONTROLS_ACTIONSCREEN_TIMEBIG_ICON);
  // The label starts right of the icon and is as wide as the tile: it runs on past the tile's
  // right edge, and the template's alignment decides where the time stands in it.
  elapsed_ = AddTileLabel(*this, 61, 4, kWidth, kHeight, templates.GetLargeTimerLabel().Storage());
  Update();
}

// Each refresh redraws the tile (under the test switch), whether the time moved or not.
void CKP4ManualTimerControl::Update() {
  SetLabelText(*elapsed_, FormatElapsedTime(CurrentElapsedSeconds()));
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4ManualTimerControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["ElapsedTime"] = Util::WideToUtf8(LabelText(*elapsed_));
  return properties;
}

CKP4AccuracyTimerControl::CKP4AccuracyTimerControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                   const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Accuracy Timer");
  AddTileIcon(*this, 87, 4, IMG_CONTROLS_ACTIONSCREEN_TIME_ICON);
  elapsed_ = AddTileLabel(*this, 4, 4, 92, 30, templates.GetSmallTimerLabel().Storage());
  accuracy_ = AddTileLabel(*this, 97, 4, 92, 30, templates.GetAccuracyForTimerLabel().Storage());
  AddTimerBar(*this);
  Update();
  InvalidateIfChanged(true);
}

// Only the construction asks for a redraw; a refresh relies on the labels' own redraw of a new
// text.
void CKP4AccuracyTimerControl::Update() {
  SetLabelText(*elapsed_, FormatElapsedTime(CurrentElapsedSeconds()));
  SetLabelText(*accuracy_, AccuracyLimitText());
}

AutoTests::PropertyMap CKP4AccuracyTimerControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["TimeElapsed"] = Util::WideToUtf8(LabelText(*elapsed_));
  properties["Accuracy"] = Util::WideToUtf8(LabelText(*accuracy_));
  return properties;
}

CKP4TimedTimerControl::CKP4TimedTimerControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Timed Timer");
  icon_ = AddTileIcon(*this, 87, 4, IMG_CONTROLS_ACTIONSCREEN_TIME_ICON);
  // The elapsed time's box runs past the tile's right edge; its template places the text.
  left_ = AddTileLabel(*this, 4, 4, 92, 30, templates.GetSmallTimerLabel().Storage());
  elapsed_ = AddTileLabel(*this, 110, 4, 92, 30, templates.GetSmallTimerLabel().Storage());
  bar_ = AddTimerBar(*this);
  Update();
}

void CKP4TimedTimerControl::Update() {
  const int elapsed = CurrentElapsedSeconds();
  SetLabelText(*elapsed_, FormatElapsedTime(elapsed));
  SetLabelText(*left_, TimedRemainingText(elapsed));
  const int value = static_cast<int>(ProgressBarValue(TimedProgressPercent(elapsed, TimedDurationSeconds())));
  if (bar_->GetValue() != value) bar_->SetValue(value);
  const int icon = Settings::GetValueBoolById("Stng/Gnss/Duration/AutoRepeat") ? IMG_CONTROLS_ACTIONSCREEN_TIMERED_ICON
                                                                               : IMG_CONTROLS_ACTIONSCREEN_TIME_ICON;
  if (icon_->GetImage() != icon) icon_->SetImage(ImageResource_t{icon});
  // Every refresh redraws the tile (under the test switch), as the manual timer does.
  InvalidateIfChanged(true);
}

int CKP4TimedTimerControl::GetBarValue() const { return bar_->GetValue(); }
int CKP4TimedTimerControl::GetIcon() const { return icon_->GetImage(); }

AutoTests::PropertyMap CKP4TimedTimerControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["ElapsedTime"] = Util::WideToUtf8(LabelText(*elapsed_));
  properties["TimeLeft"] = Util::WideToUtf8(LabelText(*left_));
  return properties;
}

}  // namespace ActionScreen
