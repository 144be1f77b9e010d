#pragma once
// The window's input media: takes events from a native source and gives keyboard events
// without a key identifier the kit identifier of their virtual-key code. The program derives
// its own media from this class and calls GetEvent of the base.

#include <memory>

#include "GuiKit/Input/CGUIInputMedia.h"
#include "GuiKit/Input/INativeEventSource.h"

class CGUIInputWindows : public CGUIInputMedia {
 public:
  // Without a source an empty scripted source is used (waits, wakes, delivers nothing).
  explicit CGUIInputWindows(void* nativeWindow, std::unique_ptr<INativeEventSource> source = nullptr);

  std::unique_ptr<CGUIEvent> GetEvent(unsigned timeoutMs) override;
  void WakeUp() override { source_->Wake(); }

  INativeEventSource* GetSource() const { return source_.get(); }
  void* GetNativeWindow() const { return window_; }
  void DiscardPendingInput() { source_->DiscardPendingInput(); }

  // The kit identifier of a Windows virtual-key code (Return 1, arrows 2-5, page keys 6-7,
  // Escape 8, Delete 9, Backspace 10, Tab 11, Home 12, End 13), GK_NONE for any other code.
  static GUIKeyIdentifier_t MapVirtualKey(unsigned virtualKey);

 private:
  void* window_;
  std::unique_ptr<INativeEventSource> source_;
};
