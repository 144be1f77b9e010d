#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"
#include "Utils/Logging/Log.h"

namespace {

constexpr const wchar_t* kContext = L"Spectrum Files";
constexpr const char* kSelectedTest = "Stng/Gnss/Spectrum/Analysis/SpectraID";

Localization::TranslatedText Caption(const wchar_t* text) { return SpectrumScreenTexts::Caption(text, kContext); }

}  // namespace

class SpectrumFilesScreen::RowObserver : public RowSelectionObserver {
 public:
  explicit RowObserver(SpectrumFilesScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.ChooseRow(value.ToInt()); }

 private:
  SpectrumFilesScreen& screen_;
};

SpectrumFilesScreen::SpectrumFilesScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()), observer_(std::make_unique<RowObserver>(*this)) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  select_ = builder->AddCommandButton(Caption(L"Select"),
                                      CGUICommandPtr(new Commands::CommandWithHandler([this] { SelectChosenTest(); })));
  builder->AddCommandButton(Caption(L"Rename"), CGUICommandPtr());
  const CGUICommandPtr remove(new Commands::CommandWithHandler([this] { DeleteChosenTest(); }));
  delete_ = builder->AddCommandButton(
      Caption(L"Delete"), Commands::MakeQuestionCommand(remove, Caption(L"Delete Confirmation").Text,
                                                        Caption(L"Do you really want to delete?").Text,
                                                        Caption(L"Do Not Delete").Text, Caption(L"Delete").Text, true));
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, true, nullptr);
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  grid.Arrange();
  list_->AddRowObserver(observer_.get());
  bottomLine = BottomLineRecords::MakeBackApply();
  EnableChoiceButtons();
}

SpectrumFilesScreen::~SpectrumFilesScreen() {
  if (list_) {
    list_->RemoveRowObserver(observer_.get());
    list_->SetModel(nullptr);
  }
}

void SpectrumFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  FillSpectrumFileList();
}

void SpectrumFilesScreen::FillSpectrumFileList() {
  list_->SetModel(nullptr);
  rows_ = std::make_unique<CGUITableModel>();
  names_.clear();
  ids_.clear();
  hasChosen_ = false;
  rows_->AddColumn(Caption(L"Names").Text);
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.ObjectType = 16;
  filter.CurrentMapOnly = true;
  filter.Ordering = 1;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::SpectrumTestObject>> tests;
  const auto factory = MapAccess::GetMapCommandFactory();
  if (factory && MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->ReadSpectrumTests(filter, &tests)) && tests) {
    for (const auto& test : *tests) {
      const int row = rows_->AddRow();
      rows_->SetItem(row, 0, new CKP4ModelItemText(eC_String(test.Name.Value)));
      names_.push_back(test.Name.Value);
      ids_.push_back(_MapAnticorruptionLayer_::ToGuid(test.ID.Value));
    }
  }
  list_->SetModel(rows_.get());
  EnableChoiceButtons();
}

void SpectrumFilesScreen::ChooseRow(int row) {
  hasChosen_ = row >= 0 && static_cast<std::size_t>(row) < ids_.size();
  chosen_ = hasChosen_ ? ids_[static_cast<std::size_t>(row)] : GUID{};
  EnableChoiceButtons();
}

void SpectrumFilesScreen::EnableChoiceButtons() {
  for (CKP4ButtonControl* button : {select_, delete_}) {
    button->SetGrayedOut(!hasChosen_);
    button->SetDisabled(!hasChosen_);
  }
}

void SpectrumFilesScreen::SelectChosenTest() {
  if (!hasChosen_) return;
  Settings::SetValueTextById(kSelectedTest, Util::GuidToBracedWString(chosen_), Settings::kStoreAndMap);
  Commands::SwitchToScreen(SpectrumScreenIds::kSelectAnalysis, nullptr, Commands::kForward).Do();
}

void SpectrumFilesScreen::DeleteChosenTest() {
  if (!hasChosen_) return;
  const auto factory = MapAccess::GetMapCommandFactory();
  // The store deletes the test with its measurements in one transaction, so a refusal leaves the
  // test whole and the user must be told why it is still listed.
  if (!factory ||
      !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(_MapAnticorruptionLayer_::ToUuid(chosen_)))) {
    Util::Log("Spectrum Files: the test could not be deleted", true, Util::LogDefault);
    ShowMessageBox(Caption(L"The test could not be deleted").Text, 0, 1);
  }
  FillSpectrumFileList();
}
