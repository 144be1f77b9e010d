#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Core/Settings/SettingAccessors.h"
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

SpectrumFilesScreen::SpectrumFilesScreen(const ScreenCreateArgs& args) : BaseListScreen(args) {
  BuildList({false, layout.GetButtonWidthHalf(), layout.GetButtonWidthOneSixth(), false, true, true}, [this] {
    select_ = builder->AddCommandButton(
        Caption(L"Select"), CGUICommandPtr(new Commands::CommandWithHandler([this] { SelectChosenTest(); })));
    builder->AddCommandButton(Caption(L"Rename"), CGUICommandPtr());
    const CGUICommandPtr remove(new Commands::CommandWithHandler([this] { DeleteChosenTest(); }));
    delete_ = builder->AddCommandButton(
        Caption(L"Delete"), Commands::MakeQuestionCommand(remove, Caption(L"Delete Confirmation").Text,
                                                          Caption(L"Do you really want to delete?").Text,
                                                          Caption(L"Do Not Delete").Text, Caption(L"Delete").Text,
                                                          true));
  });
  bottomLine = BottomLineRecords::MakeBackApply();
  EnableChoiceButtons();
}

void SpectrumFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  FillSpectrumFileList();
}

void SpectrumFilesScreen::FillSpectrumFileList() {
  // Emptied first, so that a fresh list starts on its first row, also after a delete further down.
  GetList()->SetModel(nullptr);
  names_.clear();
  ids_.clear();
  hasChosen_ = false;
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.ObjectType = 16;
  filter.CurrentMapOnly = true;
  filter.Ordering = 1;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::SpectrumTestObject>> tests;
  const auto factory = MapAccess::GetMapCommandFactory();
  if (factory && MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->ReadSpectrumTests(filter, &tests)) && tests) {
    for (const auto& test : *tests) {
      names_.push_back(test.Name.Value);
      ids_.push_back(_MapAnticorruptionLayer_::ToGuid(test.ID.Value));
    }
  }
  // The ids are the new ones before the panel takes the rows: its report of the current row
  // chooses among them.
  SetRows(TextRows(Caption(L"Names").Text, names_));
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
