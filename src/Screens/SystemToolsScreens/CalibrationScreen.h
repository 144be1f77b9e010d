#pragma once
// The shared body of the board's calibration screens (compass 286, levels 287): one Start/Cancel
// button, a display driven by a one-second timer, a completion text. Starting switches the
// board's calibration mode on; the run's end and Cancel switch it off again. Leaving the screen
// does not stop a run, but the screen goes once left, and a run that ends with its screen
// switches the mode off then.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class CalibrationScreen : public CKP4BaseScreen {
 public:
  static constexpr unsigned kTickMs = 1000;

  struct Wording {
    const wchar_t* context;      // the title, the captions' translation context
    const wchar_t* instruction;  // the first row
    const wchar_t* completion;   // shown after a full run
    const char* failure;         // the failure messages' first line, untranslated
    float instructionRows;       // the instruction row's height in button heights
    bool defaultInstructionLabel;
    float completionRows;        // the completion row's height in button heights
  };
  // The mode switch answers the board's reply code; it is called from the destructor too, so it
  // must not depend on the derived object.
  using ModeSwitch = int (*)(bool on);

  ~CalibrationScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;

  bool IsCalibrating() const { return calibrating_; }
  CKP4ButtonControl* GetStartButton() const { return startButton_; }
  CKP4ButtonControl* GetDisplay() const { return display_; }
  CKP4LabelControl* GetCompletion() const { return completion_; }
  CKP4LabelControl* GetInstruction() const { return instruction_; }

 protected:
  CalibrationScreen(const ScreenCreateArgs& args, const Wording& wording, ModeSwitch modeSwitch);

  // The display's row; the compass screen frames it with two labels.
  virtual void AddDisplayRow();
  // A run starts: the display's first value.
  virtual int BeginRun() = 0;
  // One tick of a run: the new display value, true once the run is over.
  virtual bool Advance(int& value) = 0;

  CKP4ButtonControl* AddDisplayButton();
  void BuildRows();

 private:
  void SetStartState();
  void OnStart();
  void OnCancel();
  void SwitchOff();
  void Show(int value);

  Wording wording_;
  ModeSwitch modeSwitch_;
  CKP4ButtonControl* startButton_ = nullptr;
  CKP4ButtonControl* display_ = nullptr;
  CKP4LabelControl* completion_ = nullptr;
  CKP4LabelControl* instruction_ = nullptr;
  int value_ = 0;
  bool calibrating_ = false;
};
