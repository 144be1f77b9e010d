#include "Screens/Diagnostics/Screens/CKP4TestResultsScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Screens {
namespace {

struct Cell {
  const wchar_t* header;
  int testId;  // 0: no test
  int partId;  // -1: the whole test
};

const Cell kGroups[5][6] = {
    {{L"Voltages", 0, -1}, {L"Ext GNSS", 0, -1}, {L"Int GNSS", 0, -1}, {L"UHF RTK", 0, -1}, {L"UHF 2", 0, -1},
     {L"BT", 0, -1}},
    {{L"Wifi", 0, -1}, {L"LAN", 0, -1}, {L"GSM 1", 72, 1}, {L"GSM 2", 72, 2}, {L"USB 1", 0, -1}, {L"USB 2", 0, -1}},
    {{L"1PPS", 0, -1}, {L"Event", 0, -1}, {L"SD card", 0, -1}, {L"Ext UHF", 0, -1}, {L"Speaker", 80, -1},
     {L"Mic", 79, -1}},
    {{L"HS SP", 74, -1}, {L"HS Mic", 73, -1}, {L"Keypads", 75, -1}, {L"Levels", 77, -1}, {L"Compass", 70, -1},
     {L"LEDs", 76, -1}},
    {{L"Top Cam", 83, -1}, {L"Bot Cam", 68, -1}, {L"Video", 84, -1}, {L"Charger", 69, -1}, {L"Reserved", 0, -1},
     {L"Reserved", 0, -1}},
};

CKP4TestResultsScreen::Colour ColourOfResult(const CKP4LocalTestModelBase* model) {
  if (!model) return CKP4TestResultsScreen::Colour::White;
  const int result = const_cast<CKP4LocalTestModelBase*>(model)->GetResult();
  if (result == NotTested) return CKP4TestResultsScreen::Colour::White;
  return result == Passed ? CKP4TestResultsScreen::Colour::Green : CKP4TestResultsScreen::Colour::Red;
}

const bool registered = RegisterScreen(CKP4TestResultsScreen::kScreenId, L"Hardware Test Results", &CreateScreen<CKP4TestResultsScreen>, 8, 1);

}  // namespace

CKP4TestResultsScreen::Colour CKP4TestResultsScreen::ColourOf(int testId, int partId) {
  if (testId == 0) return Colour::White;
  CKP4LocalTestModelBase* model = CKP4LocalTestsModel::GetInstance().GetModel(testId);
  if (partId < 0) return ColourOfResult(model);
  auto* combined = dynamic_cast<CKP4LocalTestCombinedModelBase*>(model);
  return ColourOfResult(combined ? combined->FindPartial(partId) : nullptr);
}

void CKP4TestResultsScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  const StylesGen::ILabel headerTemplate = controlTemplates.GetSmallLabelBold();
  const StylesGen::IBackgrounds backgrounds = controlTemplates.GetBackgrounds();
  for (const auto& group : kGroups) {
    for (const Cell& cell : group)
      builder->AddLabelSized(Localization::Translate(eC_String(cell.header), eC_String(L"Hardware Test Results")),
                             &headerTemplate.Storage(), false);
    grid.SetRowGap(0);
    grid.NextRow();
    for (const Cell& cell : group) {
      const eC_String header =
          Localization::Translate(eC_String(cell.header), eC_String(L"Hardware Test Results")).Text;
      CKP4ButtonControl* button = builder->AddMenuButton(Localization::Translate(eC_String(""), eC_String()), 0);
      button->SetTextAndHint(eC_String(), header);
      button->SetFocussable(false);
      button->GetInnerButton()->SetFocussable(false);
      const Colour colour = ColourOf(cell.testId, cell.partId);
      button->SetBackgrounds(BackgroundSetValues::FromStyle(colour == Colour::Green ? backgrounds.GetBackgroundGreen()
                                                            : colour == Colour::Red ? backgrounds.GetBackgroundRed()
                                                                                    : backgrounds.GetBackgroundWhite()));
      cells_.push_back(button);
      colours_.push_back(colour);
    }
    grid.NextRow();
  }
}

}  // namespace Screens
}  // namespace Diagnostics

bool DiagnosticsResultsScreenRegistered() { return Diagnostics::Screens::registered; }
