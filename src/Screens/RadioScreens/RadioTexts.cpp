/*
 * Picks the output-power setting, its caption and the display name of an external radio by model
 * code, and lays out the protocol choice on a screen being built. The two lookups depend on
 * nothing but the code passed in. The protocol rows go straight into the caller's builder and move
 * its grid on, so they belong at the point where the caller wants them.
 */
#include "Screens/RadioScreens/RadioTexts.h"

#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/Bases/ScreenTexts.h"

namespace RadioScreens {

OutputPowerChoice ExternalOutputPower(int radioTypeCode) {
  const bool lx = radioTypeCode == 46;
  const wchar_t* hint = lx ? L"Choice of output power.Select 4000 mW to provide the best transmitting coverage"
                           : L"Choice of output power.Select 35000 mW to provide the best transmitting coverage";
  // One flag picks both the setting and the hint, so the two must change together: the 4000 mW
  // text belongs with OutputPowerLX, the 35000 mW text with OutputPowerHigh.
  return {lx ? "Stng/Communication/UHFModem/OutputPowerLX" : "Stng/Communication/UHFModem/OutputPowerHigh",
          Localization::TranslatedText(eC_String(L"Output Power,mW(dBm)"), eC_String(hint), eC_String(L"Radio"),
                                       eC_String())};
}

const wchar_t* ExternalRadioName(int radioTypeCode) {
  switch (radioTypeCode) {
    case 35: return L"RM-HX";
    case 46: return L"RM-LX";
    default: return L"External Radio";
  }
}

void AddProtocolRows(ScreenBuilder& builder, const wchar_t* context) {
  using ScreenBases::Text;
  GridLayout& grid = builder.GetGrid();
  const StylesGen::ILayout layout = builder.GetLayout();
  builder.PushColumnWidth(layout.GetButtonWidthHalf());
  builder.PushRowHeight(layout.GetLabelHeight());
  builder.AddLabel(Text(L"Protocol", context).DropHint());
  grid.NextRow();
  builder.PushRowHeight(layout.GetButtonHeight());
  CAbstractRadioButtonGroup* group = builder.BeginRadioGroup();
  const struct {
    const wchar_t* caption;
    const char* item;
    int screen;
  } protocols[] = {{L"Kelvo", "Stng/Communication/UHFModem/ProtocolType/KelvoProtocol", 328},
                   {L"Pacific Crest", "Stng/Communication/UHFModem/ProtocolType/PacificCrestProtocol", 325},
                   {L"Trimble", "Stng/Communication/UHFModem/ProtocolType/TrimbleProtocol", 329},
                   {L"Satel", "Stng/Communication/UHFModem/ProtocolType/SatelProtocol", 327}};
  int column = 0;
  for (const auto& protocol : protocols) {
    builder.AddAdvancedRadioSwitchButton(Text(protocol.caption, context), group, protocol.item, protocol.screen);
    // Two buttons to a row: the grid moves on after the second and the fourth.
    if (++column % 2 == 0) grid.NextRow();
  }
}

}  // namespace RadioScreens
