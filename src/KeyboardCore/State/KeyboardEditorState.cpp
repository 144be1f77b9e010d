#include "KeyboardCore/State/KeyboardEditorState.h"

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "KeyboardCore/Converters/KeyboardTextStyle.h"
#include "KeyboardCore/State/IKeyboardScreens.h"
#include "Localization/Translate.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

#include "Utils/Logging/Log.h"

using KP4Keyboard::CKP4TextBuffer;

namespace {

std::function<void(const std::wstring&)>& MessagePresenter() {
  static std::function<void(const std::wstring&)> presenter;
  return presenter;
}

std::function<void(const CGUICommandPtr&)>& CommandPoster() {
  static std::function<void(const CGUICommandPtr&)> poster;
  return poster;
}

void ShowMessage(const std::wstring& text) {
  if (MessagePresenter()) return MessagePresenter()(text);
  if (KP4Keyboard::IKeyboardScreens* screens = KP4Keyboard::GetKeyboardScreens()) screens->ShowMessage(text);
}

void Post(const CGUICommandPtr& command) {
  if (!command) return;
  if (CommandPoster()) return CommandPoster()(command);
  CGUICommandHandler::Instance().AddCommand(command);
}

CGUICommandPtr Back() {
  KP4Keyboard::IKeyboardScreens* screens = KP4Keyboard::GetKeyboardScreens();
  return screens ? screens->MakeBackCommand() : CGUICommandPtr();
}

}  // namespace

KeyboardEditorArgs::KeyboardEditorArgs()
    : caption(Localization::Translate(eC_String(L"Keyboard"), eC_String(L"Keyboard")).Text.ToWide()) {}

void KeyboardEditorState::SetPresenters(std::function<void(const std::wstring&)> showMessage,
                                        std::function<void(const CGUICommandPtr&)> post) {
  MessagePresenter() = std::move(showMessage);
  CommandPoster() = std::move(post);
}

void KeyboardEditorState::Reset() {
  format.clear();
  caption = L"Keyboard";
  layoutId = KP4Keyboard::kEmptyLayout;
  multiLine = 0;
  insertMode = 0;
  secret = false;
  converter = std::make_shared<KP4Keyboard::CKP4IdleConverter>();
  validation = std::make_shared<KP4Keyboard::CKP4WithoutValidation>();
}

void KeyboardEditorState::ResetBuffer() {
  textBuffer.Reset(KP4Keyboard::DefaultColumnWidth());
  textBuffer.format = format;
}

KP4Keyboard::CKP4TextBuffer& KeyboardEditorState::ReloadText() {
  ResetBuffer();
  if (converter) converter->Fill(textBuffer);
  return textBuffer;
}

KP4Keyboard::CKP4TextBuffer& KeyboardEditorState::SetValueText(const std::wstring& text) {
  if (converter) converter->SetValueText(text);
  return ReloadText();
}

std::wstring KeyboardEditorState::GetValueText() { return converter ? converter->GetValueText() : std::wstring(); }

std::wstring KeyboardEditorState::GetShownValueText() {
  const std::wstring text = GetValueText();
  return secret ? std::wstring(text.size(), L'*') : text;
}

bool KeyboardEditorState::LoadText(const std::wstring& text) {
  ResetBuffer();
  bool ok = converter && converter->FillFromText(textBuffer, text);
  if (validation) {
    // The final check judges the text as it came, before the live check may correct it.
    CKP4TextBuffer asGiven = textBuffer;
    validation->FinalCheck(asGiven);
    validation->LiveCheck(textBuffer);
    ok = ok && asGiven.valid && textBuffer.valid;
    if (!asGiven.valid) textBuffer.message = asGiven.message;
  }
  textBuffer.valid = ok;
  return ok;
}

void KeyboardEditorState::Accept() {
  // The live check has judged the text after each key; only the final check runs now.
  if (validation) validation->FinalCheck(textBuffer);
  if (!textBuffer.valid) {
    ShowMessage(textBuffer.message);
    return;
  }
  if (converter) converter->Apply(textBuffer);
  // A secret's value never reaches the log.
  const std::wstring logged = secret ? std::wstring(L"***") : GetValueText();
  Util::Log(L"\"", false, Util::LogUserClickActivity);
  Util::Log(logged, false, Util::LogUserClickActivity);
  Util::Log(L"\" typed by user", true, Util::LogUserClickActivity);
  Post(okCommand);
}

void KeyboardEditorState::Cancel() {
  Post(cancelCommand);
}

KeyboardEditorState& GetKeyboardEditorState() {
  // The program's working memory holds it; without one (the keyboard's library on its own) a
  // state of its own.
  static std::shared_ptr<void> standalone;
  MemStorage* memory = GetMemStorage();
  std::shared_ptr<void>& held = memory ? memory->keyboardEditorState : standalone;
  // Only this function fills the slot, so what it holds is always a state.
  if (!held) held = std::make_shared<KeyboardEditorState>();
  return *static_cast<KeyboardEditorState*>(held.get());
}

void SetKeyboardEditorArgs(KeyboardEditorArgs args) {
  KeyboardEditorState& state = GetKeyboardEditorState();
  state.Reset();
  state.format = args.format;
  state.layoutId = args.layoutId;
  state.caption = args.caption;
  state.insertMode = unsigned(args.insertMode);
  state.multiLine = unsigned(args.multiLine);
  state.secret = args.secret;
  if (args.converter) state.converter = args.converter;
  if (args.validation) state.validation = args.validation;
  state.okCommand = args.okCommand ? args.okCommand : Back();
  state.cancelCommand = args.cancelCommand ? args.cancelCommand : Back();
}

CGUICommandPtr MakeKeyboardBackCommand() { return Back(); }

void SetOkCommand(const CGUICommandPtr& command) { GetKeyboardEditorState().SetOkCommand(command); }
void SetCancelCommand(const CGUICommandPtr& command) { GetKeyboardEditorState().SetCancelCommand(command); }
