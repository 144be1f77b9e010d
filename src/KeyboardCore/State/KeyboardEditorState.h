#pragma once
// The keyboard request and the one program-wide editing state it is copied into. A caller fills
// KeyboardEditorArgs (or lets SetKeyboardEditorForSetting fill the state from a setting) and
// switches to the keyboard screen, which reads the state when it is created; Accept and Cancel end
// the editing by posting the request's OK or Cancel command. GUI thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "KeyboardCore/Converters/CKP4ITextConverter.h"
#include "KeyboardCore/Text/CKP4TextBuffer.h"
#include "KeyboardCore/Validations/CKP4ITextValidation.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

namespace KP4Keyboard {

// Layout ids the requests start with.
constexpr unsigned kEmptyLayout = 1;
constexpr unsigned kDigitPadLayout = 2;
constexpr unsigned kSignedDigitPadLayout = 3;
constexpr unsigned kLatinOneCapitalLayout = 5;

// A key id meaning that the key active now stays active.
constexpr const wchar_t* kSameActiveKeyId = L"The Same Active Key ID";

// The number formats of the value editors whose setting's view gives none, by view kind.
constexpr const wchar_t* kDefaultSignedIntegerFormat = L"VER01:+########0";     // kind 64
constexpr const wchar_t* kDefaultUnsignedIntegerFormat = L"VER01:########0";    // kind 4096
constexpr const wchar_t* kDefaultSignedRealFormat = L"VER01:+########0.0##";    // kind 4
constexpr const wchar_t* kDefaultUnsignedRealFormat = L"VER01:########0.0##";   // kind 8192
constexpr const wchar_t* kDefaultAngleFormat = L"VER03:maxAbsValue=360";        // kind 128

}  // namespace KP4Keyboard

struct KeyboardEditorArgs {
  KeyboardEditorArgs();

  std::wstring format;
  std::wstring caption;  // "Keyboard", translated
  unsigned layoutId = KP4Keyboard::kLatinOneCapitalLayout;
  std::shared_ptr<KP4Keyboard::CKP4ITextConverter> converter;
  std::shared_ptr<KP4Keyboard::CKP4ITextValidation> validation;
  int multiLine = 0;
  int insertMode = 0;
  // Secrets are logged as "***", shown masked and answered masked to automation.
  bool secret = false;
  CGUICommandPtr okCommand;
  CGUICommandPtr cancelCommand;
};

class KeyboardEditorState {
 public:
  // A new request: the idle converter, no validation, layout 1, replace mode, single line, the
  // untranslated caption. The buffer and the commands are left alone.
  void Reset();
  // Empties the buffer, gives it the request's format and fills it from the stored value.
  KP4Keyboard::CKP4TextBuffer& ReloadText();
  // Writes the text straight to the data source and reloads. Not the way for outside text: see
  // EnterText.
  KP4Keyboard::CKP4TextBuffer& SetValueText(const std::wstring& text);
  std::wstring GetValueText();
  // The value text as the user and automation may see it: a secret as one "*" per character.
  std::wstring GetShownValueText();

  // Loads a text from outside into the buffer without writing it and runs both checks on it.
  // False (valid flag off) when the text is no value of the request's kind or a check fails.
  bool LoadText(const std::wstring& text);

  // The final check, then the value is stored, logged and the OK command posted; else the
  // buffer's message is shown and nothing is stored. The buffer's valid flag then tells which.
  void Accept();
  void Cancel();

  void SetOkCommand(const CGUICommandPtr& command) { okCommand = command; }
  void SetCancelCommand(const CGUICommandPtr& command) { cancelCommand = command; }
  void SetValidation(const std::shared_ptr<KP4Keyboard::CKP4ITextValidation>& value) { validation = value; }

  // Where messages and commands go; the defaults are the main window's message box and the GUI
  // kit's command queue. Tests replace them.
  static void SetPresenters(std::function<void(const std::wstring&)> showMessage,
                            std::function<void(const CGUICommandPtr&)> post);

  std::wstring format;
  KP4Keyboard::CKP4TextBuffer textBuffer;
  std::wstring caption = L"Keyboard";
  unsigned layoutId = KP4Keyboard::kEmptyLayout;
  unsigned multiLine = 0;
  unsigned insertMode = 0;
  bool secret = false;
  std::shared_ptr<KP4Keyboard::CKP4ITextConverter> converter;
  std::shared_ptr<KP4Keyboard::CKP4ITextValidation> validation;
  CGUICommandPtr okCommand;
  CGUICommandPtr cancelCommand;

 private:
  void ResetBuffer();
};

// The program's one state, held by the program's MemStorage (made on first use, gone with it).
KeyboardEditorState& GetKeyboardEditorState();

void SetKeyboardEditorArgs(KeyboardEditorArgs args);
// The installed screens' command back to the opener (null without them).
CGUICommandPtr MakeKeyboardBackCommand();
void SetOkCommand(const CGUICommandPtr& command);
void SetCancelCommand(const CGUICommandPtr& command);

// Fills the state from a setting and its view: converter and validation by the view kind, the
// default format of the kind, the short name as label and the unit as suffix, the caption, Back on
// OK and Cancel. False (the state reset, nothing to edit) for a view kind the keyboard has no
// editor for, or an angle format it does not know.
bool SetKeyboardEditorForSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view);
