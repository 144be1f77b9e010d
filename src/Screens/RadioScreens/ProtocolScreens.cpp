/*
 * Builds two screens for each UHF link protocol from one ProtocolDescription: the protocol's
 * settings, and the choice of its modulation and channel spacing. The two shared base classes do
 * all the layout, and the eight concrete classes only pick a description. Setting paths are put
 * together from the description's parts, so both screens of a protocol work on the same settings.
 * The descriptions are constants that the static registrations also read, which is why they are
 * defined ahead of them. A further protocol needs a description, two classes and a RegisterBoth
 * line.
 */
#include "Screens/RadioScreens/ProtocolScreens.h"

#include <string>
#include <vector>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace RadioScreens {

// What sets one protocol apart from another. The screens take it by reference and compare its
// address with the constants below, so a copy would not be recognized as the same protocol.
struct ProtocolDescription {
  int protocolScreen;
  const wchar_t* protocolTitle;
  int modulationScreen;
  const wchar_t* modulationTitle;
  std::string group;    // "Stng/Communication/UHFModem/<Protocol>"
  std::string spacing;  // the channel-spacing enumeration below the group
  bool oneModulation;
  // A function and not a value, so that the rate is asked for when a screen is built and not
  // during static initialization.
  std::string (*linkRate)();
  // Each entry serves twice, as the button's text and as the last part of its setting path. There
  // must be no more modulations than spacings, since ModulationScreen makes one row for each
  // spacing.
  std::vector<const char*> modulations;
  std::vector<const char*> spacings;
  // The extra choice: an enumeration below the group and the items that get a button.
  std::string extra;
  std::vector<std::pair<const wchar_t*, const char*>> extraItems;
};

namespace {

using ScreenBases::Text;

const ProtocolDescription kKelvo{328, L"Kelvo Protocol", 321, L"Modulation/CSKelvo",
                                 "Stng/Communication/UHFModem/KelvoProtocol", "ChannelSpacing/ChannelSpacingDBPSK", false,
                                 &UhfSettingsBridge::GetKelvoProtocolBitRateText,
                                 {"DBPSK", "DQPSK", "D8PSK", "D16QAM"}, {"6.25", "12.5", "20.0", "25.0"}, "", {}};
const ProtocolDescription kPacificCrest{325, L"Pacific Crest Protocol", 322, L"Modulation/CSPacificCrest",
                                        "Stng/Communication/UHFModem/PacificCrestProtocol",
                                        "ChannelSpacing/ChannelSpacingDMSK", false,
                                        &UhfSettingsBridge::GetPacificCrestProtocolBitRateText,
                                        {"GMSK", "4FSK"}, {"12.5", "25.0"}, "EOTGroup", {{L"EOT Timeout", "EOTTimeout"}}};
const ProtocolDescription kSatel{327, L"Satel Protocol", 323, L"Modulation/CSSatel",
                                 "Stng/Communication/UHFModem/SatelProtocol", "ChannelSpacing/ChannelSpacing4FSK", true,
                                 &UhfSettingsBridge::GetSatelProtocolBitRateText, {"4FSK"}, {"12.5", "20.0", "25.0"}, "", {}};
const ProtocolDescription kTrimble{329, L"Trimble Protocol", 324, L"Modulation/CSTrimble",
                                   "Stng/Communication/UHFModem/TrimbleProtocol", "ChannelSpacing/ChannelSpacingDMSK", true,
                                   &UhfSettingsBridge::GetTrimbleProtocolBitRateText, {"GMSK"}, {"12.5", "25.0"},
                                   "TrimGroup", {{L"TrimTalk", "TrimTalk"}, {L"TrimMark", "TrimMark"}}};

// Widens byte by byte, which is right for ASCII only; `text` must not be null.
std::wstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// Ties the two screen ids of a description to their classes. The order of the template arguments
// matters: swapped, the protocol id would open the modulation screen.
template <class Protocol, class Modulation>
bool RegisterBoth(const ProtocolDescription& p) {
  // Kept in two variables so that the second screen is registered even if the first registration
  // returns false; a direct && would skip it.
  const bool first = RegisterScreen(p.protocolScreen, p.protocolTitle, &CreateScreen<Protocol>, ScreenStyles::kSettings, 0);
  const bool second =
      RegisterScreen(p.modulationScreen, p.modulationTitle, &CreateScreen<Modulation>, ScreenStyles::kSettings, 0);
  return first && second;
}

// Has to stay below the four descriptions: within a file, such objects are initialized in order of
// definition, and RegisterBoth reads the ids and titles from them.
[[maybe_unused]] const bool registered[] = {
    RegisterBoth<CKP4KelvoProtocolScreen, CKP4ModulationKelvoProtocolScreen>(kKelvo),
    RegisterBoth<CKP4PacificCrestProtocolScreen, CKP4ModulationPacificCrestProtocolScreen>(kPacificCrest),
    RegisterBoth<CKP4SatelProtocolScreen, CKP4ModulationSatelProtocolScreen>(kSatel),
    RegisterBoth<CKP4TrimbleProtocolScreen, CKP4ModulationTrimbleProtocolScreen>(kTrimble)};

}  // namespace

