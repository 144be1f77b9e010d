#pragma once
// The program's input media: the kit's window input media with a queue through which other
// threads inject events (served first in, first out with the real ones), an input lock, the
// program's event processing and a trace line per event (log category 15).
//
// A turn (`GetEvent`) holds the media's lock for its whole run, the wait for a window event
// included; the lock is served in turn, so another thread's post or question waits at most one
// wait. A post neither wakes that wait nor shortens the next one; its event is served by a later
// turn.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include "GUILIANI_Ex/Input/FairLock.h"
#include "GUILIANI_Ex/Input/InputEventProcessor.h"
#include "GuiKit/Input/CGUIInputWindows.h"

class CGUIInputWindowsEx : public CGUIInputWindows, private InputEventProcessing::IInputDiscarder {
 public:
  // Seconds since the media started; tests hand in a clock of their own.
  using Clock = std::function<double()>;

  // Installs a new media as the kit's current one (the previous one is not deleted; the kit owns
  // the new one), taking ownership of the processor.
  static CGUIInputWindowsEx* CreateInstance(void* window, InputEventProcessing::InputEventProcessorInterface* processor,
                                            std::unique_ptr<INativeEventSource> source = nullptr,
                                            Clock clock = nullptr);
  // The kit's current input media as this class (null when it is another one).
  static CGUIInputWindowsEx* Instance();
  // A key down and a key up of the identifier's virtual key, on the current media.
  static void InjectKeyPress(int key);

  CGUIInputWindowsEx(void* window, InputEventProcessing::InputEventProcessorInterface* processor,
                     std::unique_ptr<INativeEventSource> source = nullptr, Clock clock = nullptr);
  ~CGUIInputWindowsEx() override;

  std::unique_ptr<CGUIEvent> GetEvent(unsigned timeoutMs) override;
  // Any thread; takes ownership.
  void PostEvent(std::unique_ptr<CGUIEvent> event);
  // Any thread: true while events wait in the queue, and while the event the last turn handed
  // out is still being handled (until the GUI thread starts its next turn), so that a caller who
  // waits for false sees what the event did (the command a tapped button posted).
  bool HasPendingEvents() const;
  bool IsInputLocked() const { return lockCount_.load() > 0; }
  // Unlocking first drops the input that piled up while locked.
  void SetInputLocked(bool locked);
  void DiscardPendingInput() override;

 private:
  std::unique_ptr<InputEventProcessing::InputEventProcessorInterface> processor_;
  std::atomic<int> lockCount_{0};
  Clock clock_;
  mutable FairLock mutex_;
  std::deque<InputEventProcessing::QueuedInputEvent> queue_;
  bool handedOut_ = false;
};

