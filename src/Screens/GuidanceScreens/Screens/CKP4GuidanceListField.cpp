#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListField.h"

#include <filesystem>

#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"

namespace {
eC_String Text(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(L"Fields")).Text; }
}  // namespace

class CKP4GuidanceListField::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(CKP4GuidanceListField& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.SelectRow(value.ToInt()); }

 private:
  CKP4GuidanceListField& screen_;
};

CKP4GuidanceListField::CKP4GuidanceListField(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  bottomLine = BottomLineRecords::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  open_ = new GuidanceCommands::OpenFieldCommand;
  openHolder_ = CGUICommandPtr(open_);
  delete_ = new GuidanceCommands::DeleteFieldCommand;
  deleteHolder_ = CGUICommandPtr(delete_);

  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  grid.Init(listLayout, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthHalf());
  builder->PushRowHeight(listLayout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(listLayout.GetButtonWidthOneEighth());
  builder->AddCommandButton(Localization::Translate(eC_String(L"Open"), eC_String(L"Fields")), openHolder_);
  // The question screen runs the delete, then comes back here.
  CGUICommandPtr afterDelete(new Commands::SwitchToScreen(kScreenId, nullptr, 2));
  deleteHolder_->AddFollowUp(afterDelete);
  builder->AddCommandButton(Localization::Translate(eC_String(L"Delete"), eC_String(L"Fields")),
                            Commands::MakeQuestionCommand(deleteHolder_, Text(L"Delete Confirmation"),
                                                          Text(L"Do you really want to delete?"), Text(L"Do Not Delete"),
                                                          Text(L"Delete"), true));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(listLayout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

CKP4GuidanceListField::~CKP4GuidanceListField() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

std::vector<std::wstring> CKP4GuidanceListField::ListFields() {
  std::vector<std::wstring> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(GuidanceCommands::GuidanceFolder(), error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_directory(error)) names.push_back(it->path().filename().wstring());
  }
  return names;
}

void CKP4GuidanceListField::FillList() {
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(Text(L"Field Name"));
  for (const std::wstring& name : ListFields()) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0, new CKP4ModelItemText(eC_String(name)));
  }
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
}

void CKP4GuidanceListField::SelectRow(int row) {
  if (row < 0 || row >= rows_->GetNumberOfRows()) return;
  const auto* item = dynamic_cast<const CKP4ModelItemText*>(rows_->GetItem(row, 0));
  if (!item) return;
  open_->SetFieldName(item->GetText().ToWide());
  delete_->SetFieldName(item->GetText().ToWide());
}

void CKP4GuidanceListField::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  saved_ = dto;
  // The wait's text is shown as it stands, in every language.
  const eC_String message(L"Reading shapefile...");
  StartWaitOperation(
      [this] {
        FillList();
        if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
        // The saved focus comes back once the rows exist.
        CKP4BaseScreen::DoInitialize(saved_);
        saved_.reset();
      },
      [message] { ShowWaitMessage(message); }, 0, {});
}

bool CKP4GuidanceListField::DoDraw() {
  const bool drawn = CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return drawn;
}
