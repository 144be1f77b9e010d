#pragma once
// Screen 208: asks the user a question on a screen of its own. The caption goes to the status
// bar (untranslated), the message is centred one button wide, and the two buttons side by side
// each run a command. The texts and commands come from the switch's MessageParameters; without
// them the message is "?" and the buttons "No" and "Yes", both going back. A command given
// with the back flag also goes back after it ran. Because the arguments stay in the history,
// going back to the screen shows the same question again.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class CKP4MessageScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 208;

  explicit CKP4MessageScreen(const ScreenCreateArgs& args);

  eC_String GetTitle() const override { return title_; }

  CKP4LabelControl* GetMessageLabel() const { return message_; }
  CKP4ButtonControl* GetFirstButton() const { return first_; }
  CKP4ButtonControl* GetSecondButton() const { return second_; }

 private:
  eC_String title_;
  CKP4LabelControl* message_ = nullptr;
  CKP4ButtonControl* first_ = nullptr;
  CKP4ButtonControl* second_ = nullptr;
};
