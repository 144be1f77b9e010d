#include "AutoTests/Commands/KeyboardCommands.h"

#include "AutoTests/Model/Reply.h"
#include "Utils/Text/TextConversion.h"

namespace AutoTests {
namespace {
IKeyboardEditor* installedEditor = nullptr;
}

void SetKeyboardEditor(IKeyboardEditor* editor) { installedEditor = editor; }
IKeyboardEditor* GetKeyboardEditor() { return installedEditor; }

void KeyboardDataSetCommand::Execute() {
  found_ = installedEditor != nullptr;
  if (found_) installedEditor->SetText(text_);
}

void KeyboardDoneCommand::Execute() {
  found_ = installedEditor != nullptr;
  accepted_ = found_ && installedEditor->Confirm(message_);
}

namespace RpcCommandHandlers {

void EnterStringAutoTestMethod::Execute(IAutoTestIdentifiable*, Telvarin::IRemoteCommandRequest* request) {
  SmartPtr::SharedPtr<KeyboardDataSetCommand> text(new KeyboardDataSetCommand(Util::Utf8ToWide(ParametersOf(request).at(2))));
  text->Do();
  if (!text->FoundKeyboard()) return ReplyError(request, "Can't find keyboard");
  SmartPtr::SharedPtr<KeyboardDoneCommand> done(new KeyboardDoneCommand);
  done->Do();
  if (!done->Accepted()) return ReplyError(request, Util::WideToUtf8(done->GetMessage()));
  ReplyOk(request, "Ok");
}

}  // namespace RpcCommandHandlers
}  // namespace AutoTests
