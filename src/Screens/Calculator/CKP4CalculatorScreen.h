#pragma once
// Screen 18: the calculator. Three value displays with the operation sign and "=" between them,
// a message line, and the calculator keys below in place of the bottom line. Every key (and a
// tap on a display) runs through the controller, then the state and the button looks are copied
// onto the controls. Nothing is kept between screen objects, the memory included.
// Automation finds the keys by their key ids and the displays as "Value1Display" to
// "Value3Display". "EnterString" makes the calculator the keyboard editor state's request and
// writes its text there, which types it as keys ("2+3="), then accepts it; "EnteredText" is that
// state's value (the display).

#include <memory>
#include <string>

#include "AutoTests/Commands/KeyboardCommands.h"
#include "Screens/Calculator/CalculatorDisplayPanel.h"
#include "Screens/Calculator/CalculatorKeyboardRequest.h"
#include "Calculator/HandlersSwitcher.h"
#include "Screens/Bases/KeyEditors/CKP4BaseKeyEditorScreen.h"

namespace KP4Calculator {

class CKP4CalculatorScreen : public CKP4BaseKeyEditorScreen, private AutoTests::IKeyboardEditor {
 public:
  static constexpr int kScreenId = 18;

  explicit CKP4CalculatorScreen(const ScreenCreateArgs& args);
  ~CKP4CalculatorScreen() override;

  // A click: the key acts when released.
  void OnKeyboardKeyUp(std::wstring keyId, KP4Keyboard::CKP4KeySwitch keySwitch) override;
  void OnKeyboardKeyDown(std::wstring, KP4Keyboard::CKP4KeySwitch) override {}
  // The keyboard editor state's value while it holds the calculator's request, else the display.
  std::wstring GetEnteredText() const override;
  void OnActivate() override;
  void OnDeactivate() override;
  // The base's objects, every key of the key set under its key id, then the three displays.
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;

  void PressKey(const std::wstring& keyId);
  const CalculatorState& GetState() const { return state_; }
  const ButtonStateMap& GetButtonStates() const { return buttonStates_; }
  const CalculatorDisplayPanel& GetPanel() const { return *panel_; }

 private:
  void SetText(const std::wstring& text) override;
  bool Confirm(std::wstring& message) override;
  void ShowBottomLine(bool shown);
  // The result when one is shown, else the value being typed; the error message after an error.
  std::wstring DisplayedText() const;
  void TypeText(const std::wstring& text);

  CalculatorState state_;
  std::unique_ptr<CalculatorDisplayPanel> panel_;
  std::unique_ptr<CalculatorController> controller_;
  ButtonStateMap buttonStates_;
  CalculatorKeyboardRequest request_;
};

}  // namespace KP4Calculator
