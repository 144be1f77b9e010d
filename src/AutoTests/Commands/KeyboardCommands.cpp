#include "AutoTests/Commands/KeyboardCommands.h"

#include "AutoTests/Model/Reply.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Utils/Text/TextConversion.h"

namespace AutoTests {
namespace {

IKeyboardEditor* installedEditor = nullptr;
IShownKeyboard* shownKeyboard = nullptr;

// The program's keyboard state as the editor: the text goes into its buffer as if typed, with both
// checks and nothing written; OK is its Accept.
class StateEditor : public IKeyboardEditor {
 public:
  void SetText(const std::wstring& text) override {
    GetKeyboardEditorState().LoadText(text);
    if (shownKeyboard) shownKeyboard->RedrawText();
  }
  bool Confirm(std::wstring& message) override {
    KeyboardEditorState& state = GetKeyboardEditorState();
    state.Accept();
    if (state.textBuffer.valid) return true;
    message = state.textBuffer.message;
    return false;
  }
};

}  // namespace

void SetKeyboardEditor(IKeyboardEditor* editor) { installedEditor = editor; }

IKeyboardEditor* GetKeyboardEditor() {
  static StateEditor stateEditor;
  return installedEditor ? installedEditor : &stateEditor;
}

void SetShownKeyboard(IShownKeyboard* keyboard) { shownKeyboard = keyboard; }
IShownKeyboard* GetShownKeyboard() { return shownKeyboard; }

void KeyboardDataSetCommand::Execute() {
  GetKeyboardEditor()->SetText(text_);
}

void KeyboardDoneCommand::Execute() {
  accepted_ = GetKeyboardEditor()->Confirm(message_);
}

namespace RpcCommandHandlers {

void EnterStringAutoTestMethod::Execute(IAutoTestIdentifiable*, Telvarin::IRemoteCommandRequest* request) {
  SmartPtr::SharedPtr<KeyboardDataSetCommand> text(new KeyboardDataSetCommand(Util::Utf8ToWide(ParametersOf(request).at(2))));
  text->Do();
  SmartPtr::SharedPtr<KeyboardDoneCommand> done(new KeyboardDoneCommand);
  done->Do();
  if (!done->Accepted()) return ReplyError(request, Util::WideToUtf8(done->GetMessage()));
  ReplyOk(request, "Ok");
}

}  // namespace RpcCommandHandlers
}  // namespace AutoTests
