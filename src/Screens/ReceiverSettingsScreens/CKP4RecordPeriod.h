#pragma once
// Screen 312 "Record Period": the fixed list of record periods for the setting handed over (the
// internal memory's or the SD card's period). A choice writes its value and goes back; the choice
// equal to the current value (text for text) has the focus.

#include <vector>

#include "Screens/Bases/BaseSettingEditorScreen.h"

class CKP4ButtonControl;

class CKP4RecordPeriod : public BaseSettingEditorScreen {
 public:
  static constexpr int kScreenId = 312;
  // Seconds; "0.0133333" is one 75th of a second.
  static const std::vector<const wchar_t*>& Periods();

  explicit CKP4RecordPeriod(const ScreenCreateArgs& args);

  void BuildChoices() override;
  void OnActivate() override;

  const std::vector<CKP4ButtonControl*>& GetChoices() const { return choices_; }
  // Null when the current value is none of the periods.
  CKP4ButtonControl* GetCurrentChoice() const { return current_; }

 private:
  void AddChoice(const wchar_t* value);

  std::vector<CKP4ButtonControl*> choices_;
  CKP4ButtonControl* current_ = nullptr;
};
