/*
 * Lets the user pick one category, or all of them, as the filter of the code model. The
 * constructor copies the category list and builds the cells, and SetCurrentIndex fills them for
 * the page shown. A tap only changes the screen's own two choice fields; Select writes them to the
 * model and queues the return to the previous screen, so leaving by "Back" keeps the old filter.
 */
#include "Screens/SurveyScreens/SelectCategoryScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SurveyScreens/PagedCells.h"

namespace {

const Localization::ContextTexts Text(L"Select Category");

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

const bool registered =
    RegisterScreen(SelectCategoryScreen::kScreenId, L"Select Category", &CreateScreen<SelectCategoryScreen>, 8, 0);

}  // namespace

SelectCategoryScreen::SelectCategoryScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::CodeModel>(args), categories_(GetModel().GetCategories()) {
  bottomLine = BottomLineButtons::MakeBackWith(Text(L"Select").Text, Handler([this] { Select(); }));
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  GridLayout& grid = builder->GetGrid();
  grid.area.y1 -= 5;
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  grid.UseZeroGap();
  allButton_ = builder->AddCommandButton(Text(L"< A L L   C A T E G O R I E S >"), Handler([this] { ChooseAll(); }));
  for (int i = 0; i < kCellsPerPage; ++i) {
    // The "all" button takes the first place of row one, so rows break before odd indices: cell 0
    // stands beside it, then come 1 and 2, up to 9 and 10, six rows in all.
    if (i % 2 == 1) grid.NextRow();
    cells_.push_back(builder->AddMenuButton(Localization::TranslatedText(eC_String(L" ")), 0));
  }
  grid.Arrange();
  // Needs the finished cells_, since FillPage takes the page size from their number.
  SetCurrentIndex(0);
  SetNavigator(GetPanelNavigator());
}

int SelectCategoryScreen::GetPageCount() const { return SurveyScreens::PageCount(categories_.size(), kCellsPerPage); }

void SelectCategoryScreen::SetCurrentIndex(int page) {
  SurveyScreens::FillPage(cells_, categories_, page, [this](const std::string& category) { ChooseCategory(category); });
  CKP4BaseNavigablePanel::SetCurrentIndex(page);
}

void SelectCategoryScreen::ChooseCategory(const std::string& category) {
  // Without this reset an earlier "all categories" choice would still be passed to the model along
  // with the name.
  all_ = false;
  category_ = category;
}

void SelectCategoryScreen::Select() {
  // all_ starts as true, so "Select" without a tap on any cell sets the filter to all categories.
  GetModel().SetCategoryFilter(all_, category_);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}

bool SelectCategoryScreenRegistered() { return registered; }
