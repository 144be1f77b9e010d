/*
 * Browses the code library page by page and acts on the code pointed at. The code model holds that
 * name, so the cells, the information labels and the commands all work from the same state. A tap
 * on a cell stores the name and refreshes the labels and the delete button. Selecting or editing
 * then looks the code up by that name, stores its fields in a settings record and queues a screen
 * switch. The constructor must create the labels, the delete button and the cells before its first
 * refresh and page fill.
 */
#include "Screens/SurveyScreens/SelectCodeScreen.h"


#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SurveyScreens/PagedCells.h"
#include "Utils/Text/TextConversion.h"

namespace {

const Localization::ContextTexts Text(L"Select Code");

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

const bool registered = RegisterScreen(SelectCodeScreen::kScreenId, L"Select Code", &CreateScreen<SelectCodeScreen>, 8, 0);

}  // namespace

SelectCodeScreen::SelectCodeScreen(const ScreenCreateArgs& args) : BaseScreenWithModel<SCREEN_MODEL::CodeModel>(args) {
  bottomLine = BottomLineButtons::MakeBackWith(Text(L"Select").Text, Handler([this] { SelectCurrent(); }));
  bottomLine.SetFirstOption(true);
  GridLayout& grid = builder->GetGrid();
  // The information area stands 5 px higher than the rest of the grid.
  grid.area.y1 -= 5;

  // The information area: a tinted, inert panel with the four fields laid over it.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The panel's height of 123 is used again below, where the grid's top is moved under the panel;
  // change both together.
  builder->PushRowHeight(123);
  CKP4ButtonControl* area = builder->AddCommandButton(Localization::TranslatedText(eC_String()), CGUICommandPtr());
  // The colour tints the background pieces: on the theme's white set it shows as given, where
  // the button's own grey pieces would darken it under the black texts.
  area->SetBackgrounds(
      BackgroundSetValues::FromStyle(controlTemplates.GetBackgrounds().GetBackgroundWhite()));
  area->SetNormalBackgroundColor(StyleColor::FromStyle({185, 229, 251, 255}));
  // Disabled and not focusable, with an empty command: the panel is only a background for the
  // labels.
  area->SetDisabled(true);
  area->SetFocussable(false);
  // Arranged early because the labels are placed by the panel's position, which is read just
  // below. The row is then cleared so that later calls to Arrange leave the panel where it is.
  grid.Arrange();
  grid.ClearRows();
  const eC_Value areaTop = area->GetRelYPos();
  const eC_Value left = area->GetRelXPos() + 20;
  builder->PopRowHeight();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  for (int i = 0; i < 4; ++i) {
    CKP4LabelControl* label = builder->AddLabel(Localization::TranslatedText(eC_String()));
    label->SetXPos(left);
    // Labels are placed by hand, each one half-height button plus half a small gap below the one
    // before: label 0 at the panel's top, label 3 three such steps down.
    label->SetYPos(areaTop + i * (layout.GetButtonHeightHalf() + layout.GetVerticalGapSmall() / 2));
    TextStyleValues style = label->GetStoredTextStyle();
    style.SetColor(StyleColor::FromStyle({0, 0, 0, 255}));
    label->SetTextStyle(style);
    info_.push_back(label);
  }
  // Takes the labels out of the grid's rows, so the final Arrange does not undo the positions set
  // by hand.
  grid.ClearRows();
  builder->PopRowHeight();
  builder->PopRowHeight();
  grid.area.y1 = areaTop + 123 + layout.GetVerticalGapSmall();

  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddCommandButton(Text(L"Select"), Handler([this] { SelectCurrent(); }));
  builder->AddMenuButton(Text(L"Create"), kCreateCodeScreenId);
  builder->AddCommandButton(Text(L"Edit"), Handler([this] { EditCurrent(); }));
  // The delete command captures the model rather than the screen, as it needs nothing else.
  SCREEN_MODEL::CodeModel* model = &GetModel();
  // The name is read when the user confirms: it is the code pointed at by then.
  const CGUICommandPtr deleteCode = Handler([model] { model->DeleteCode(model->GetCurrentCodeName()); });
  delete_ = builder->AddCommandButton(
      Text(L"Delete"), Commands::MakeQuestionCommand(deleteCode, Text(L"Delete Confirmation").Text,
                                                     Text(L"Do you really want to delete Code?").Text,
                                                     Text(L"Do Not Delete").Text, Text(L"Delete").Text, true));
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // The caption is worked out once, here: the filter's name, or "< A L L >" when no single
  // category is set.
  category_ = builder->AddValueTextSwitchButton(
      Text(L"Category"),
      model->IsAllCategories() ? Text(L"< A L L >").Text : eC_String(Util::Utf8ToWide(model->GetCategoryFilter())),
      kSelectCategoryScreenId);
  builder->PopColumnWidth();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  // Four rows of cells above the bottom line.
  builder->PushRowHeight(layout.GetButtonHeight() * 5 / 6);
  for (int i = 0; i < kCellsPerPage; ++i) {
    // Rows break before cells 4, 8 and 12, which makes four rows of four. The zero gap is set once
    // for each row, at its first cell.
    if (i > 0 && i % 4 == 0) grid.NextRow();
    if (i % 4 == 0) grid.SetRowGap(layout.GetVerticalGapZero());
    cells_.push_back(builder->AddMenuButton(Localization::TranslatedText(eC_String(L" ")), 0));
  }
  grid.Arrange();
  // Run after delete_ and info_ are set, since RefreshInfo uses both without a null check.
  RefreshInfo();
  SetCurrentIndex(0);
  SetNavigator(GetPanelNavigator());
}

