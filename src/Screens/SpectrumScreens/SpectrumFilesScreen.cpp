#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace {

constexpr const wchar_t* kContext = L"Spectrum Files";
constexpr const char* kSelectedTest = "Stng/Gnss/Spectrum/Analysis/SpectraID";

Localization::TranslatedText Caption(const wchar_t* text) { return SpectrumScreenTexts::Caption(text, kContext); }

}  // namespace

SpectrumFilesScreen::SpectrumFilesScreen(const ScreenCreateArgs& args) : BaseListScreen(args) {
  BuildList({false, layout.GetButtonWidthHalf(), layout.GetButtonWidthOneSixth(), true, true, true}, [this] {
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
  filter.objectType = 16;
  filter.currentMapOnly = true;
  filter.sortMode = 1;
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
}

// A row outside the list leaves the chosen test as it was.
void SpectrumFilesScreen::ChooseRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= ids_.size()) return;
  hasChosen_ = true;
  chosen_ = ids_[static_cast<std::size_t>(row)];
}

// Before any row was chosen the all-zero test is stored, which the analysis screens do not find.
void SpectrumFilesScreen::SelectChosenTest() {
  Settings::SetValueTextById(kSelectedTest, Util::GuidToBracedWString(chosen_), Settings::kStoreAndMap);
  Commands::SwitchToScreen(SpectrumScreenIds::kSelectAnalysis, nullptr, Commands::kForward).Do();
}

// The result is not looked at: the list read again shows what the map still holds.
void SpectrumFilesScreen::DeleteChosenTest() {
  if (const auto factory = MapAccess::GetMapCommandFactory())
    MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(_MapAnticorruptionLayer_::ToUuid(chosen_)));
  FillSpectrumFileList();
}
