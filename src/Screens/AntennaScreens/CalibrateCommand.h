#pragma once
// "Calibrate" of the antenna screen: the spectrum calibration of the external antenna, offered
// only while the board is up, reports its external input and the antenna type is not "Int".

#include <functional>

#include "Commands/BasicCommand.h"

namespace AntennaScreens {

// What the command asks of the receiver; empty members read the program's device manager.
struct CalibrationFacts {
  std::function<bool()> boardReady;
  // 1 internal, 2 external.
  std::function<int()> antennaInput;
};
void SetCalibrationFacts(CalibrationFacts facts);

class CalibrateCommand : public Commands::BasicCommand {
 public:
  static constexpr int kCalibrationScreenId = 22;
  bool CanExecute() override;
  // The calibration screen without arguments: it keeps no result measured on the internal input.
  void Execute() override;
};

}  // namespace AntennaScreens
