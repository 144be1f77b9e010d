/*
 * Lists the field folders and lets the chosen one be opened or deleted. The constructor creates
 * both commands and ties them to buttons; DoInitialize later fills the rows behind a wait text.
 * Choosing a row writes its folder name into both commands, so a button press acts on the last row
 * chosen.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListField.h"

#include <filesystem>

#include "Commands/SwitchToScreen.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"

namespace {
eC_String Text(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(L"Fields")).Text; }
}  // namespace

CKP4GuidanceListField::CKP4GuidanceListField(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  // The raw pointers stay for setting the name later, while the holders go to the buttons, so both
  // reach the same command object.
  open_ = new GuidanceCommands::OpenFieldCommand;
  openHolder_ = CGUICommandPtr(open_);
  delete_ = new GuidanceCommands::DeleteFieldCommand;
  deleteHolder_ = CGUICommandPtr(delete_);

  const StylesGen::ILayout listLayout = ListLayout();
  BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneEighth()}, [this] {
    builder->AddCommandButton(Localization::Translate(eC_String(L"Open"), eC_String(L"Fields")), openHolder_);
    // The question screen runs the delete and goes back here (its back flag); the order of the
    // two texts is the question's: the first button leaves, the second deletes.
    builder->AddCommandButton(Localization::Translate(eC_String(L"Delete"), eC_String(L"Fields")),
                              Commands::MakeQuestionCommand(deleteHolder_, Text(L"Delete Confirmation"),
                                                            Text(L"Do you really want to delete?"),
                                                            Text(L"Do Not Delete"), Text(L"Delete"), true));
  });
}

std::vector<std::wstring> CKP4GuidanceListField::ListFields() {
  std::vector<std::wstring> names;
  std::error_code error;
  // The error code overloads keep a missing or unreadable folder from throwing: the loop then ends
  // at once and the list is empty. A failure part way keeps the names read so far.
  for (std::filesystem::directory_iterator it(GuidanceCommands::GuidanceFolder(), error), end; !error && it != end;
       it.increment(error)) {
    // An error set here doesn't end the loop, as the increment that follows overwrites it; the
    // entry is just left out.
    if (it->is_directory(error)) names.push_back(it->path().filename().wstring());
  }
  return names;
}

void CKP4GuidanceListField::FillList() { SetRows(TextRows(Text(L"Field Name"), ListFields())); }

void CKP4GuidanceListField::OnRowSelected(int row) {
  const std::wstring name = RowText(row);
  // A row without text leaves both commands with the name they had before.
  if (name.empty()) return;
  open_->SetFieldName(name);
  delete_->SetFieldName(name);
}

void CKP4GuidanceListField::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The wait's text is shown as it stands, in every language.
  ReadBehindWait(std::move(dto), [] { return eC_String(L"Reading shapefile..."); }, [this] { FillList(); }, false);
}
