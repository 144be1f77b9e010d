/*
 * Lists the spectrum tests of the current map and lets the user select or delete one.
 * FillSpectrumFileList stores each test's GUID in its row, and an observer on the list carries the
 * GUID of the chosen row into the select command and from there into the delete command. The
 * buttons are bound to these two commands, so they act on the row chosen last. The constructor
 * builds the controls and bindings, and DoInitialize loads the rows.
 */
#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"

#include <memory>

#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace {

constexpr const wchar_t* kContext = L"Spectrum Files";

Localization::TranslatedText Caption(const wchar_t* text) { return SpectrumScreenTexts::Caption(text, kContext); }

}  // namespace

SpectrumFilesScreen::SpectrumFilesScreen(const ScreenCreateArgs& args)
    : BaseListScreen(args), selectCommand_(new SelectSpectrumFileCommand), deleteCommand_(new DeleteSpectrumFileCommand) {
  BuildList({false, layout.GetButtonWidthHalf(), layout.GetButtonWidthOneSixth(), true, true, true}, [this] {
    select_ = builder->AddCommandButton(Caption(L"Select"), CGUICommandPtr(selectCommand_));
    builder->AddCommandButton(Caption(L"Rename"), CGUICommandPtr());
    // The button runs the question, which wraps deleteCommand_; the same command object receives
    // the GUID through the observer below.
    delete_ = builder->AddCommandButton(
        Caption(L"Delete"), Commands::MakeQuestionCommand(CGUICommandPtr(deleteCommand_),
                                                          Caption(L"Delete Confirmation").Text,
                                                          Caption(L"Do you really want to delete?").Text,
                                                          Caption(L"Do Not Delete").Text, Caption(L"Delete").Text,
                                                          true));
  });
  // The commands live as long as this screen holds them, the panel's binding no longer.
  SelectSpectrumFileCommand* select = selectCommand_.get();
  DeleteSpectrumFileCommand* remove = deleteCommand_.get();
  // The observer is bound to the select command's own TestId, and the callback copies that value
  // on, so both commands name the same test. Without the copy, the delete command would keep its
  // earlier GUID.
  AddModelItemValueObserver<GUID>(*GetList(), &select->TestId(), [select, remove] { remove->TestId() = select->GetTestId(); });
  bottomLine = BottomLineButtons::MakeBackApply();
}

void SpectrumFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  FillSpectrumFileList();
}

// Can be called again at any time after construction: it builds a complete new model and replaces
// the old one.
void SpectrumFilesScreen::FillSpectrumFileList() {
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(Caption(L"Names").Text);
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.objectType = 16;
  filter.currentMapOnly = true;
  filter.sortMode = 1;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::SpectrumTestObject>> tests;
  const auto factory = MapAccess::GetMapCommandFactory();
  // The checks run from left to right, so the factory is used only when there is one, and the
  // result only when the command succeeded and delivered a list. Otherwise the list shows no rows.
  if (factory && MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->ReadSpectrumTests(filter, &tests)) && tests) {
    for (const auto& test : *tests) {
      auto* item = new CKP4ModelItemText(eC_String(test.Name.Value));
      // The GUID travels with the row as item data, so two tests with the same name can still be
      // told apart.
      item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(
          new CKP4ModelItemDataValue<GUID>(_MapAnticorruptionLayer_::ToGuid(test.ID.Value))));
      rows->SetItem(rows->AddRow(), 0, item);
    }
  }
  // Reached after a failed read too, so rows of an earlier fill do not stay on display.
  SetRows(std::move(rows));
}
