#pragma once
// Screen 88 "Time Of Day": the hours and the minutes of a time, each a value button bound to its
// integer setting and opening that setting's keyboard editor. The screen checks no range of its
// own: what the settings hold is shown, what their editors accept is stored.

#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

class CKP4TimeEditorScreen : public CKP4BaseScreen, public KP4Subject {
 public:
  static constexpr int kScreenId = 88;

  // Arguments that are not a KP4Keyboard::TimeParameters leave both buttons empty and unbound.
  explicit CKP4TimeEditorScreen(const ScreenCreateArgs& args);
  ~CKP4TimeEditorScreen() override;

  CKP4ValueButtonControl* GetHoursButton() const { return hours_; }
  CKP4ValueButtonControl* GetMinutesButton() const { return minutes_; }

 private:
  CKP4ValueButtonControl* hours_ = nullptr;
  CKP4ValueButtonControl* minutes_ = nullptr;
};
