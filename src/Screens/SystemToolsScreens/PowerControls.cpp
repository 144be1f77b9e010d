/*
 * Builds the control blocks used by the power screens: supply line check boxes, back LED boxes and
 * front LED sliders. Captions and setting ids go through the row table, which adds the controls to
 * the caller's builder, while the sliders are made and bound here. The functions return the
 * control pointers so that a screen can keep them or change their state. They add rows in call
 * order and leave the final Arrange to the caller.
 */
#include "Screens/SystemToolsScreens/PowerControls.h"

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/Bases/ScreenTexts.h"

namespace SystemToolsScreens {

namespace PowerLines {
// These constants can be used from other sources because the header declares them extern; a const
// at namespace scope is otherwise local to its source.
const PowerLine kGnss{L"GNSS Board", "Stng/Common/Power/GNSS"};
const PowerLine kUhf{L"UHF", "Stng/Common/Power/UHF"};
const PowerLine kWinCe{L"WinCE Board", "Stng/Common/Power/WinCE"};
const PowerLine kGsm{L"GSM + GPRS", "Stng/Common/Power/GSM_GPRS"};
const PowerLine kComm{L"Comm Board", "Stng/Common/Power/Comm"};
const PowerLine kBtWifi{L"Bluetooth + WiFi", "Stng/Common/Power/BT_WF"};
const PowerLine kBt{L"Bluetooth", "Stng/Common/Power/BT"};
const PowerLine kWifi{L"WiFi", "Stng/Common/Power/WiFi"};
}  // namespace PowerLines

namespace {

constexpr int kBrightnessMaximum = 10;
constexpr const char* kRedBrightness = "Stng/Common/DisplayAudio/RedBrightness";
constexpr const char* kGreenBrightness = "Stng/Common/DisplayAudio/GreenBrightness";
// The normal image first, then the pressed one.
constexpr ImageResource_t kDecrease[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC,
                                          IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC_PRESSED};
constexpr ImageResource_t kIncrease[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC,
                                          IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC_PRESSED};

// A control that is no check box leaves a null in its place, so the positions still match those
// AddRows returned. Test an entry before using it.
std::vector<CKP4CheckBoxControl*> AddBoxes(ScreenBuilder& builder, const std::vector<Row>& rows,
                                           const wchar_t* context) {
  std::vector<CKP4CheckBoxControl*> boxes;
  for (CGUIObject* control : AddRows(builder, rows, context))
    boxes.push_back(dynamic_cast<CKP4CheckBoxControl*>(control));
  return boxes;
}

// Returns null if the builder makes no slider. The decrease and increase texts are translated in
// the given context.
CKP4IconSliderControl* AddSlider(ScreenBuilder& builder, const wchar_t* decrease, const wchar_t* increase,
                                 const char* setting, const wchar_t* context) {
  CKP4IconSliderControl* slider =
      builder.AddIconSlider(ScreenBases::Text(decrease, context).Text,
                            ScreenBases::Text(increase, context).Text, kDecrease, kIncrease);
  if (!slider) return nullptr;
  // The range before the binding, so that the first value the binder sets lands inside it.
  slider->SetMinimum(0);
  slider->SetMaximum(kBrightnessMaximum);
  slider->SetStep(1);
  // The builder's own binder comes first, the global one second. With neither, the slider is still
  // returned, but not tied to its setting.
  if (KP4Binder* binder = builder.GetBinder() ? builder.GetBinder() : ::GetBinder())
    binder->Bind(slider, setting);
  return slider;
}

}  // namespace

// The boxes come back in the order of the lines, so a caller can match box i with line i.
std::vector<CKP4CheckBoxControl*> AddPowerLines(ScreenBuilder& builder, const std::vector<PowerLine>& lines,
                                                const wchar_t* context, bool newRow) {
  std::vector<Row> rows;
  for (const PowerLine& line : lines) rows.push_back(CheckBox(line.caption, line.setting));
  rows = InRowsOf(2, std::move(rows));
  // The empty check matters: front() on an empty vector is undefined.
  if (newRow && !rows.empty()) rows.front().Break();
  return AddBoxes(builder, rows, context);
}

// The result's order is green 1, red 1, green 2, red 2.
std::array<CKP4CheckBoxControl*, 4> AddBackLeds(ScreenBuilder& builder, const wchar_t* context) {
  const std::vector<CKP4CheckBoxControl*> boxes =
      AddBoxes(builder,
               {CheckBox(L"Bk.Green.1", "Stng/Orvante/BackLEDs/green1").Break().Sized(Width::Quarter),
                CheckBox(L"Bk.Red.1", "Stng/Orvante/BackLEDs/red1"),
                CheckBox(L"Bk.Green.2", "Stng/Orvante/BackLEDs/green2"),
                CheckBox(L"Bk.Red.2", "Stng/Orvante/BackLEDs/red2")},
               context);
  // The indexes are not checked, so the table above must keep yielding at least four controls.
  return {boxes[0], boxes[1], boxes[2], boxes[3]};
}

// The column width and row heights pushed here are not popped, so they stay in force for whatever
// the caller adds next.
std::array<CKP4IconSliderControl*, 2> AddFrontLeds(ScreenBuilder& builder, const wchar_t* context) {
  GridLayout& grid = builder.GetGrid();
  const StylesGen::ILayout layout = builder.GetLayout();
  grid.NextRow();
  grid.SetRowGap(layout.GetVerticalGapZero());
  builder.PushColumnWidth(layout.GetButtonWidthHalf());
  builder.PushRowHeight(layout.GetButtonHeightHalf());
  AddRows(builder, {Label(L"Front Red LED"), Label(L"Front Green LED")}, context);
  grid.NextRow();
  grid.SetRowGapSmall();
  // The captions took half a button's height; the sliders get a full one.
  builder.PushRowHeight(layout.GetButtonHeight());
  // Braced initializers run from left to right, so the red slider is added before the green one
  // and has index 0.
  return {AddSlider(builder, L"Decrease red brightness", L"Increase red brightness", kRedBrightness, context),
          AddSlider(builder, L"Decrease green brightness", L"Increase green brightness", kGreenBrightness,
                    context)};
}

}  // namespace SystemToolsScreens
