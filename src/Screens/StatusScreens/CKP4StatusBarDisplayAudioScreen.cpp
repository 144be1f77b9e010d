/*
 * Builds a two-column page, then listens to two settings whose changes reach beyond the page: one
 * selects the style pool's theme, the other the double-click mode shared through ClickBehaviour.
 * For the sliders the order is create, set the range, bind. The subscriptions come last in the
 * constructor, when the controls exist, and the destructor removes them. A null observer handler
 * is tolerated: the page still opens but does not hear of those two changes.
 */
#include "Screens/StatusScreens/CKP4StatusBarDisplayAudioScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "DeviceManager/WQKP4Device.h"
#include "Screens/StatusScreens/SliderSetup.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Styles.h"

namespace {

constexpr const char* kBrightness = "Stng/Common/DisplayAudio/Brightness";
constexpr const char* kVolume = "Stng/Common/DisplayAudio/AudioVolume";
constexpr const char* kDoubleClick = "Stng/Common/DisplayAudio/DoubleClick";

const Localization::ContextTexts Text(L"Display/Audio");

}  // namespace

CKP4StatusBarDisplayAudioScreen::CKP4StatusBarDisplayAudioScreen(const ScreenCreateArgs& args)
    : CKP4StatusBarScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  const StylesGen::ILabel bold = controlTemplates.GetLabelBold_Center();
  // One local serves both captions. Each assignment brings a new hint with the translated text, so
  // the hint has to be cleared again before each label is added.
  Localization::TranslatedText caption = Text(L"Brightness");
  caption.Hint = eC_String();
  builder->AddLabelSized(caption, &bold.Storage(), false);
  caption = Text(L"Volume");
  caption.Hint = eC_String();
  builder->AddLabelSized(caption, &bold.Storage(), false);
  builder->PushRowHeight(60);
  grid.NextRow();
  const ImageResource_t brightnessLeft[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC,
                                             IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC_PRESSED};
  const ImageResource_t brightnessRight[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC,
                                              IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC_PRESSED};
  const ImageResource_t volumeLeft[2] = {IMG_SMALLICONS_DISPLAYAUDIO_AUDIODEC, IMG_SMALLICONS_DISPLAYAUDIO_AUDIODEC_PRESSED};
  const ImageResource_t volumeRight[2] = {IMG_SMALLICONS_DISPLAYAUDIO_AUDIOINC, IMG_SMALLICONS_DISPLAYAUDIO_AUDIOINC_PRESSED};
  brightness_ = builder->AddIconSlider(Text(L"Brightness left").Text, Text(L"Brightness right").Text, brightnessLeft,
                                       brightnessRight);
  volume_ = builder->AddIconSlider(Text(L"Volume left").Text, Text(L"Volume right").Text, volumeLeft, volumeRight);
  // The range before the binding, so the first value the binder sets lands on a step.
  SliderSetup::SetRange(brightness_, kBrightness, 100, kSliderStep);
  SliderSetup::SetRange(volume_, kVolume, 100, kSliderStep);
  // The id given to the binding must be the one given to SetRange for the same slider; brightness
  // and volume differ only in these ids and their icons.
  SliderSetup::Bind(*builder, brightness_, kBrightness);
  SliderSetup::Bind(*builder, volume_, kVolume);
  grid.SetRowGapNormal();
  grid.NextRow();
  // From here the first cell of a row holds a display or audio option and the second a tone
  // button, until the last row, which holds two tones. The indices in tones_ follow the order of
  // adding: stand-alone 0, DGPS 1, RTK float 2, transmit 3, RTK fixed 4. GetToneButton hands them
  // out by that index.
  builder->AddBoundCheckBox(Text(L"Display Dark Background"), kDarkBackgrounds);
  tones_[0] = AddToneButton(L"Stand-alone Tone", "Stng/Common/PositionCom/Standalone");
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Turn Off Display"), "Stng/Common/DisplayAudio/TurnOffDisplay", 0, nullptr);
  tones_[1] = AddToneButton(L"DGPS  Tone", "Stng/Common/PositionCom/DGPS");
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Audio Guidance"), "Stng/Temporary/AudioNavigation/On");
  tones_[2] = AddToneButton(L"RTK Float Tone", "Stng/Common/PositionCom/RTKFloat");
  grid.NextRow();
  tones_[3] = AddToneButton(L"Transmit Tone", "Stng/Common/PositionCom/Transmit");
  tones_[4] = AddToneButton(L"RTK Fixed Tone", "Stng/Common/PositionCom/RTKFixed");
  grid.Arrange();
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) {
    handler->Subscribe(kDarkBackgrounds, this);
    // The program's follower keeps the double-click mode as well; the pop-up's own copy makes
    // the box's change hold at once whatever the order the two are told in.
    handler->Subscribe(kDoubleClick, this);
  }
}

CKP4StatusBarDisplayAudioScreen::~CKP4StatusBarDisplayAudioScreen() {
  // The handler was given a bare pointer to this screen, so both subscriptions must end here; a
  // later change would otherwise call a destroyed object.
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) handler->UnsubscribeAll(this);
}

// The setting id is used twice: the button is tied to it, and the tones screen receives it as its
// text argument, which is how one screen serves all five tones. The "RTK Float Tone" button, for
// example, opens screen 410 with "Stng/Common/PositionCom/RTKFloat".
CKP4ValueButtonControl* CKP4StatusBarDisplayAudioScreen::AddToneButton(const wchar_t* caption, const char* settingId) {
  // Each button gets an argument object of its own; a shared one would leave every button with the
  // id set last.
  auto args = std::make_shared<ScreenArgs>();
  args->SetText(settingId);
  const CGUICommandPtr open(new Commands::SwitchToScreen(kTonesScreenId, args, 1));
  return builder->AddValueCommandButton(Text(caption), settingId, open, nullptr);
}

void CKP4StatusBarDisplayAudioScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4StatusBarScreen::DoInitialize(dto);
  if (WQKP4Device* device = GetStatusBarDevices().GetDevice()) device->DisplayHook();
  // The same ranges as in the constructor, applied again once the base class has initialised: 100
  // in steps of 25 gives the five positions 0, 25, 50, 75 and 100.
  SliderSetup::SetRange(brightness_, kBrightness, 100, kSliderStep);
  SliderSetup::SetRange(volume_, kVolume, 100, kSliderStep);
}

void CKP4StatusBarDisplayAudioScreen::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  // Held as a std::string so that the comparisons below compare the text and not the addresses of
  // the constants.
  const std::string id = object->GetId().Text();
  // A set value selects theme 0 and a cleared one theme 1. Without a style pool the change is
  // passed over.
  if (id == kDarkBackgrounds) {
    // Screens built from now on take the theme; this one keeps its look until rebuilt.
    if (Styles::IStylePool* pool = KP4ScreensFactory::Instance()->GetStylePool())
      pool->SetTheme(Settings::GetValueBoolById(kDarkBackgrounds) ? 0 : 1);
  } else if (id == kDoubleClick) {
    // The value is read by id from the settings; the object passed in serves only to tell which
    // setting changed.
    ClickBehaviour::SetDoubleClickMode(Settings::GetValueBoolById(kDoubleClick));
  }
}

namespace {

const bool registered = RegisterScreen(CKP4StatusBarDisplayAudioScreen::kScreenId, L"Display/Audio", &CreateScreen<CKP4StatusBarDisplayAudioScreen>, 8, 0);

}  // namespace

bool DisplayAudioScreenRegistered() { return registered; }
