/*
 * Builds one of three settings layouts for the correction radio, chosen by the modem type the
 * device reports during construction. The constructor sets the common gap and button size, one
 * Build method fills the grid, and the grid is arranged once at the end. The title and the step on
 * leaving ask the device again instead of using a stored type. Values are bound to settings by
 * their path, so the screen itself copies nothing to or from them.
 */
#include "Screens/RadioScreens/CKP4UHFScreen.h"

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Screens/RadioScreens/RadioTexts.h"

namespace {

using ScreenBases::Text;
// Serves both as the translation context of the captions and as the text the screen is registered
// with.
const wchar_t* const kContext = L"UHF";

// Two quarter-width buttons stand where one half-width button would. The quarter width stays
// pushed on return, so a caller that goes on with wide buttons has to push the half width again.
void AddAntennaRow(ScreenBuilder& builder, const StylesGen::ILayout& layout) {
  builder.PushColumnWidth(layout.GetButtonWidthQuarter());
  builder.PushRowHeight(layout.GetButtonHeight());
  builder.BeginRadioGroup();
  builder.AddRadioButton(Text(L"Internal", kContext), "Stng/Communication/UHFModem/AntennaType/InternalAntenna");
  builder.AddRadioButton(Text(L"External", kContext), "Stng/Communication/UHFModem/AntennaType/ExternalAntenna");
}

[[maybe_unused]] const bool registered = RegisterScreen(
    CKP4UHFScreen::kScreenId, kContext, &CreateScreen<CKP4UHFScreen>, ScreenStyles::kSettings, 0);

}  // namespace

CKP4UHFScreen::CKP4UHFScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  builder->GetGrid().UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  const int type = RadioScreens::GetRadioDevice().GetModemType();
  // Only L-band and FQ915 are tested for; every other type, the external radio included, gets the
  // UHF layout.
  if (type == RadioScreens::kLBand)
    BuildLBand();
  else if (type == RadioScreens::kFq915)
    BuildFq915();
  else
    BuildUhf(type);
  builder->GetGrid().Arrange();
}

void CKP4UHFScreen::BuildUhf(int type) {
  GridLayout& grid = builder->GetGrid();
  // The number is the screen the button leads to: 326 is the frequency list.
  builder->AddValueButtonWithTemplate(Text(L"Frequency", kContext), "Stng/Communication/UHFModem/Frequency", 326, nullptr);
  if (type == RadioScreens::kExternalRadio) {
    // Caption and setting come as a pair from the radio's type code, so an external radio's power
    // is shown under its own setting and not under the internal modem's.
    const RadioScreens::OutputPowerChoice power =
        RadioScreens::ExternalOutputPower(RadioScreens::GetRadioDevice().GetRadioTypeCode());
    power_ = builder->AddValueButtonWithTemplate(power.caption, power.setting, 0, nullptr);
  } else {
    power_ = builder->AddValueButtonWithTemplate(Text(L"Output Power,mW(dBm)", kContext),
                                                 "Stng/Communication/UHFModem/OutputPower", 0, nullptr);
  }
  grid.NextRow();
  RadioScreens::AddProtocolRows(*builder, kContext);
  // An external radio gets no antenna choice; the analyzer button then directly follows the
  // protocol rows.
  if (type != RadioScreens::kExternalRadio) {
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    // The lower label height is meant for the caption's row alone; AddAntennaRow pushes the button
    // height again.
    builder->PushRowHeight(layout.GetLabelHeight());
    builder->AddLabel(Text(L"Antenna", kContext).DropHint());
    grid.NextRow();
    AddAntennaRow(*builder, layout);
  }
  // Beside the antenna choice, or for an external radio on a row of its own after the protocols.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddButton(Text(L"Spectrum Analyzer", kContext), 332);
}

void CKP4UHFScreen::BuildFq915() {
  GridLayout& grid = builder->GetGrid();
  // The three region buttons share this group. AddAntennaRow begins a group of its own, so
  // choosing an antenna leaves the region as it is.
  CAbstractRadioButtonGroup* regions = builder->BeginRadioGroup();
  // Each row ties a region's setting item to the screen with that region's settings, so a new
  // region needs both here and a registered screen of that number.
  const struct {
    const wchar_t* caption;
    const char* item;
    int screen;
  } rows[] = {{L"USA (902-928 MHz)", "Stng/Communication/FQ915/Region/USA", 281},
              {L"Australia (915-928 MHz)", "Stng/Communication/FQ915/Region/Australia", 277},
              {L"Europe (868-870 MHz)", "Stng/Communication/FQ915/Region/Europe", 278}};
  // Each of the five rows is centred (row alignment 2).
  for (const auto& row : rows) {
    builder->AddAdvancedRadioSwitchButton(Text(row.caption, kContext), regions, row.item, row.screen);
    grid.SetRowAlignment(2);
    grid.NextRow();
  }
  AddAntennaRow(*builder, layout);
  grid.SetRowAlignment(2);
  grid.NextRow();
  // Undoes the quarter width left by the antenna row; the button height is still in force.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddButton(Text(L"Frequency Scanner", kContext), 332);
  grid.SetRowAlignment(2);
}

// Two value buttons to a row, then the check box alone. The last row is not closed with NextRow,
// since the constructor arranges the grid right after.
void CKP4UHFScreen::BuildLBand() {
  GridLayout& grid = builder->GetGrid();
  builder->AddValueButtonWithTemplate(Text(L"Frequency", kContext), "Stng/Communication/LBand/Frequency", 0, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Scrambling", kContext), "Stng/Communication/LBand/Scrambl", 301, nullptr);
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Data Rate", kContext), "Stng/Communication/LBand/LBandMod", 299, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Data Output", kContext), "Stng/Communication/LBand/DataOutput", 298, nullptr);
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Antenna Power", kContext), "Stng/Communication/LBand/AntennaPower");
}

// Asked anew on each call, so the title can follow a changed modem type while the layout stays as
// it was built.
eC_String CKP4UHFScreen::GetTitle() const {
  RadioScreens::IRadioDevice& device = RadioScreens::GetRadioDevice();
  const wchar_t* title = L"UHF";
  switch (device.GetModemType()) {
    case RadioScreens::kFq915: title = L"FQ915"; break;
    case RadioScreens::kLBand: title = L"L-Band"; break;
    case RadioScreens::kExternalRadio: title = RadioScreens::ExternalRadioName(device.GetRadioTypeCode()); break;
    default: break;
  }
  return Text(title, kContext).Text;
}

void CKP4UHFScreen::OnDeactivate() {
  // The type is read on leaving, so what counts is the radio present now and not the one the
  // layout was built for.
  if (RadioScreens::GetRadioDevice().GetModemType() != RadioScreens::kExternalRadio) return;
  // Written during the switch, so the radio is in data mode before the next screen talks to it;
  // the result is not reported.
  RadioScreens::GetRadioDevice().ReturnToDataMode();
}
