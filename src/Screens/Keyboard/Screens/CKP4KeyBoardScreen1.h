#pragma once
// Screen 174: every typed value of the program. The text of the program's keyboard request above,
// the keys of the requested layout below; a key acts once when released ("left", "right" and
// "delete" also repeat while held: first after 1.0 s, then every 100 ms), the text is checked
// after every key, "done" stores it through the request and "esc" cancels. Layout keys rebuild the
// keys and focus the key at the same place.

#include <cstdint>
#include <memory>
#include <string>

#include "AutoTests/Commands/KeyboardCommands.h"
#include "Controls/Basics/KP4Subject.h"
#include "KeyboardCore/Editors/CKP4ITextEditor.h"
#include "Screens/Bases/KeyEditors/CKP4BaseKeyEditorScreen.h"
#include "KeyboardCore/State/KeyboardEditorState.h"

namespace KP4Keyboard {

class CKP4BaseOutputControl;
class CKP4KeySetControl;

// A subject so that the opener binds it to the setting it edits: it is disabled and greyed while
// that setting is.
class CKP4KeyBoardScreen1 : public CKP4BaseKeyEditorScreen, private AutoTests::IShownKeyboard, public KP4Subject {
 public:
  static constexpr int kScreenId = 174;
  static constexpr unsigned kRepeatPeriodMs = 100;
  static constexpr std::int64_t kRepeatDelayMs = 1000;

  explicit CKP4KeyBoardScreen1(const ScreenCreateArgs& args);
  ~CKP4KeyBoardScreen1() override;

  eC_String GetTitle() const override { return eC_String(caption_); }
  void OnKeyboardKeyUp(std::wstring keyId, CKP4KeySwitch keySwitch) override;
  void OnKeyboardKeyDown(std::wstring keyId, CKP4KeySwitch keySwitch) override;
  std::wstring GetEnteredText() const override;
  // The kit timer's call every 100 ms: OnRepeatTimer.
  void DoAnimate(const eC_Value& tick) override;
  // A held "left", "right" or "delete" acts again once it has been held for 1.0 s.
  void OnRepeatTimer();

  CKP4KeySetControl* GetKeySetControl() const { return keys_; }
  CKP4BaseOutputControl* GetOutputControl() const { return output_; }
  const CKP4TextBuffer& GetBuffer() const { return *buffer_; }
  // The keys of another layout, as a layout key switches them.
  void ShowLayout(int layoutId, int language);
  // Accept or cancel as the bottom line's buttons do.
  void Accept();
  void Cancel();

  class CKP4PlusCommand : public CGUICommand {
   public:
    void Do() override;
  };
  class CKP4MinusCommand : public CGUICommand {
   public:
    void Do() override;
  };

 private:
  void ApplyKey();
  void HandleKey();
  void BuildKeys(int layoutId, int language);
  void HideBars();
  void RedrawText() override;

  KeyboardEditorState& state_;
  CKP4TextBuffer* buffer_;
  std::wstring pendingKey_;
  CKP4KeySwitch pendingSwitch_;
  bool pending_ = false;
  bool repeated_ = false;
  std::int64_t pressedAt_;
  std::wstring caption_;
  CKP4KeySetControl* keys_ = nullptr;
  CKP4BaseOutputControl* output_ = nullptr;
  std::unique_ptr<CKP4ITextEditor> editor_;
  std::shared_ptr<CKP4ITextValidation> validation_;
  float keyAreaTop_ = 0;
};

}  // namespace KP4Keyboard
