#pragma once
// The base of the screens that take keys from a key-set control (the keyboard, the calculator):
// the two key operations the key commands call, and the automation property "EnteredText" with
// the method "EnterString".

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "KeyboardCore/Keys/CKP4KeySet.h"

class CKP4BaseKeyEditorScreen : public CKP4BaseScreen {
 public:
  explicit CKP4BaseKeyEditorScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {}

  virtual void OnKeyboardKeyUp(std::wstring keyId, KP4Keyboard::CKP4KeySwitch keySwitch) = 0;
  virtual void OnKeyboardKeyDown(std::wstring keyId, KP4Keyboard::CKP4KeySwitch keySwitch) = 0;
  // What "EnteredText" answers.
  virtual std::wstring GetEnteredText() const = 0;

  AutoTests::PropertyMap GetAutoTestProperties() const override;
  AutoTests::MethodList GetAutoTestMethods() const override;
};
