#pragma once
// Screen 31: only the code part of a survey parameter screen, over the code record the opener
// put into the code model: "Code" and "Symbol", the attribute rows and the five favourites.
// Every edit is a setting write, so the bottom line is the plain "Back".

#include "Screens/Bases/BaseShapeParamsScreen.h"

class CKP4LabelControl;

class CodeScreen : public BaseShapeParamsScreen {
 public:
  static constexpr int kScreenId = 31;
  explicit CodeScreen(const ScreenCreateArgs& args);

  CKP4LabelControl* GetHint() const { return hint_; }

 private:
  CKP4LabelControl* hint_ = nullptr;
};
