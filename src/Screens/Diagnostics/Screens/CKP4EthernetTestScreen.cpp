#include "Screens/Diagnostics/Screens/CKP4EthernetTestScreen.h"

#include <cerrno>

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Logging/Log.h"

namespace Diagnostics {
namespace Screens {
namespace {

using Helpers::CKP4MacAddressHelper;

const char* const kContext = "Ethernet Test";

Localization::TranslatedText Tr(const char* text) { return Localization::Translate(eC_String(text), eC_String(kContext)); }

template <class Read>
std::string ReadOrError(Read read) {
  try {
    return read();
  } catch (CKP4MacAddressHelper::ExceptionCode code) {
    return CKP4EthernetTestScreen::ExceptionHandler(code);
  }
}

const bool registered = RegisterScreen(CKP4EthernetTestScreen::kScreenId, L"Ethernet Test", &CreateScreen<CKP4EthernetTestScreen>, 8, 1);

}  // namespace

CKP4EthernetTestScreen::CKP4EthernetTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(CKP4LocalTestsModel::GetInstance().GetModel(kScreenId), "", "",
                                                       CGUICommandPtr(), CGUICommandPtr(), CGUICommandPtr(),
                                                       CGUICommandPtr(), 69, 82));
}

std::string CKP4EthernetTestScreen::ExceptionHandler(CKP4MacAddressHelper::ExceptionCode code) {
  // The system's error number in the form the device reports it (2 for a missing driver).
  const std::uint32_t lastError = Util::ErrorFromErrno(errno);
  const std::string text = std::string(CKP4MacAddressHelper::ExceptionText(code)) + "(" + std::to_string(lastError) + ")";
  Util::Log("CKP4EthernetTestScreen::ExceptionHandler() - " + text, true, 0);
  return text;
}

void CKP4EthernetTestScreen::Display(CKP4ButtonControl* display, const std::string& text) {
  if (!display) return;
  display->SetCaption(text.empty() ? eC_String("") : Tr(text.c_str()).Text);
  display->InvalidateArea();
}

void CKP4EthernetTestScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILabel label = controlTemplates.GetLabel();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddLabelSized(Tr("If MAC Address is not correct, click \"Generate\" button to generate"), &label.Storage(),
                         false);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddLabel(Tr("and set the new unique MAC Address."));
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->AddLabel(Tr("Note: Restart device to apply changes."));
  grid.SetRowGapSmall();
  grid.NextRow();

  const float macWidth = layout.GetButtonWidthQuarter() + 50;
  const float nandWidth = 3 * layout.GetButtonWidthQuarter() - 50;
  builder->PushColumnWidth(macWidth);
  builder->AddLabel(Tr(" MAC Address: "));
  builder->PushColumnWidth(nandWidth);
  builder->AddLabel(Tr(" NAND ID: "));
  grid.SetRowGap(0);
  grid.NextRow();

  builder->PushRowHeight(layout.GetButtonHeight());
  const std::string mac = ReadOrError([] { return CKP4MacAddressHelper::ReadMacAddress(); });
  const std::string nand = ReadOrError([] { return CKP4MacAddressHelper::ReadNandId(); });
  builder->PushColumnWidth(macWidth);
  macAddressDisplay_ = builder->AddMenuButton(Tr(mac.c_str()), 0);
  builder->PushColumnWidth(nandWidth);
  nandIdDisplay_ = builder->AddMenuButton(Tr(nand.c_str()), 0);
  // They only display: no input, drawn as values rather than as greyed-out buttons.
  macAddressDisplay_->SetDisabled(true);
  nandIdDisplay_->SetDisabled(true);
  grid.SetRowGapNormal();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  generateButton_ = builder->AddCommandButton(
      Tr("Generate"), CGUICommandPtr(new ::Commands::CommandWithHandler([this] { OnGenerate(); })));
  grid.SetRowGapNormal();
  grid.NextRow();
}

void CKP4EthernetTestScreen::OnGenerate() {
  Display(macAddressDisplay_, "");
  Display(nandIdDisplay_, "");
  std::string nandId;
  try {
    nandId = CKP4MacAddressHelper::ReadNandId();
  } catch (CKP4MacAddressHelper::ExceptionCode code) {
    Display(nandIdDisplay_, ExceptionHandler(code));
    return;
  }
  const std::string macAddress = CKP4MacAddressHelper::GenerateMacAddress(nandId);
  try {
    CKP4MacAddressHelper::WriteMacAddress(macAddress);
  } catch (CKP4MacAddressHelper::ExceptionCode code) {
    Display(macAddressDisplay_, ExceptionHandler(code));
    return;
  }
  Display(macAddressDisplay_, macAddress);
  Display(nandIdDisplay_, nandId);
}

}  // namespace Screens
}  // namespace Diagnostics
