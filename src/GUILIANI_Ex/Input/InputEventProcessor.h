#pragma once
// What the program does to each input event before the kit sees it: hardware keys mapped to the
// program's key identifiers, fast repeats of Return and the action-screen key dropped, and double
// taps decided by time and distance. Two processors differ in one step only: the generic one
// reads the function keys F1-F10 as the digits 0-9 of its key map, the QX one reads every code as
// it comes. Times are seconds since the input media started, in double precision.

#include <map>
#include <memory>

#include "GuiKit/Events/CGUIEvent.h"

namespace InputEventProcessing {

using KeyMap = std::map<unsigned, unsigned>;  // virtual-key code -> kit key identifier

// Layout 3 (11 keys) and layout 4 (24 keys); any other layout maps nothing.
KeyMap* CreateKeyMap(int layout);

struct QueuedInputEvent {
  std::unique_ptr<CGUIEvent> event;
  double timestamp = 0.0;
};

// Drops the input that piled up behind a guarded key press.
class IInputDiscarder {
 public:
  virtual void DiscardPendingInput() = 0;

 protected:
  virtual ~IInputDiscarder() = default;
};

class InputEventProcessorInterface {
 public:
  virtual ~InputEventProcessorInterface() = default;
  virtual void ProcessKeyEvent(IInputDiscarder& window, QueuedInputEvent& entry) = 0;
  virtual void ProcessMouseEvent(IInputDiscarder& window, QueuedInputEvent& entry) = 0;
  // The lowest virtual-key code mapped to the identifier; 0 when none is.
  virtual unsigned GetVirtualKey(unsigned keyIdentifier) const = 0;
};

class InputEventProcessor : public InputEventProcessorInterface {
 public:
  static constexpr double kRepeatGuardSeconds = 0.4;
  static constexpr double kDoubleTapSeconds = 0.4;
  static constexpr int kDoubleTapDistanceSquared = 2500;

  // Takes ownership of the key map (null: an empty one).
  explicit InputEventProcessor(KeyMap* keyMap);
  void ProcessKeyEvent(IInputDiscarder& window, QueuedInputEvent& entry) override;
  void ProcessMouseEvent(IInputDiscarder& window, QueuedInputEvent& entry) override;
  unsigned GetVirtualKey(unsigned keyIdentifier) const override;

 protected:
  // The code looked up in the key map.
  virtual unsigned LookupCode(unsigned virtualKey) const;

 private:
  std::unique_ptr<KeyMap> keyMap_;
  int lastTapX_ = 0, lastTapY_ = 0;
  double lastTapTime_ = 0.0;
  bool lastTapValid_ = false;
  unsigned guardedKey_ = 0;
  double guardedKeyTime_ = 0.0;
};

class InputEventProcessor_QX : public InputEventProcessor {
 public:
  using InputEventProcessor::InputEventProcessor;

 protected:
  unsigned LookupCode(unsigned virtualKey) const override { return virtualKey; }
};

}  // namespace InputEventProcessing
