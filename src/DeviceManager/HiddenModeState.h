#pragma once
// The device manager's hidden-mode record: whether the hidden service mode is on and the update
// level it grants (0 the user's screens, 1 and 2 with "Reset" and the update settings, 3 with the
// choice of software). The hidden-mode switch writes it; the update and versions screens read it.
// Atomics: written once by the switch, read on the GUI thread.

#include <atomic>

class HiddenModeState {
 public:
  static constexpr int kMaxUpdateLevel = 3;

  bool IsOn() const { return on_.load(); }
  int GetUpdateLevel() const { return updateLevel_.load(); }

  // The switch's outcome: without its marker the mode stays off and the update level is 1.
  void ApplySwitch(bool on, bool markerFound, int level);
  // Tests and the switch itself; a level outside 0 .. 3 is held to the range.
  void Set(bool on, int level);

 private:
  std::atomic<bool> on_{false};
  std::atomic<int> updateLevel_{0};
};

// The program's record, kept with the device manager for the whole run.
HiddenModeState& ProgramHiddenModeState();
