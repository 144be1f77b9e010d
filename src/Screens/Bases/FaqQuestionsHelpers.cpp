/*
 * Fills a one-column panel with the collected questions and opens the answer of the one picked.
 * AddQuestion gathers the pairs, CreatePanel copies them into a table model, and the observer
 * attached there calls ShowAnswer for a pick. ShowAnswer works from current_ alone. The panel is
 * given the raw pointer of rows_ and a callback holding `this`, so this object has to live as long
 * as picks can arrive.
 */
#include "Screens/Bases/FaqQuestionsHelpers.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/FaqAnswerModel.h"
#include "Styles.h"

FaqQuestionsHelpers::FaqQuestionsHelpers(ScreenBuilder& builder, StylesGen::IStyle* style, TitleFunction title)
    : builder_(builder), style_(style), title_(std::move(title)) {}

FaqQuestionsHelpers::~FaqQuestionsHelpers() = default;

void FaqQuestionsHelpers::AddQuestion(const Localization::TranslatedText& text) {
  pairs_.push_back({text.Text, text.Hint});
}

CKP4PanelControl* FaqQuestionsHelpers::CreatePanel() {
  // A repeated call returns the same panel, so the rows and the observer are not made twice.
  if (panel_) return panel_;
  // A given style wins over the builder's own templates; a null one falls back to them.
  const StylesGen::IControlTemplates templates =
      style_ ? style_->Root().GetControlTemplates() : builder_.GetControlTemplates();
  builder_.PushColumnWidth(templates.GetLayout().GetButtonWidthWhole());
  panel_ = builder_.AddPanel(kVisibleRows, false, &templates.GetPanel().Storage());
  panel_->SetNavigator(GetPanelNavigator());
  // As the program's other pick lists: a page runs down the left table before the right one.
  panel_->ColumnMajor = true;
  rows_ = std::make_unique<CGUITableModel>();
  rows_->AddColumn(eC_String());
  for (const QuestionAndAnswer& pair : pairs_) {
    const int row = rows_->AddRow();
    auto* item = new CKP4ModelItemText(pair.question);
    // The item carries a copy of its pair, so a pick needs no lookup by row index. The value type
    // has to match the observer's below.
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<QuestionAndAnswer>(pair)));
    rows_->SetItem(row, 0, item);
  }
  panel_->SetModel(rows_.get());
  AddModelItemValueObserver<QuestionAndAnswer>(*panel_, &current_, [this] { ShowAnswer(); });
  return panel_;
}

void FaqQuestionsHelpers::ShowAnswer() {
  const std::wstring question = current_.question.ToWide();
  std::wstring title = title_(question);
  // The content is set before the switch is queued, so it is in place when the answer screen
  // opens.
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::FaqAnswerModel>()->SetContent(current_.answer.ToWide(),
                                                                                 std::move(title));
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kAnswerScreenId, ScreenArgsPtr(), Commands::kForward)));
}
