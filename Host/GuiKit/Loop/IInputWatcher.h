#pragma once
// What sees the input before the tree does: every event the input media hands the loop, and
// every loop turn: the place to count the user's idle time and to keep from the tree the input
// that only ends an idle state.

class CGUIEvent;

class IInputWatcher {
 public:
  virtual ~IInputWatcher() = default;
  // True keeps the event from the tree.
  virtual bool OnInput(const CGUIEvent& event) = 0;
  // Once per loop turn, in the timer phase.
  virtual void OnTurn() = 0;
};
