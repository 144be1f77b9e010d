#pragma once
// The FAQ list (91 "Subject"): the 24 language items "QA01".."QA24" of the context "Subject", the
// question as the row and the hint as the answer; and the answer screen (90 "Answer"), a top-aligned
// wrapping label down to the bottom line, titled by the list that opened it.

#include <memory>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Holders/FaqAnswerModel.h"
#include "Screens/Bases/FaqQuestionsHelpers.h"

class CKP4LabelControl;

class FaqQuestionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 91;
  static constexpr int kQuestionCount = 24;

  explicit FaqQuestionsScreen(const ScreenCreateArgs& args);
  ~FaqQuestionsScreen() override;

  FaqQuestionsHelpers& GetHelpers() const { return *helpers_; }

 private:
  std::unique_ptr<FaqQuestionsHelpers> helpers_;
};

class FaqAnswerScreen : public BaseScreenWithModel<SCREEN_MODEL::FaqAnswerModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = FaqQuestionsHelpers::kAnswerScreenId;
  static constexpr int kAnswerFont = 62;

  explicit FaqAnswerScreen(const ScreenCreateArgs& args);
  ~FaqAnswerScreen() override;

  // The model's title as it stands (a list's choice, not a language item).
  eC_String GetTitle() const override;
  CKP4LabelControl* GetAnswerLabel() const { return answer_; }

 private:
  CKP4LabelControl* answer_ = nullptr;
};
