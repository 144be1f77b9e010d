/*
 * Builds the task menu, the three file lists and the two name forms in their constructors, giving
 * each button the command that does its work. A list screen creates one select command and shares
 * it between the list and its buttons, so all of them see the same selected row. When a list is
 * filled, ListRows runs the command's own listing and returns the names; OnRowsListed of the base
 * then marks a row and stores it in the command. The name forms both edit one shared setting,
 * which the path list fills with a default beforehand.
 */
#include "Screens/HydroGuidanceScreens/HydroTaskScreens.h"

#include "Commands/SwitchToScreen.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/FollowCommands.h"
#include "Commands/HydroCommands/PathCommands.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace {

constexpr int kEditTaskScreen = 138;
constexpr int kPointToFollowScreen = 149;
// Has to stay equal to CKP4HGSaveNewPathScreen::kScreenId, or "New" in the path list opens another
// screen.
constexpr int kSaveNewPathScreen = 159;

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// The task folders with the last loaded or saved one to mark.
template <class Select>
std::vector<std::wstring> ListTaskFolders(Select& select, int& preselected) {
  // Cleared before the listing, so that a row found by an earlier listing is not marked again when
  // this one finds none.
  select.lastRow = -1;
  select.ListTasks();
  preselected = select.lastRow;
  return select.taskNames;
}

CGUICommandPtr Forward(int screen) {
  return CGUICommandPtr(new Commands::SwitchToScreen(screen, nullptr, 1));
}

// A name form: the value button over the name setting, and "Save" below it.
void BuildNameForm(CKP4BaseScreen& screen, ScreenBuilder& builder, const StylesGen::ILayout& layout,
                   const wchar_t* context, const wchar_t* caption, CGUICommandPtr save) {
  (void)screen;
  GridLayout& grid = builder.GetGrid();
  builder.PushColumnWidth(layout.GetButtonWidthWhole());
  builder.PushRowHeight(layout.GetButtonHeight());
  // The task form and the path form use this same setting, so a name left by one shows up in the
  // other unless something overwrites it in between.
  builder.AddValueButtonWithTemplate(Text(caption, context), HydroGuidanceCommands::kNewProjectName, 0,
                                     nullptr);
  grid.SetRowGapLarge();
  grid.NextRow();
  builder.AddCommandButton(Text(L"Save", context), save);
  // The cells are arranged only after the last one has been added.
  grid.Arrange();
}

}  // namespace

CKP4HGTaskOptionsScreen::CKP4HGTaskOptionsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // The right button gets no command, because each row acts by itself and there is nothing to
  // apply.
  bottomLine.right.command = CGUICommandPtr();
  const wchar_t* context = L"Task Options";
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthThreeQuarters());
  builder->PushRowHeight(layout.GetButtonHeight() * 0.9f);
  // The gapAfter flags split the six rows into groups of three, one and two.
  const struct {
    const wchar_t* caption;
    CGUICommandPtr command;
    bool gapAfter;
  } rows[] = {
      {L"Load task", Forward(CKP4HGListTaskDirsToLoad::kScreenId), false},
      {L"Save task", Forward(CKP4HGListTaskDirsToSave::kScreenId), false},
      {L"Edit task", Forward(kEditTaskScreen), true},
      {L"Save recorded path", CGUICommandPtr(new HydroGuidanceCommands::RunSaveRecordedPathScreenCommand),
       true},
      {L"Guide to point", Forward(kPointToFollowScreen), false},
      {L"Cancel current tracking", CGUICommandPtr(new HydroGuidanceCommands::CancelCurrentTrackingCommand),
       false},
  };
  for (const auto& row : rows) {
    builder->AddCommandButton(Text(row.caption, context), row.command);
    if (row.gapAfter) grid.SetRowGapNormal();
    grid.NextRow();
  }
  grid.Arrange();
  // Written while the screen is built, not when it is activated, since OnActivate is empty here.
  // Building this menu therefore ends any on-screen editing that the setting still records.
  HydroGuidanceCommands::WriteBoolSetting(HydroGuidanceCommands::kIsEditingOnScreen, false);
}

// Delegates to the private constructor so that the new command has a name there and can be given
// to the base class and to the buttons alike.
CKP4HGListTaskDirsToLoad::CKP4HGListTaskDirsToLoad(const ScreenCreateArgs& args)
    : CKP4HGListTaskDirsToLoad(args, new HydroGuidanceCommands::SelectTaskToLoadCommand) {}

