#pragma once
// The two texts of the FAQ answer screen, filled by the questions screen before it opens it.

#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class FaqAnswerModel : public BaseScreenModel {
 public:
  // Replaces both texts, the body first.
  void SetContent(const std::wstring& body, const std::wstring& title) {
    bodyText = body;
    titleText = title;
  }

  // The answer screen's text area and its title.
  std::wstring bodyText;
  std::wstring titleText;
};

}  // namespace SCREEN_MODEL
