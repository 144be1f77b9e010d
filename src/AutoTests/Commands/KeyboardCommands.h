#pragma once
// Text for the on-screen keyboard: put a text into the entry being edited, and confirm it as the
// keyboard's OK key does. The commands act on the program's keyboard state (its request, whether
// or not the keyboard screen is shown), unless a key-editor screen with a request of its own (the
// calculator) installs its editor here.

#include <string>

#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "Commands/BasicCommand.h"

namespace AutoTests {

class IKeyboardEditor {
 public:
  virtual ~IKeyboardEditor() = default;
  virtual void SetText(const std::wstring& text) = 0;
  // False, with the reason, when the entry refused the text and stored nothing.
  virtual bool Confirm(std::wstring& message) = 0;
};

// Not owned; null uninstalls. GUI thread.
void SetKeyboardEditor(IKeyboardEditor* editor);
// The installed editor; else the keyboard state's.
IKeyboardEditor* GetKeyboardEditor();

// The keyboard screen while it is shown: redrawn when a text from outside has gone into the
// state's buffer.
class IShownKeyboard {
 public:
  virtual ~IShownKeyboard() = default;
  virtual void RedrawText() = 0;
};
// Not owned; null uninstalls. GUI thread.
void SetShownKeyboard(IShownKeyboard* keyboard);
IShownKeyboard* GetShownKeyboard();

class KeyboardDataSetCommand : public ::Commands::BasicCommand {
 public:
  explicit KeyboardDataSetCommand(std::wstring text) : text_(std::move(text)) {}
  void Execute() override;

 private:
  std::wstring text_;
};

class KeyboardDoneCommand : public ::Commands::BasicCommand {
 public:
  void Execute() override;
  bool Accepted() const { return accepted_; }
  const std::wstring& GetMessage() const { return message_; }

 private:
  bool accepted_ = false;
  std::wstring message_;
};

namespace RpcCommandHandlers {

// "EnterString" of the key editor screens: the text, then OK, run at once on the GUI thread; an
// error with the entry's reason when it refused the text.
class EnterStringAutoTestMethod : public CountedAutoTestMethod {
 public:
  EnterStringAutoTestMethod() : CountedAutoTestMethod("EnterString", "(\"Text\")", 3) {}
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override;
};

}  // namespace RpcCommandHandlers
}  // namespace AutoTests
