#include "Screens/Calculator/CalculatorKeyboardRequest.h"

#include "KeyboardCore/State/KeyboardEditorState.h"

namespace KP4Calculator {

std::wstring CalculatorKeyboardRequest::Source::Read() const {
  return entry && entry->read ? entry->read() : std::wstring();
}

void CalculatorKeyboardRequest::Source::Write(const std::wstring& text) {
  if (!entry || !entry->type) return;
  // Accepting writes back the value the state read once the keys were typed: typed again, the
  // shown result would start a new entry and leave the result display at 0.
  if (entry->read && entry->read() == text) return;
  entry->type(text);
}

CalculatorKeyboardRequest::CalculatorKeyboardRequest(Entry entry)
    : entry_(std::move(entry)), converter_(std::make_shared<Converter>()) {}

CalculatorKeyboardRequest::~CalculatorKeyboardRequest() { Detach(); }

void CalculatorKeyboardRequest::Install() {
  converter_->GetSource().entry = &entry_;
  KeyboardEditorArgs args;
  args.converter = converter_;
  SetKeyboardEditorArgs(args);
  KeyboardEditorState& state = GetKeyboardEditorState();
  // The state's default commands go back to the opener; the calculator stays.
  state.SetOkCommand(nullptr);
  state.SetCancelCommand(nullptr);
  state.ReloadText();
}

bool CalculatorKeyboardRequest::Installed() const {
  const KeyboardEditorState& state = GetKeyboardEditorState();
  return converter_->GetSource().entry && state.converter == converter_;
}

void CalculatorKeyboardRequest::Detach() {
  converter_->GetSource().entry = nullptr;
}

}  // namespace KP4Calculator
