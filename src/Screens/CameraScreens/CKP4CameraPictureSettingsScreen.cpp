#include "Screens/CameraScreens/CKP4CameraPictureSettingsScreen.h"

#include <new>

#include "Commands/CameraCommands/CameraCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraScreenText.h"
#include "Styles.h"

namespace {

using CameraScreens::Text;
const wchar_t* const kContext = L"Video Settings";
constexpr int kFrontSensor = 0;
constexpr int kFillControl = 3;
constexpr float kLabelRowHeight = 36;
const char* const kPictureSettings[3] = {CKP4CameraPictureSettingsScreen::kBrightness,
                                         CKP4CameraPictureSettingsScreen::kContrast,
                                         CKP4CameraPictureSettingsScreen::kSaturation};

void SetMainWindowOpacityPass(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

void SetSliderRange(CKP4IconSliderControl* slider, int value) {
  slider->SetMinimum(0);
  slider->SetMaximum(100);
  slider->SetStep(CKP4CameraPictureSettingsScreen::kSliderStep);
  slider->SetValue(value);
}

}  // namespace

CKP4CameraPictureSettingsScreen::CKP4CameraPictureSettingsScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  video_ = new CKP4CameraVideoControl(this, 500, 260, 256, 192, kFrontSensor, kFillControl);
  video_->SetClickThrough(true);
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);

  GridLayout& grid = builder->GetGrid();
  grid.UseZeroGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushRowHeight(60);
  grid.NextRow();
  const StylesGen::ILabel bold = controlTemplates.GetLabelBold_Center();
  const ImageResource_t decrease[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC,
                                       IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC_PRESSED};
  const ImageResource_t increase[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC,
                                       IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC_PRESSED};
  struct Row {
    const wchar_t* label;
    const wchar_t* down;
    const wchar_t* up;
  };
  const Row rows[3] = {{L"Brightness:", L"Brightness down", L"Brightness up"},
                       {L"Contrast:", L"Contrast down", L"Contrast up"},
                       {L"Saturation:", L"Saturation down", L"Saturation up"}};
  KP4Binder* binder = builder->GetBinder() ? builder->GetBinder() : ::GetBinder();
  // At 60 pixels a row, with the two spacers above the reset button, the button would start at
  // y 480, off the 480-pixel screen (the bottom line begins at 424). The labels take 36 pixels
  // and the reset button follows the last slider: it lies at 348 to 408.
  for (int i = 0; i < 3; ++i) {
    builder->PushRowHeight(kLabelRowHeight);
    builder->AddLabelSized(Text(rows[i].label, kContext), &bold.Storage(), false);
    grid.NextRow();
    builder->PopRowHeight();
    sliders_[i] = builder->AddIconSlider(Text(rows[i].down, kContext).Text, Text(rows[i].up, kContext).Text, decrease,
                                         increase);
    // The range before the binding, so the first value the binder shows lands on a step.
    SetSliderRange(sliders_[i], 50);
    if (binder) binder->Bind(sliders_[i], kPictureSettings[i]);
    grid.NextRow();
  }
  reset_ = builder->AddCommandButton(Text(L"Reset to defaults", kContext),
                                     CGUICommandPtr(new Commands::CamManResetToDefaults()), nullptr);
  grid.NextRow();
  grid.AddSpacer(30, 30);
  grid.NextRow();
  grid.Arrange();

  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler())
    for (const char* id : kPictureSettings) handler->Subscribe(id, this);
}

CKP4CameraPictureSettingsScreen::~CKP4CameraPictureSettingsScreen() {
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) handler->UnsubscribeAll(this);
}

void CKP4CameraPictureSettingsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  WQCamera* camera = CameraViews::GetCamera();
  const int values[3] = {camera ? camera->GetBrightness() : Settings::GetValueIntById(kBrightness),
                         camera ? camera->GetContrast() : Settings::GetValueIntById(kContrast),
                         camera ? camera->GetSaturation() : Settings::GetValueIntById(kSaturation)};
  for (int i = 0; i < 3; ++i) {
    const int value = values[i] >= 0 && values[i] <= 100 ? values[i] : 50;
    SetSliderRange(sliders_[i], value);
    Settings::SetValue<int>(kPictureSettings[i], value, Settings::kStoreAndMap);
  }
}

void CKP4CameraPictureSettingsScreen::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  WQCamera* camera = CameraViews::GetCamera();
  if (!camera) return;
  const std::string id = object->GetId().Text();
  const int value = Settings::GetValueIntById(id.c_str());
  if (id == kBrightness)
    camera->SetBrightness(value);
  else if (id == kContrast)
    camera->SetContrast(value);
  else if (id == kSaturation)
    camera->SetSaturation(value);
}

void CKP4CameraPictureSettingsScreen::OnActivate() {
  SetMainWindowOpacityPass(false);
  WQCamera* camera = CameraViews::GetCamera();
  ownsCamera_ = camera != nullptr;
  if (!camera) return;
  wasRunning_ = camera->IsRunning();
  if (camera->IsInitialized()) {
    savedSensor_ = camera->GetSensorIndex();
    if (wasRunning_) camera->Stop();
    savedMode_ = camera->GetMode();
    camera->SetMode({0, false});
  } else {
    camera->Initialize(0);
    camera->ApplyMode640x480();
    savedMode_ = camera->GetMode();
  }
  // The results go unused: every wait of the camera is bounded, and a camera that does not
  // answer only leaves the picture dark while the sliders keep working.
  camera->Start();
  camera->SelectSensor(kFrontSensor);
  video_->RefreshPreview();
}

void CKP4CameraPictureSettingsScreen::OnDeactivate() {
  video_->clearOpacity = 1.0f;
  WQCamera* camera = CameraViews::GetCamera();
  if (camera && ownsCamera_) {
    if (!wasRunning_) camera->Stop();
    if (camera->GetSensorIndex() != savedSensor_) camera->SelectSensor(savedSensor_);
  }
  SetMainWindowOpacityPass(true);
  if (camera && ownsCamera_) camera->SetMode(savedMode_);
  ownsCamera_ = false;
}

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(CameraScreens::kVideoSettingsId, L"Video Settings", &CreateScreen<CKP4CameraPictureSettingsScreen>,
                                                        CameraScreens::kCameraScreensStyle, 0);

}  // namespace
