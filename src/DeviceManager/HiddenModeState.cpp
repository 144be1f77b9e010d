#include "DeviceManager/HiddenModeState.h"

#include <algorithm>

void HiddenModeState::ApplySwitch(bool on, bool markerFound, int level) {
  if (!markerFound) {
    Set(false, 1);
    return;
  }
  Set(on, level);
}

void HiddenModeState::Set(bool on, int level) {
  on_.store(on);
  updateLevel_.store(std::clamp(level, 0, kMaxUpdateLevel));
}

HiddenModeState& ProgramHiddenModeState() {
  static HiddenModeState state;
  return state;
}
