/*
 * Lays out the antenna screen as a grid, row by row, and then keeps it current while it is open.
 * The constructor pushes cell sizes, adds the controls of a row, moves to the next row and
 * arranges the grid once at the end. After that, two sources lead to the same Refresh: a timer
 * callback and a subscription to the antenna type setting. The destructor withdraws both.
 */
#include "Screens/AntennaScreens/CKP4AntennaScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/AntennaScreens/CalibrateCommand.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

const wchar_t* const kContext = L"Antenna";
constexpr const char* kMeasuredHeight = "Stng/Antenna/measured_height";

Localization::TranslatedText Caption(const wchar_t* text) { return ScreenBases::Text(text, kContext); }

}  // namespace

CKP4AntennaScreen::CKP4AntennaScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  const float half = layout.GetButtonWidthHalf();
  const float quarter = layout.GetButtonWidthQuarter();
  // This height and the half width stay pushed to the end of the constructor, so each later pop
  // falls back to them. An unbalanced push or pop further down would resize the cells of the rows
  // after it.
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(half);
  builder->AddButton(Caption(L"Internal"), 260);
  builder->AddButton(Caption(L"Definitions"), 254);
  grid.NextRow();
  builder->AddValueButton(Caption(L"Measured Height"), kMeasuredHeight, 0);
  builder->PushColumnWidth(quarter);
  // Two groups: choosing the antenna type must never clear the orientation.
  builder->BeginRadioGroup();
  builder->AddRadioButton(Caption(L"Slant"), "Stng/Antenna/Orientation/Slant");
  builder->AddRadioButton(Caption(L"Vertical"), "Stng/Antenna/Orientation/Vertical");
  builder->PopColumnWidth();
  grid.NextRow();
  // Three quarters here plus one for Calibrate fill four quarters, as the label and three radio
  // buttons of the type row do.
  builder->PushColumnWidth(half + quarter);
  builder->AddValueButton(Caption(L"External (if connected)"), AntennaScreens::kNameSetting, 256);
  builder->PopColumnWidth();
  builder->PushColumnWidth(quarter);
  calibrate_ = builder->AddCommandButton(Caption(L"Calibrate"), CGUICommandPtr(new AntennaScreens::CalibrateCommand));
  builder->PopColumnWidth();
  grid.NextRow();
  builder->AddValueButton(Caption(L"Ext.Ant.Cable Type"), "Stng/Antenna/CableType", 0);
  builder->AddValueButton(Caption(L"Ext.Ant.Cable Length"), "Stng/Antenna/CableLength", 0);
  grid.NextRow();
  // The type row's own cell size, given back after the row.
  builder->PushColumnWidth(quarter);
  builder->PushRowHeight(layout.GetButtonHeight());
  Localization::TranslatedText label = Caption(L"Antenna Type:");
  label.Hint = eC_String();
  builder->AddLabelSized(label, &controlTemplates.GetLabel().Storage(), false);
  builder->BeginRadioGroup();
  builder->AddRadioButton(Caption(L"Auto"), "Stng/Antenna/Type/Auto");
  builder->AddRadioButton(Caption(L"Int"), "Stng/Antenna/Type/Int");
  builder->AddRadioButton(Caption(L"Ext"), "Stng/Antenna/Type/Ext");
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();

  // Both registrations hand out this object's pointer, so they come last, once the controls exist.
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
  // Without an observer handler the screen still refreshes, by the timer alone.
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler())
    observers->Subscribe(AntennaScreens::kAntennaTypeSetting, this);
}

CKP4AntennaScreen::~CKP4AntennaScreen() {
  // The timer and the observers must forget this object before it is gone, or their next call
  // would reach a destroyed screen.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->UnsubscribeAll(this);
}

// The changed setting is ignored, because Refresh is the same whatever the trigger.
void CKP4AntennaScreen::OnChanged(Settings::ISettingObject*) { Refresh(); }

// The antenna input is no setting: only the timer sees the board switch it.
void CKP4AntennaScreen::DoAnimate(const eC_Value&) { Refresh(); }

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(
    CKP4AntennaScreen::kScreenId, L"Antenna", &CreateScreen<CKP4AntennaScreen>, ScreenStyles::kSettings, 0);

}  // namespace
