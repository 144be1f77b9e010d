/*
 * Gives the shared calibration screen the inclinometer wording, the board switch and a plain
 * countdown. It has no counter of its own: the base hands Advance the value on display and stores
 * what comes back.
 */
#include "Screens/SystemToolsScreens/CalibrateLevelsScreen.h"

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Calibrating Levels";

int SwitchImu(bool on) { return GetSystemFacts().setImuCalibration(on); }

const CalibrationScreen::ModeSwitch kSwitch = &SwitchImu;

[[maybe_unused]] const bool registered =
    RegisterScreen(CalibrateLevelsScreen::kScreenId, kContext, &CreateScreen<CalibrateLevelsScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

CalibrateLevelsScreen::CalibrateLevelsScreen(const ScreenCreateArgs& args)
    : CalibrationScreen(args,
                        {kContext,
                         L"Put Orvante Y.Q. on a flat level surface and click\n\"Start\". Calibration will take about "
                         L"three seconds.",
                         L"Calibration complete.", "Can't start inclinometer calibration!\n", 1.2f, false, 1.0f},
                        kSwitch) {
  // Has to wait for this constructor, because it calls a virtual method.
  BuildRows();
}

// Starting at 3, the ticks give 2, 1 and 0; the third one ends the run.
bool CalibrateLevelsScreen::Advance(int& value) {
  --value;
  return value <= 0;
}
