/*
 * Builds a table with a format and a period button for each transmit output, and locks the outputs
 * that clash with the receive side or the device. The constructor settles which setting ids apply,
 * since the GSM format's id depends on what is received over GSM, and uses them both for the
 * handles and for the buttons. DoInitialize then computes the states and writes them through those
 * handles. Handles, buttons and states are all indexed by TransmitOutput.
 */
#include "Screens/ReceiverSettingsScreens/CKP4TransmitDataScreen.h"

#include "Controls/Basics/WidthMeasuredRow.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Settings/Model/SettingsAccess.h"

using namespace ReceiverSettings;

namespace {

const wchar_t* const kContext = L"Transmit Data";

// The output value, not the row's place in the table, selects ids and button slots, so rows can be
// reordered freely.
struct OutputRow {
  TransmitOutput output;
  const wchar_t* label;
  const wchar_t* format;
  const wchar_t* period;
};

const OutputRow kRows[] = {
    {kTransmitRadio, L"UHF Modem", L"UHF Modem (Format)", L"UHF Modem (Period)"},
    {kTransmitGsm, L"GSM(CSD)", L"GSM (Format)", L"GSM (Period)"},
    {kTransmitTcpServer, L"TCP Server", L"TCP Server (Format)", L"TCP Server (Period)"},
    {kTransmitBluetooth, L"Bluetooth", L"Bluetooth (Format)", L"Bluetooth (Period)"},
};

}  // namespace

CKP4TransmitDataScreen::CKP4TransmitDataScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  const std::wstring receiveGsm = Settings::GetObjectById(kReceiveFormatIds[kReceiveGsm])->GetValue();
  // A copy of the shared table, because one entry is replaced for this screen only.
  std::array<const char*, kTransmitOutputCount> formatIds = kTransmitFormatIds;
  formatIds[kTransmitGsm] = TransmitGsmFormatId(receiveGsm);
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    // Looked up from the same ids the buttons get below; with another id for GSM the lock would
    // fall on a setting the screen does not show.
    formats_[i] = Settings::GetObjectById(formatIds[i]);
    periods_[i] = Settings::GetObjectById(kTransmitPeriodIds[i]);
  }

  GridLayout& grid = builder->GetGrid();
  // The rows stand centred; they touch each other (no gap of their own).
  grid.defaultAlignment = ra_Center;
  const float w0 = layout.GetButtonWidthOneFifth();
  // One fifth and two thirds of the width make about 0.87 of it, so centring the rows is visible.
  const float w1 = layout.GetButtonWidthOneThird();
  const StylesGen::ILabel header = controlTemplates.GetLabel_Center();
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  builder->PushColumnWidth(w0);
  builder->AddLabelSized(Localization::TranslatedText(L""), &header.Storage(), false);
  builder->PushColumnWidth(w1);
  builder->AddLabelSized(Tr(kContext, L"Format"), &header.Storage(), false);
  builder->AddLabelSized(Tr(kContext, L"Period"), &header.Storage(), false);
  // Replaces the half height of the header for all rows that follow.
  builder->PushRowHeight(layout.GetButtonHeight());
  const DeviceConditions device = CurrentDeviceConditions();
  const StylesGen::ILabel rowLabel = controlTemplates.GetLabel();
  for (const OutputRow& row : kRows) {
    grid.NextRow();
    // Applies to the row's label only: the pop below brings back w1, still on the stack from the
    // header, for the two buttons.
    builder->PushColumnWidth(w0);
    // Only the radio row's caption depends on the modem built in; the others keep their table
    // text.
    const wchar_t* label = row.output == kTransmitRadio ? RadioCaption(device.uhfModemType, row.label) : row.label;
    CKP4LabelControl* rowCaption = builder->AddLabelSized(Tr(kContext, label), &rowLabel.Storage(), false);
    if (row.output == kTransmitRadio) radioLabel_ = rowCaption;
    builder->PopColumnWidth();
    formatButtons_[row.output] =
        builder->AddValueButtonWithTemplate(Tr(kContext, row.format), formatIds[row.output], 0, nullptr);
    periodButtons_[row.output] =
        builder->AddValueButtonWithTemplate(Tr(kContext, row.period), kTransmitPeriodIds[row.output], 0, nullptr);
  }
  grid.Arrange();
}

CKP4TransmitDataScreen::~CKP4TransmitDataScreen() = default;

void CKP4TransmitDataScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The locks come after the base class's own initialisation and are computed anew each time this
  // runs.
  CKP4BaseScreen::DoInitialize(dto);
  ApplyLocks();
}

void CKP4TransmitDataScreen::ApplyLocks() {
  // All states are worked out before the first one is written, so no lock set in the loop can
  // influence another.
  const TransmitStates states = ComputeTransmitStates(ReadTransmitFormats(true), ReadReceiveFormats(), CurrentDeviceConditions());
  for (std::size_t i = 0; i < states.size(); ++i) {
    formats_[i]->SetEnabled(states[i]);
    // An output's period is locked and released together with its format.
    periods_[i]->SetEnabled(states[i]);
  }
}