CKP4HGListTaskDirsToLoad::CKP4HGListTaskDirsToLoad(const ScreenCreateArgs& args,
                                                   HydroGuidanceCommands::SelectTaskToLoadCommand* select)
    : HydroFileListScreen(args, L"Select Task to Load", L"Task name", select) {
  AddRowButton(L"Load", CGUICommandPtr(select));
  AddRowButton(L"Delete", CGUICommandPtr(new HydroGuidanceCommands::DeleteTaskFromLoadScreenCommand(select)));
  // The list gets the address of the command's own selectedRow, so the command has to exist for as
  // long as the list uses that address.
  FinishLayout(&select->selectedRow);
}

std::vector<HydroGuidanceScreens::ListRow> CKP4HGListTaskDirsToLoad::ListRows() {
  // Sets preselected_ as a side effect, which OnRowsListed reads afterwards. With 5 folders, a
  // value of 3 marks the fourth row and -1 marks the first; with no folders the command's
  // selectedRow becomes -1, meaning that nothing is selected.
  return TextRows(ListTaskFolders(GetSelectCommand(), preselected_));
}

CKP4HGListTaskDirsToSave::CKP4HGListTaskDirsToSave(const ScreenCreateArgs& args)
    : CKP4HGListTaskDirsToSave(args, new HydroGuidanceCommands::SelectTaskToSaveCommand) {}

CKP4HGListTaskDirsToSave::CKP4HGListTaskDirsToSave(const ScreenCreateArgs& args,
                                                   HydroGuidanceCommands::SelectTaskToSaveCommand* select)
    : HydroFileListScreen(args, L"Select Task to Save", L"Task name", select) {
  AddRowButton(L"Save", CGUICommandPtr(select));
  AddRowButton(L"Delete", CGUICommandPtr(new HydroGuidanceCommands::DeleteTaskFromSaveScreenCommand(select)));
  // This button needs no selected row, so unlike the other two it is not given the select command.
  AddRowButton(L"New", CGUICommandPtr(new HydroGuidanceCommands::RunSaveNewTaskScreenCommand));
  FinishLayout(&select->selectedRow);
}

std::vector<HydroGuidanceScreens::ListRow> CKP4HGListTaskDirsToSave::ListRows() {
  return TextRows(ListTaskFolders(GetSelectCommand(), preselected_));
}

CKP4HGListFilesToSavePath::CKP4HGListFilesToSavePath(const ScreenCreateArgs& args)
    : CKP4HGListFilesToSavePath(args, new HydroGuidanceCommands::SelectFileToSavePathCommand) {}

CKP4HGListFilesToSavePath::CKP4HGListFilesToSavePath(
    const ScreenCreateArgs& args, HydroGuidanceCommands::SelectFileToSavePathCommand* select)
    : HydroFileListScreen(args, L"Select Shape File to save Path", L"FileName", select) {
  AddRowButton(L"Select", CGUICommandPtr(select));
  AddRowButton(L"New", Forward(kSaveNewPathScreen));
  FinishLayout(&select->selectedRow);
  // Gives the form behind "New" a default name. It replaces whatever the shared setting held,
  // including a task name typed earlier.
  HydroGuidanceCommands::WriteSetting(HydroGuidanceCommands::kNewProjectName, L"NewPath");
}

void CKP4HGListFilesToSavePath::OnActivate() {
  CKP4BaseScreen::OnActivate();
  // The cast yields null when there is no status bar or it has no title interface, and the title
  // is then left alone. The shorter title is translated in the list's own context.
  if (auto* bar = dynamic_cast<IScreenStatusBar*>(GetStatusBar()))
    bar->SetTitle(Text(L"Select Shape File", Context()).Text);
}

std::vector<HydroGuidanceScreens::ListRow> CKP4HGListFilesToSavePath::ListRows() {
  auto& select = GetSelectCommand();
  // Fills `displayed`, whose order gives the row numbers, so selectedRow is an index into that
  // list. preselected_ is not touched and stays at -1, which marks the first row.
  select.ListDirectory();
  return TextRows(select.displayed);
}

CKP4HGSaveNewTaskScreen::CKP4HGSaveNewTaskScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // The form's own "Save" button runs the command, so the right button of the bottom line has
  // none.
  bottomLine.right.command = CGUICommandPtr();
  BuildNameForm(*this, *builder, layout, L"Save Task as New", L"Task name:",
                CGUICommandPtr(new HydroGuidanceCommands::SaveNewTaskCommand));
}

CKP4HGSaveNewPathScreen::CKP4HGSaveNewPathScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  // Differs from the task form only in its texts and its command; the name is read from the same
  // setting, so SaveNewPathCommand and SaveNewTaskCommand must not expect separate ones.
  BuildNameForm(*this, *builder, layout, L"Save Path as New", L"Path name:",
                CGUICommandPtr(new HydroGuidanceCommands::SaveNewPathCommand));
}
