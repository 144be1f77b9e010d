#pragma once
// The two texts of the FAQ answer screen, filled by the questions screen before it opens it.

#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class FaqAnswerModel : public BaseScreenModel {
 public:
  void SetContent(const std::wstring& body, const std::wstring& title) {
    bodyText = body;
    titleText = title;
  }

  std::wstring bodyText;
  std::wstring titleText;
};

}  // namespace SCREEN_MODEL