int SelectCodeScreen::GetPageCount() const {
  // Counts the model's current list on each call, so the number of pages follows a changed filter
  // or library.
  return SurveyScreens::PageCount(GetModel().GetCodeList().size(), kCellsPerPage);
}

void SelectCodeScreen::SetCurrentIndex(int page) {
  // The "Code:" prefix gives each filled cell a test id such as "Code:WALL"; an empty cell keeps
  // the bare prefix.
  SurveyScreens::FillPage(cells_, GetModel().GetCodeList(), page, [this](const std::string& name) { OnCodeCell(name); }, "Code:");
  CKP4BaseNavigablePanel::SetCurrentIndex(page);
}

void SelectCodeScreen::OnCodeCell(const std::string& name) {
  // The name goes in first, because RefreshInfo reads it back from the model.
  GetModel().currentCodeName = name;
  RefreshInfo();
}

void SelectCodeScreen::RefreshInfo() {
  const SCREEN_MODEL::CodeModel& model = GetModel();
  _CodeNS_::Code code;
  // Tries the code pointed at, then falls back to the default code, for example when the name is
  // no longer in the library. If neither is found, the labels keep their former texts.
  if (model.FindCode(model.GetCurrentCodeName(), &code) || model.FindCode(model.GetSelectedCode(), &code)) {
    const std::wstring texts[] = {L"Name: " + Util::Utf8ToWide(code.GetName()),
                                  L"Number: " + std::to_wstring(code.GetNumber()),
                                  L"Category: " + Util::Utf8ToWide(code.GetCategory()),
                                  L"Description: " + Util::Utf8ToWide(code.GetDescription())};
    for (std::size_t i = 0; i < info_.size(); ++i) info_[i]->SetTextAndHint(eC_String(texts[i]), eC_String());
  }
  // The library must keep its default code: the button neither takes a tap nor answers as active
  // while it is pointed at, and shows so.
  const bool isDefault = model.GetCurrentCodeName() == model.GetSelectedCode();
  // Set on every refresh in both directions, so the button becomes active again once another code
  // is pointed at.
  delete_->SetDisabled(isDefault);
  delete_->SetGrayedOut(isDefault);
}

void SelectCodeScreen::SelectCurrent() {
  SCREEN_MODEL::CodeModel& model = GetModel();
  _CodeNS_::Code code;
  // An unknown name ends here: nothing is stored and the screen stays open.
  if (!model.FindCode(model.GetCurrentCodeName(), &code)) return;
  // Stored before the return is queued, so the previous screen finds the new code in the survey's
  // record.
  CodeRecord::StoreCode(code, model.surveyCodeKeys);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}

void SelectCodeScreen::EditCurrent() {
  CodeRecord edited;
  // The record under "EditedCodes" is the target here, not the survey's own keys as in
  // SelectCurrent, so opening the editor does not change the survey's current code.
  edited = CodeRecord::ReadFromSettings("Stng/Common/Survey/EditedCodes/");
  _CodeNS_::Code code;
  GetModel().FindCode(GetModel().GetCurrentCodeName(), &code);
  CodeRecord::StoreCode(code, edited);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(kEditCodeScreenId, nullptr, 1)));
}

bool SelectCodeScreenRegistered() { return registered; }
