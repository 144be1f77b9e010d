/*
 * Turns the recorder's durations and the microphone volume into two second counts and two progress
 * bars. Update polls the device manager's sound input, passes the raw figures through
 * MicrophoneFiguresOf, which touches no control, and writes the result to the labels and bars. The
 * tile keeps no figures of its own between refreshes: the automatic-test properties are read back
 * from the label texts, so they show what the last Update wrote.
 */
#include "Screens/ActionScreen/Controls/CKP4MicrophoneControl.h"

#include <algorithm>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Wrappers/KitControls.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/CGUIProgressBar.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

MicrophoneFigures MicrophoneFiguresOf(int elapsedMs, int maximumMs, int volume, bool recording) {
  MicrophoneFigures figures;
  // Both durations are cut to whole seconds, so 1999 ms counts as 1 s.
  figures.elapsedSeconds = elapsedMs / 1000;
  figures.maximumSeconds = maximumMs / 1000;
  // While idle the elapsed time repeats the maximum and the time bar is full: a maximum of 60000
  // ms gives 60, 60 and 100. The volume is ignored, so the level bar stays at 0.
  if (!recording) {
    figures.elapsedSeconds = figures.maximumSeconds;
    figures.timeBar = 100;
    return figures;
  }
  // The unknown volume -1 ends up as an empty bar.
  figures.volumeBar = std::clamp(volume, 0, 100);
  // The first test keeps the division from a zero maximum. The share uses the cut seconds: 15500
  // ms of 60000 ms is 15 / 60, so 25. An elapsed time past the maximum stays at 100.
  if (figures.maximumSeconds > 0 && figures.elapsedSeconds > 0) {
    const float share = static_cast<float>(figures.elapsedSeconds) / static_cast<float>(figures.maximumSeconds) * 100.0f;
    figures.timeBar = static_cast<int>(std::min(share, 100.0f));
  }
  return figures;
}

CKP4MicrophoneControl::CKP4MicrophoneControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 194, 137, templates) {
  SetName(L"Microphone");
  AddTileIcon(*this, 72, 2, IMG_CONTROLS_ACTIONSCREEN_MICROPHONEACTIVE);
  elapsed_ = AddTileLabel(*this, 4, 100, 186, 15, templates.GetLeftMicrophoneLabel().Storage());
  maximum_ = AddTileLabel(*this, 4, 100, 186, 15, templates.GetRightMicrophoneLabel().Storage());
  // The level rises in its upright bar; the white time bar grows over the green.
  volume_ = CreateVerticalProgressBar(this, 40, 8, 14, 112, IMG_CONTROLS_ACTIONSCREEN_VERTICALBARYELLOW,
                                      IMG_CONTROLS_ACTIONSCREEN_VERTICALBARRED, 0, 100, 0);
  volume_->SetClickThrough(true);
  AddTileIcon(*this, 40, 8, IMG_CONTROLS_ACTIONSCREEN_SOUND);
  time_ = CreateProgressBar(this, 4, 124, 186, 7, IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALWHITE,
                            IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALGREEN, 0, 100, 0);
  time_->SetClickThrough(true);
  // Update writes to both labels and both bars, so it has to come after all four are made.
  Update();
}

void CKP4MicrophoneControl::Update() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  SoundIn* sound = manager != nullptr ? manager->GetSoundIn() : nullptr;
  const int volume = sound != nullptr ? sound->GetMicrophoneVolume() : -1;
  if (Util::IsLoggingEnabled()) Util::Log(Tr(L"Microphone Volume=") + std::to_wstring(volume));
  // Without a sound input the idle case applies with zero durations: both labels show 0 and the
  // time bar is full.
  const MicrophoneFigures figures =
      sound != nullptr ? MicrophoneFiguresOf(sound->GetCurrentDuration(), sound->GetMaxDuration(), volume, sound->IsRecording())
                       : MicrophoneFiguresOf(0, 0, volume, false);
  SetLabelText(*elapsed_, std::to_wstring(figures.elapsedSeconds));
  SetLabelText(*maximum_, std::to_wstring(figures.maximumSeconds));
  for (auto [bar, value] : {std::pair{volume_, figures.volumeBar}, std::pair{time_, figures.timeBar}}) {
    bar->SetValue(value);
    bar->InvalidateArea();
  }
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4MicrophoneControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["ElapsedTime"] = Util::WideToUtf8(LabelText(*elapsed_));
  properties["MaxTime"] = Util::WideToUtf8(LabelText(*maximum_));
  return properties;
}

}  // namespace ActionScreen
