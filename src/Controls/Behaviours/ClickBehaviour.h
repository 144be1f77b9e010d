#pragma once
// The behaviour of the buttons that switch screens, run a screen's command or edit a bound
// setting: it logs the click and implements the double-click mode. With the mode on, a touch on
// another button than the one clicked last only marks it; the next touch on it goes through.
// After a key release (click filter 0) every click goes through.
//
// The last clicked object is remembered by its life token, never by address: a new button that
// reuses a destroyed one's memory is another object, and the remembered one is never reached.

#include <memory>

#include "Controls/Behaviours/LogBehaviour.h"

class ClickBehaviour : public LogBehaviour {
 public:
  bool DoClick(eC_Value absX, eC_Value absY) override;

  // The program-wide double-click mode: set from its setting at start, then following it.
  static void SetDoubleClickMode(bool on);
  static bool GetDoubleClickMode();
  // 1 after a pointer release, 0 after a key release (the main window writes it); 1 at start.
  // The flag is the screen manager's: it hands its member over with UseClickFilter while it
  // lives (null gives it back); without one a stand-in of this file, starting at 1, holds it.
  static void UseClickFilter(int* flag);
  static void SetClickFilter(int filter);
  static int GetClickFilter();
  // Forgets the last clicked object (start of a run, tests).
  static void ResetLastClicked();
};
