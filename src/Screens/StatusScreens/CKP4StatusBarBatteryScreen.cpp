/*
 * Lays out the LED page row by row and carries the back-LED states between the device and the
 * check boxes. The constructor creates and binds the controls, DoInitialize then overwrites the
 * four boxes with what the device reports, and the destructor sends the boxes' final states back.
 * The front-LED sliders take no part in that exchange: they work through their two settings. The
 * device is looked up again at each use and may be null.
 */
#include "Screens/StatusScreens/CKP4StatusBarBatteryScreen.h"

#include "Commands/ApplicationCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "DeviceManager/WQKP4Device.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/SliderSetup.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Styles.h"

namespace {

constexpr const char* kRed = "Stng/Common/DisplayAudio/RedBrightness";
constexpr const char* kGreen = "Stng/Common/DisplayAudio/GreenBrightness";
// Settings, captions, backLeds_ and the arguments of SetBackLeds and GetBackLeds share one order:
// green 1, red 1, green 2, red 2. Changing it in one place alone would switch the wrong LED.
const char* const kBackLeds[] = {"Stng/Orvante/BackLEDs/green1", "Stng/Orvante/BackLEDs/red1",
                                 "Stng/Orvante/BackLEDs/green2", "Stng/Orvante/BackLEDs/red2"};
const wchar_t* const kBackLedCaptions[] = {L"Bk.Green LED1", L"Bk.Red LED1", L"Bk.Green LED2", L"Bk.Red LED2"};

const Localization::ContextTexts Text(L"LEDs");

const bool registered = RegisterScreen(CKP4StatusBarBatteryScreen::kScreenId, L"LEDs", &CreateScreen<CKP4StatusBarBatteryScreen>, 8, 0);

}  // namespace

CKP4StatusBarBatteryScreen::CKP4StatusBarBatteryScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  if (WQKP4Device* device = GetStatusBarDevices().GetDevice()) device->LedHook();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddMenuButton(Text(L"Home"), 168);
  grid.NextRow();
  // The exit command is handed to the question instead of the button, so pressing "Exit" on the
  // page only opens the question.
  const CGUICommandPtr question = Commands::MakeQuestionCommand(
      CGUICommandPtr(new Commands::ExitCommand()), Text(L"Exit to Windows").Text,
      Text(L"Do you really want to exit?").Text, Text(L"Continue Work").Text, Text(L"Exit").Text, true);
  exit_ = builder->AddCommandButton(Text(L"Exit"), question);
  // The LED labels are a row of their own: beside the whole-width "Exit" they stood off the screen.
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  const StylesGen::ILabel centred = controlTemplates.GetLabel_Center();
  for (const wchar_t* caption : {L"Front Red LED", L"Front Green LED"}) {
    Localization::TranslatedText text = Text(caption);
    // The translation carries a hint along with the text; a plain caption is shown without one.
    text.Hint = eC_String();
    builder->AddLabelSized(text, &centred.Storage(), false);
  }
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  const ImageResource_t left[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC, IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC_PRESSED};
  const ImageResource_t right[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC, IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC_PRESSED};
  red_ = builder->AddIconSlider(Text(L"Decrease red brightness").Text, Text(L"Increase red brightness").Text, left, right);
  green_ = builder->AddIconSlider(Text(L"Decrease green brightness").Text, Text(L"Increase green brightness").Text,
                                  left, right);
  grid.SetRowGapNormal();
  grid.NextRow();
  // Quarter width lets the four back-LED boxes share one row.
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  for (int i = 0; i < 4; ++i) backLeds_[i] = builder->AddBoundCheckBox(Text(kBackLedCaptions[i]), kBackLeds[i]);
  // Both ranges are set before the bindings below, so that the first value a binding brings meets
  // a slider that already runs from 0 to 10 in single steps.
  SliderSetup::SetRange(red_, kRed, kLevels, 1);
  SliderSetup::SetRange(green_, kGreen, kLevels, 1);
  SliderSetup::Bind(*builder, red_, kRed);
  SliderSetup::Bind(*builder, green_, kGreen);
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  powerStatistics_ = builder->AddButton(Text(L"Power Statistics"), 227);
  // Comes after the last control has been added, so that the whole page is laid out in one pass.
  grid.Arrange();
}

CKP4StatusBarBatteryScreen::~CKP4StatusBarBatteryScreen() {
  WQKP4Device* device = GetStatusBarDevices().GetDevice();
  // Without a device the boxes' states have nowhere to go and are dropped.
  if (!device) return;
  bool leds[4] = {};
  // A box that was not created counts as off. With only the first and last boxes checked, the
  // device gets true, false, false, true.
  for (int i = 0; i < 4; ++i) leds[i] = backLeds_[i] && backLeds_[i]->IsChecked();
  device->SetBackLeds(leds[0], leds[1], leds[2], leds[3]);
  // Read back as the device would report them; nothing uses them further.
  device->GetBackLeds(leds[0], leds[1], leds[2], leds[3]);
}

void CKP4StatusBarBatteryScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The base class goes first, so the device's states are the last thing written to the boxes
  // here.
  CKP4BaseScreen::DoInitialize(dto);
  // These values stand when there is no device, and all four boxes are then cleared, whatever they
  // showed before.
  bool leds[4] = {};
  if (WQKP4Device* device = GetStatusBarDevices().GetDevice()) device->GetBackLeds(leds[0], leds[1], leds[2], leds[3]);
  for (int i = 0; i < 4; ++i)
    if (backLeds_[i]) backLeds_[i]->SetChecked(leds[i]);
}

bool LedsScreenRegistered() { return registered; }
