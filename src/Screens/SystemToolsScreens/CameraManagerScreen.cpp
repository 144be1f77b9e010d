/*
 * Keeps three sliders, three stored settings and the camera's own values in step. The constructor
 * binds each slider to its setting and subscribes the screen to the same settings; DoInitialize
 * then loads the camera's values into both, and from there a changed setting arrives in OnChanged,
 * which writes it to the camera. OnActivate and OnDeactivate bracket the time in which ownership_
 * holds the camera. One index from 0 to 2 runs through kProperties, kSettings, sliders_ and the
 * two value helpers, so their orders must agree.
 */
#include "Screens/SystemToolsScreens/CameraManagerScreen.h"

#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Settings/Interfaces/ISettingObject.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Camera Manager";
constexpr ImageResource_t kDecrease[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC,
                                          IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC_PRESSED};
constexpr ImageResource_t kIncrease[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC,
                                          IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC_PRESSED};
constexpr int kStep = 10;
constexpr int kMaximum = 100;

struct Property {
  const wchar_t* label;
  const wchar_t* down;
  const wchar_t* up;
};
constexpr Property kProperties[3] = {{L"Brightness:", L"Brightness down", L"Brightness up"},
                                     {L"Contrast:", L"Contrast down", L"Contrast up"},
                                     {L"Saturation:", L"Saturation down", L"Saturation up"}};

// The variable exists for its initialiser: RegisterScreen runs during static initialisation, and
// its result is not read here.
[[maybe_unused]] const bool registered = RegisterScreen(
    CameraManagerScreen::kScreenId, kContext, &CreateScreen<CameraManagerScreen>, ScreenStyles::kSettings, 1);

// Without a camera the stored setting stands in, so the sliders still get a value. The index goes
// unchecked into kSettings on that path and must be 0 to 2; with a camera, anything but 0 and 1
// reads the saturation.
int CameraValue(WQCamera* camera, int index) {
  if (!camera) return Settings::GetValueIntById(CameraManagerScreen::kSettings[static_cast<std::size_t>(index)]);
  switch (index) {
    case 0: return camera->GetBrightness();
    case 1: return camera->GetContrast();
    default: return camera->GetSaturation();
  }
}

// Does not test the camera for null, unlike CameraValue; the caller has to.
void SetCameraValue(WQCamera* camera, int index, int value) {
  switch (index) {
    case 0: camera->SetBrightness(value); break;
    case 1: camera->SetContrast(value); break;
    default: camera->SetSaturation(value); break;
  }
}

void SetFrameOpaque(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

}  // namespace

CameraManagerScreen::CameraManagerScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  video_ = new CKP4CameraVideoControl(this, 500, 260, 256, 192, 0, 3);
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.SetFirstOption(true);
  // No caption in the bottom line: this screen shows no hints there (the window's hint flag is
  // cleared below).
  bottomLine.SetSecondOption(false);
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  // Pushed on top of the button height, which is why two row heights are popped after the last
  // button.
  builder->PushRowHeight(60);
  grid.NextRow();
  // The builder's own binder goes first and the global one is the fallback. With neither, the
  // sliders stay unbound.
  KP4Binder* binder = builder->GetBinder() ? builder->GetBinder() : ::GetBinder();
  for (std::size_t i = 0; i < sliders_.size(); ++i) {
    const Property& property = kProperties[i];
    builder->AddLabelSized(ScreenBases::Text(property.label, kContext), nullptr, true);
    sliders_[i] = builder->AddIconSlider(ScreenBases::Text(property.down, kContext).Text,
                                         ScreenBases::Text(property.up, kContext).Text, kDecrease, kIncrease);
    if (sliders_[i]) {
      // The range before the binding, so that the binder's first value lands inside it.
      sliders_[i]->SetMinimum(0);
      sliders_[i]->SetMaximum(kMaximum);
      sliders_[i]->SetStep(kStep);
      if (binder) binder->Bind(sliders_[i], kSettings[i]);
    }
    grid.NextRow();
  }
  grid.AddSpacer(30, 30);
  grid.NextRow();
  builder->AddButton(ScreenBases::Text(L"Camera Calibration Manager", kContext), kCalibrationManagerId);
  grid.NextRow();
  grid.AddSpacer(30, 30);
  grid.NextRow();
  // The id leads to the sky plot screen, 26, although the caption speaks of the experimental
  // camera.
  builder->AddButton(ScreenBases::Text(L"Camera Experimental", kContext), kSkyPlotId);
  builder->PopRowHeight();
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler())
    for (const char* setting : kSettings) observers->Subscribe(setting, this);
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
}

CameraManagerScreen::~CameraManagerScreen() {
  // Undoes the constructor's subscriptions, so that the handler keeps no pointer to a destroyed
  // screen.
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->UnsubscribeAll(this);
}

void CameraManagerScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  WQCamera* camera = CameraViews::GetCamera();
  // Sliders and settings start from what the camera holds now.
  for (std::size_t i = 0; i < sliders_.size(); ++i) {
    const int value = CameraValue(camera, static_cast<int>(i));
    if (sliders_[i]) sliders_[i]->SetValue(value);
    // With no camera the value came from this same setting, so the write leaves it as it was.
    Settings::SetValue(kSettings[i], value, 0);
  }
}

void CameraManagerScreen::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  // Held as a std::string so that the comparison below goes by characters; two plain pointers
  // would compare addresses. An id that matches none of the three settings ends the loop without
  // effect.
  const std::string id = object->GetId().Text();
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    if (id != kSettings[i]) continue;
    if (WQCamera* camera = CameraViews::GetCamera())
      SetCameraValue(camera, static_cast<int>(i), Settings::GetValueIntById(kSettings[i]));
    return;
  }
}

void CameraManagerScreen::OnActivate() {
  SetFrameOpaque(false);
  // Taken before the preview is refreshed, so that the refresh finds the camera already switched
  // to this screen's mode.
  ownership_.Take(CameraViews::GetCamera());
  if (video_) video_->RefreshPreview();
}

// The camera goes back before the window turns opaque and the base class finishes. Restore does
// nothing when OnActivate found no camera.
void CameraManagerScreen::OnDeactivate() {
  if (video_) video_->clearOpacity = 1.0f;
  ownership_.Restore(CameraViews::GetCamera());
  SetFrameOpaque(true);
  CKP4BaseScreen::OnDeactivate();
}
