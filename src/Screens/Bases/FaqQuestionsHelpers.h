#pragma once
// A pick list of questions whose answers open on the answer screen (90). The owner adds the
// questions, then creates the panel once; a pick copies the row's pair, stores the answer and the
// title (from the owner's title function) in the answer model and posts the switch, so the switch
// runs after the input event. Reused by every list of the same kind (the FAQ, the release notes).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Core/eC_String.h"
#include "Localization/TranslatedText.h"

class CGUITableModel;
class CKP4PanelControl;
class ScreenBuilder;

namespace StylesGen {
class IStyle;
}

class FaqQuestionsHelpers {
 public:
  static constexpr int kAnswerScreenId = 90;
  static constexpr int kVisibleRows = 12;

  struct QuestionAndAnswer {
    eC_String question;
    eC_String answer;
  };
  using TitleFunction = std::function<std::wstring(const std::wstring& question)>;

  // The title function is never empty: every owner gives one.
  FaqQuestionsHelpers(ScreenBuilder& builder, StylesGen::IStyle* style, TitleFunction title);
  ~FaqQuestionsHelpers();

  // The record's text is the question, its hint the answer.
  void AddQuestion(const Localization::TranslatedText& text);
  // Once, after the last AddQuestion: later pairs do not reach the list.
  CKP4PanelControl* CreatePanel();
  // The pick handler: the current pair to the answer model, then the switch to 90.
  void ShowAnswer();

  const std::vector<QuestionAndAnswer>& GetPairs() const { return pairs_; }
  const QuestionAndAnswer& GetCurrent() const { return current_; }
  CKP4PanelControl* GetPanel() const { return panel_; }

 private:
  std::vector<QuestionAndAnswer> pairs_;
  QuestionAndAnswer current_;
  ScreenBuilder& builder_;
  StylesGen::IStyle* style_;
  TitleFunction title_;
  std::unique_ptr<CGUITableModel> rows_;
  CKP4PanelControl* panel_ = nullptr;
};
