/*
 * Supplies the compass wording, the board switch and the turn counting to the shared calibration
 * screen. The base's timer calls Advance once a second; the total angle lives in angle_, which
 * BeginRun sets back to zero, and the display gets only the angle within the current turn.
 */
#include "Screens/SystemToolsScreens/CalibrateCompassScreen.h"

#include "Controls/Base/StyleValues.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"
#include "Utils/Paths/ProgramPaths.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Calibrating Compass";

int SwitchCompass(bool on) { return GetSystemFacts().setCompassCalibration(on); }

// A plain function without a screen object, so the base destructor can still call it.
const CalibrationScreen::ModeSwitch kSwitch = &SwitchCompass;

[[maybe_unused]] const bool registered =
    RegisterScreen(CalibrateCompassScreen::kScreenId, kContext, &CreateScreen<CalibrateCompassScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

CalibrateCompassScreen::CalibrateCompassScreen(const ScreenCreateArgs& args)
    : CalibrationScreen(args,
                        {kContext,
                         L"While holding Orvante Y.Q. level/flat, slowly make two complete (360 degrees) rotations. "
                         L"Each rotation should take about 12 seconds. Use Rotation Guide to adjust your rotation. "
                         L"Calibration will automatically stop in 24 seconds.",
                         L"Calibration complete.\nPlease make sure to re-calibrate when environment changes.",
                         "Can't start compass calibration!\n", 1.7f, true, 1.0f},
                        kSwitch) {
  // Called here and not in the base constructor, where the virtual AddDisplayRow would not yet
  // reach this class's version.
  BuildRows();
}

std::wstring CalibrateCompassScreen::BeepSoundPath() { return Util::GetProgramDirectory() + L"/Sounds/gprs_status.wav"; }

// Puts three cells in one row: the guide label, the display button and the unit. The guide is
// right-aligned, so its text ends next to the number.
void CalibrateCompassScreen::AddDisplayRow() {
  const StylesGen::ILabel label = controlTemplates.GetLabel();
  if (CKP4LabelControl* guide =
          builder->AddLabelSized(ScreenBases::Text(L"Rotation Guide", kContext), &label.Storage(), false)) {
    TextStyleValues style = guide->GetStoredTextStyle();
    style.SetFont(static_cast<int>(FontResource_t_FromString(L"FNT_20_BOLD")));
    style.SetHorAlignment(StylesGen::h_Right);
    guide->SetTextStyle(style);
  }
  AddDisplayButton();
  // The unit is as wide as its word: a third-wide cell after the display ran 38 px past the
  // screen's right side.
  builder->AddLabelSized(ScreenBases::Text(L"Degrees", kContext), &label.Storage(), true);
}

bool CalibrateCompassScreen::Advance(int& value) {
  angle_ += kStepDegrees;
  // With steps of 30 this holds at every third tick: 90, 180 and so on to 720, eight beeps in a
  // full run.
  if (angle_ % 90 == 0) GetSystemFacts().playSound(BeepSoundPath());
  // The second turn counts 30..360 again.
  value = angle_ > 360 ? angle_ - 360 : angle_;
  // 720 / 30 makes 24 ticks, which at one tick a second are the 24 seconds the instruction
  // promises.
  return angle_ >= kRunDegrees;
}
