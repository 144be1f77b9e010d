#pragma once
// The LED test's countdown: each second the next of four steps (all red, off, all green, off)
// on the status LED and both back LEDs; at the end the lamps return to what the settings say.

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {
namespace Commands {
namespace LEDTest {

constexpr const char* kRedBrightness = "Stng/Common/DisplayAudio/RedBrightness";
constexpr const char* kGreenBrightness = "Stng/Common/DisplayAudio/GreenBrightness";
constexpr const char* kBackLeds[4] = {"Stng/Orvante/BackLEDs/green1", "Stng/Orvante/BackLEDs/red1",
                                      "Stng/Orvante/BackLEDs/green2", "Stng/Orvante/BackLEDs/red2"};

// The step shared by every LED test screen.
int& StepIndex();

class CKP4TimerStartedCommand : public CKP4TimerTickCommand {
 public:
  using CKP4TimerTickCommand::CKP4TimerTickCommand;
  void Do() override;
};

class CKP4TimerChangedCommand : public CKP4TimerTickCommand {
 public:
  using CKP4TimerTickCommand::CKP4TimerTickCommand;
  void Do() override;
};

class CKP4TimerFinishedCommand : public CKP4TimerTickCommand {
 public:
  using CKP4TimerTickCommand::CKP4TimerTickCommand;
  void Do() override;
};

}  // namespace LEDTest
}  // namespace Commands
}  // namespace Diagnostics
