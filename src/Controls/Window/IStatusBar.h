#pragma once
// What the main window asks of the top status bar, which is optional and built elsewhere.

class IStatusBar {
 public:
  // Clears the bar's per-screen state before a screen switch.
  virtual void ResetForScreen() = 0;
  // After the program's language changed: texts and buttons again in the new language.
  virtual void OnLanguageChanged() {}

 protected:
  ~IStatusBar() = default;
};
