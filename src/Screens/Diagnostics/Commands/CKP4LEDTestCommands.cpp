/*
 * Plays a repeating light pattern from one shared step counter. The start command rewinds the
 * counter, each change command applies the step it denotes and advances it, and the finish command
 * rewinds it and puts the configured lamp state back.
 */
#include "Screens/Diagnostics/Commands/CKP4LEDTestCommands.h"

#include "Core/Settings/SettingAccessors.h"
#include "Diagnostics/Helpers/CKP4Leds.h"

namespace Diagnostics {
namespace Commands {
namespace LEDTest {
namespace {

struct Step {
  int red, green;
  bool green1, red1, green2, red2;
};
// Brightness comes first, then the back LED flags in the order SetBackLeds takes them.
const Step kSteps[4] = {
    {255, 0, false, true, false, true},
    {0, 0, false, false, false, false},
    {0, 255, true, false, true, false},
    {0, 0, false, false, false, false},
};

}  // namespace

int& StepIndex() {
  static int index = 0;
  return index;
}

void CKP4TimerStartedCommand::Do() { StepIndex() = 0; }

void CKP4TimerChangedCommand::Do() {
  int& index = StepIndex();
  // After the fourth step the index is 4, so the fifth tick starts again at step 0.
  if (index > 3 || index < 0) index = 0;
  const Step& step = kSteps[index];
  Helpers::IKP4Leds& leds = Helpers::GetLeds();
  leds.SetLedBrightness(step.red, step.green);
  leds.SetBackLeds(step.green1, step.red1, step.green2, step.red2);
  ++index;
}

void CKP4TimerFinishedCommand::Do() {
  StepIndex() = 0;
  Helpers::IKP4Leds& leds = Helpers::GetLeds();
  leds.SetLedBrightness(Helpers::BrightnessLevelToValue(Settings::GetValueIntById(kRedBrightness)),
                        Helpers::BrightnessLevelToValue(Settings::GetValueIntById(kGreenBrightness)));
  // The order of kBackLeds must match SetBackLeds: green1, red1, green2, red2.
  leds.SetBackLeds(Settings::GetValueBoolById(kBackLeds[0]), Settings::GetValueBoolById(kBackLeds[1]),
                   Settings::GetValueBoolById(kBackLeds[2]), Settings::GetValueBoolById(kBackLeds[3]));
}

}  // namespace LEDTest
}  // namespace Commands
}  // namespace Diagnostics
