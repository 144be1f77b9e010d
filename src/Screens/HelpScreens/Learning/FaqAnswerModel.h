#pragma once
// What the answer screen (90) shows: the answer of the last pick in a question list and the title
// that list chose. One instance in the program's model storage; each pick rewrites both before
// the switch, so the screen only reads it while it is built.

#include <string>
#include <utility>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class FaqAnswerModel : public BaseScreenModel {
 public:
  void SetAnswer(std::wstring answer, std::wstring title) {
    answer_ = std::move(answer);
    title_ = std::move(title);
  }
  const std::wstring& GetAnswer() const { return answer_; }
  const std::wstring& GetTitle() const { return title_; }

 private:
  std::wstring answer_;
  std::wstring title_;
};

}  // namespace SCREEN_MODEL
