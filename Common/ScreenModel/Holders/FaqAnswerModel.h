#pragma once
// The two texts of the FAQ answer screen, filled by the questions screen before it opens it.

#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class FaqAnswerModel : public BaseScreenModel {
 public:
  void SetAnswer(const std::wstring& answerText, const std::wstring& titleText) {
    answer = answerText;
    title = titleText;
  }

  // The same, body first, under the name the questions screen's pick uses.
  void SetContent(const std::wstring& bodyText, const std::wstring& titleText) { SetAnswer(bodyText, titleText); }

  std::wstring answer;
  std::wstring title;
};

}  // namespace SCREEN_MODEL
