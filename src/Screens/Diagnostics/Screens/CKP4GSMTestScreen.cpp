#include "Screens/Diagnostics/Screens/CKP4GSMTestScreen.h"

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Diagnostics/Commands/CKP4GSMTestCommands.h"
#include "Diagnostics/Models/CKP4GSMTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Screens {
namespace {

const char* const kContext = "GSM Test";
const wchar_t* const kPrefixes[CKP4GSMTestScreen::kLines] = {
    L"     SIM: ", L"     Network: ", L"     RSSI: ", L"     Vendor: ", L"     Revision: ", L"     S/N: ",
    L"     Operator: "};

Localization::TranslatedText Tr(const char* text) { return Localization::Translate(eC_String(text), eC_String(kContext)); }

Models::CKP4GSMTestCombinedModel* GsmModel() {
  return CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4GSMTestCombinedModel>(CKP4GSMTestScreen::kScreenId);
}

Models::CKP4GSMTestPartialModel* Slot(Models::CKP4GSMTestCombinedModel* model, std::size_t index) {
  if (!model || model->GetPartials().size() <= index) return nullptr;
  return dynamic_cast<Models::CKP4GSMTestPartialModel*>(std::next(model->GetPartials().begin(), index)->get());
}

void SetLine(CKP4LabelControl* label, const std::wstring& text) {
  if (label && label->GetLabel()->GetText().ToWide() != text) label->SetTextAndHint(eC_String(text), eC_String());
}

std::wstring ValueOrNone(const std::wstring& value) { return value.empty() ? std::wstring(L"N/A") : value; }

const bool registered = RegisterScreen(CKP4GSMTestScreen::kScreenId, L"GSM Test", &CreateScreen<CKP4GSMTestScreen>, 8, 1);

}  // namespace

CKP4GSMTestScreen::CKP4GSMTestScreen(const ScreenCreateArgs& args)
    : CKP4LocalTestScreenBase(args), self_(std::make_shared<CKP4GSMTestScreen*>(this)) {
  Models::CKP4GSMTestCombinedModel* model = GsmModel();
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      model, "Click \"Start\" to start GSM test.", "",
      CGUICommandPtr(new Commands::GSMTest::CKP4GSMCombinedTestCommand(this, model)), CGUICommandPtr(),
      CGUICommandPtr(), CGUICommandPtr(), 75, 76));
}

CKP4GSMTestScreen::~CKP4GSMTestScreen() {
  // Changes a run posts from now on find no screen.
  self_.reset();
}

CKP4LabelControl* CKP4GSMTestScreen::GetSimLabel(int slot, int line) const {
  if (slot < 1 || slot > 2 || line < 0 || line >= kLines) return nullptr;
  return simLabels_[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(line)];
}

void CKP4GSMTestScreen::OnActivate() {
  CKP4LocalTestScreenBase::OnActivate();
  Models::CKP4GSMTestCombinedModel* model = GsmModel();
  for (std::size_t i = 0; i < 2; ++i)
    if (Models::CKP4GSMTestPartialModel* slot = Slot(model, i)) ShowSimResults(*slot);
}

void CKP4GSMTestScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  AddInstructionsAndStart(kContext, layout.GetButtonHeightHalf() - 5, true);
  grid.AddSpacer(layout.GetButtonWidthQuarter(), layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  Models::CKP4GSMTestCombinedModel* model = GsmModel();
  sim1Button_ = builder->AddCommandButton(
      Tr("Sim #1"), CGUICommandPtr(new Commands::GSMTest::CKP4SingleGSMTestCommand(this, model, Slot(model, 0))));
  sim2Button_ = builder->AddCommandButton(
      Tr("Sim #2"), CGUICommandPtr(new Commands::GSMTest::CKP4SingleGSMTestCommand(this, model, Slot(model, 1))));
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight() / 2);
  builder->AddLabel(Tr("   Sim Card #1"));
  builder->AddLabel(Tr("   Sim Card #2"));
  grid.SetRowGap(-4);
  grid.NextRow();
  for (int line = 0; line < kLines; ++line) {
    for (std::size_t slot = 0; slot < 2; ++slot) {
      // Named, so that a remote walk reads what each line shows ("Sim1 Line3": slot 1's RSSI).
      auto* label = builder->CreateControl<CKP4LabelControl>(0, nullptr);
      label->SetAutoTestId("Sim" + std::to_string(slot + 1) + " Line" + std::to_string(line + 1));
      builder->AddToGrid(label);
      simLabels_[slot][static_cast<std::size_t>(line)] = label;
    }
    // The lines stand close together; the navigation row keeps clear of the last one.
    grid.SetRowGap(line + 1 < kLines ? -4 : kGapUnderLines);
    grid.NextRow();
  }
}

void CKP4GSMTestScreen::ClearSimResults(const Models::CKP4GSMTestPartialModel& partial) {
  for (int line = 0; line < kLines; ++line) SetLine(GetSimLabel(partial.GetId(), line), L"");
}

void CKP4GSMTestScreen::ShowSimResults(const Models::CKP4GSMTestPartialModel& partial) {
  const int rssi = partial.GetRssi();
  const std::wstring values[kLines] = {ValueOrNone(partial.GetSimStatus()),
                                       ValueOrNone(partial.GetNetworkStatus()),
                                       rssi == 0 ? L"N/A" : std::to_wstring(rssi),
                                       ValueOrNone(partial.GetVendor()),
                                       ValueOrNone(partial.GetRevision()),
                                       ValueOrNone(partial.GetSerialNumber()),
                                       ValueOrNone(partial.GetOperatorName())};
  for (int line = 0; line < kLines; ++line)
    SetLine(GetSimLabel(partial.GetId(), line), kPrefixes[line] + values[line]);
}

void CKP4GSMTestScreen::EnableTestButtons(bool enabled) {
  for (CKP4ButtonControl* button : {GetStartButton(), sim1Button_, sim2Button_})
    if (button) button->SetGrayedOut(!enabled);
}

}  // namespace Screens
}  // namespace Diagnostics