ProtocolScreen::ProtocolScreen(const ScreenCreateArgs& args, const ProtocolDescription& p) : CKP4BaseScreen(args) {
  const wchar_t* context = p.protocolTitle;
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  Localization::TranslatedText modulation = Text(L"Modulation", context);
  // Decided by address: true only when the constructor was handed the constant itself.
  if (&p == &kPacificCrest) modulation.DropHint();
  // This button and the channel-spacing button below carry the same screen id, since one screen
  // holds both choices. For Kelvo the value shown is
  // "Stng/Communication/UHFModem/KelvoProtocol/Modulation".
  modulation_ = builder->AddValueButtonWithTemplate(modulation, p.group + "/Modulation", p.modulationScreen, nullptr);
  if (p.oneModulation) {
    // The protocol has one modulation: the value is shown, never chosen.
    modulation_->SetGrayedOut(true);
    modulation_->SetDisabled(true);
    modulation_->SetFocussable(false);
  }
  builder->AddBoundCheckBox(Text(L"FEC", context), p.group + "/FEC");
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Channel Spacing (CS)", context), p.group + "/" + p.spacing,
                                      p.modulationScreen, nullptr);
  builder->AddBoundCheckBox(Text(L"Scrambling", context), p.group + "/Scrambling");
  // The normal gap on both sides of the link-rate row, the rows above it joined.
  grid.SetRowGapNormal();
  grid.NextRow();
  grid.SetRowGapNormal();
  // Two quarter-width labels, the caption and the figure, together take the width of one button
  // column.
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddLabel(Text(L"Link Rate", context).DropHint());
  // A figure, not a caption: no translation and no automation id of its own.
  linkRate_ = builder->AddLabel(Localization::TranslatedText(Wide(p.linkRate().c_str())));
  // Back to the button sizes for the radio buttons that may follow.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.NextRow();
  // Runs only for a description that names an extra enumeration. For Trimble the first button is
  // bound to "Stng/Communication/UHFModem/TrimbleProtocol/TrimGroup/TrimTalk".
  if (!p.extra.empty()) {
    builder->BeginRadioGroup();
    for (const auto& item : p.extraItems)
      builder->AddRadioButton(Text(item.first, context), p.group + "/" + p.extra + "/" + item.second);
  }
  grid.Arrange();
}

ModulationScreen::ModulationScreen(const ScreenCreateArgs& args, const ProtocolDescription& p) : CKP4BaseScreen(args) {
  const wchar_t* context = p.modulationTitle;
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The style's label template; not fitted to the text, so each title stands over its column.
  const StylesGen::StyleGroup* label = &builder->GetControlTemplates().GetDefault_Label().Storage();
  builder->AddLabelSized(Text(L"Modulation", context).DropHint(), label, false);
  builder->AddLabelSized(Text(L"Channel Spacing", context).DropHint(), label, false);
  grid.NextRow();
  // Both groups are opened before the rows, and each button is given its group explicitly, because
  // the loop fills the two columns in turn: modulation, spacing, modulation, spacing.
  CAbstractRadioButtonGroup* modulations = builder->BeginRadioGroup();
  CAbstractRadioButtonGroup* spacings = builder->BeginRadioGroup();
  // One row for each spacing. Satel, with one modulation and three spacings, gets "4FSK" beside
  // "12.5 kHz", then two rows with an empty left cell beside "20.0 kHz" and "25.0 kHz".
  for (std::size_t row = 0; row < p.spacings.size(); ++row) {
    if (row > 0 && &p != &kKelvo) builder->PushColumnWidth(layout.GetButtonWidthHalf());
    if (row < p.modulations.size()) {
      const std::wstring item = Wide(p.modulations[row]);
      builder->AddRadioButton(Text(item.c_str(), context), p.group + "/Modulation/" + p.modulations[row], nullptr,
                              modulations);
    } else {
      // The empty label fills the modulation column; without it the spacing button would take the
      // left cell.
      builder->AddLabelSized(Localization::TranslatedText().DropHint(), label, false);
    }
    // The unit belongs to the caption only: the button "12.5 kHz" is bound to a path ending in
    // "/12.5".
    const std::wstring caption = Wide(p.spacings[row]) + L" kHz";
    builder->AddRadioButton(Text(caption.c_str(), context), p.group + "/" + p.spacing + "/" + p.spacings[row], nullptr,
                            spacings);
    grid.NextRow();
  }
  grid.Arrange();
}

}  // namespace RadioScreens

// The factory's CreateScreen is given a class and nothing else, so each screen needs a class of
// its own whose constructor supplies the description.
CKP4KelvoProtocolScreen::CKP4KelvoProtocolScreen(const ScreenCreateArgs& args) : ProtocolScreen(args, RadioScreens::kKelvo) {}
CKP4PacificCrestProtocolScreen::CKP4PacificCrestProtocolScreen(const ScreenCreateArgs& args)
    : ProtocolScreen(args, RadioScreens::kPacificCrest) {}
CKP4SatelProtocolScreen::CKP4SatelProtocolScreen(const ScreenCreateArgs& args) : ProtocolScreen(args, RadioScreens::kSatel) {}
CKP4TrimbleProtocolScreen::CKP4TrimbleProtocolScreen(const ScreenCreateArgs& args)
    : ProtocolScreen(args, RadioScreens::kTrimble) {}
CKP4ModulationKelvoProtocolScreen::CKP4ModulationKelvoProtocolScreen(const ScreenCreateArgs& args)
    : ModulationScreen(args, RadioScreens::kKelvo) {}
CKP4ModulationPacificCrestProtocolScreen::CKP4ModulationPacificCrestProtocolScreen(const ScreenCreateArgs& args)
    : ModulationScreen(args, RadioScreens::kPacificCrest) {}
CKP4ModulationSatelProtocolScreen::CKP4ModulationSatelProtocolScreen(const ScreenCreateArgs& args)
    : ModulationScreen(args, RadioScreens::kSatel) {}
CKP4ModulationTrimbleProtocolScreen::CKP4ModulationTrimbleProtocolScreen(const ScreenCreateArgs& args)
    : ModulationScreen(args, RadioScreens::kTrimble) {}
