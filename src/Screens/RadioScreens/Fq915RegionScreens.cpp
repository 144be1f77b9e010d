// The FQ915 module's region screens: 281 "USA", 277 "Australia", 278 "Europe" (with 279
// "Channel Spacing") and 280 "Timeouts", which only its id reaches. The Europe screen takes its
// output-power row from the transmit frequency and checks both frequencies once, when it is
// built; the check only informs.

#include "Commands/ApplicationCommands.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/EuropeRegionRules.h"
#include "Screens/RadioScreens/RadioDevice.h"

namespace {

using ScreenBases::Text;

// The grid's row alignment value for a centred row.
constexpr int kCentred = 2;

// Common ground of the region screens: it sets gap and button size and offers short helpers for
// rows. Arranging the grid is left to each derived constructor, as it has to follow the last row.
class RegionScreen : public CKP4BaseScreen {
 protected:
  RegionScreen(const ScreenCreateArgs& args, const wchar_t* context) : CKP4BaseScreen(args), context_(context) {
    builder->GetGrid().UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
  }
  // The caption is translated in the screen's own context; target is the number of the screen the
  // button leads to, and stays 0 where none is named.
  void Value(const wchar_t* caption, const std::string& setting, int target = 0) {
    builder->AddValueButton(Text(caption, context_), setting, target);
  }
  void Check(const wchar_t* caption, const std::string& setting) { builder->AddBoundCheckBox(Text(caption, context_), setting); }
  // Every row but Europe's check boxes is centred (row alignment 2).
  void Centre() { builder->GetGrid().SetRowAlignment(kCentred); }
  // Ends a row that another one follows. The alignment goes to the row being filled, so it has to
  // be set before NextRow; a last row takes Centre alone.
  void Row() {
    Centre();
    builder->GetGrid().NextRow();
  }

  // Only the pointer is kept, so the text has to outlive the screen; the derived classes pass
  // string literals.
  const wchar_t* context_;
};

// One layout for both hopping regions; the flag picks the context, the settings group and the name
// of the hopping setting. True gives "USARegion/FHopRules", false gives
// "AustraliaRegion/FHopRulesAust", so the names differ in more than the group.
template <bool Usa>
class HoppingRegionScreen : public RegionScreen {
 public:
  explicit HoppingRegionScreen(const ScreenCreateArgs& args) : RegionScreen(args, Usa ? L"USA" : L"Australia") {
    const std::string group = Usa ? "Stng/Communication/FQ915/USARegion/" : "Stng/Communication/FQ915/AustraliaRegion/";
    Value(L"Output Power (mW/dBm)", group + "OutputPower");
    Row();
    Value(L"Hopping Sequence", group + (Usa ? "FHopRules" : "FHopRulesAust"));
    Row();
    Check(L"FEC", group + "FEC");
    Row();
    Check(L"Scrambling", group + "Scrambling");
    Centre();
    builder->GetGrid().Arrange();
  }
};

class CKP4USAScreen : public HoppingRegionScreen<true> {
 public:
  using HoppingRegionScreen<true>::HoppingRegionScreen;
};

class CKP4AustraliaScreen : public HoppingRegionScreen<false> {
 public:
  using HoppingRegionScreen<false>::HoppingRegionScreen;
};

// The spacing row comes first and leads to screen 279, where the spacing is chosen.
class CKP4EuropeScreen : public RegionScreen {
 public:
  explicit CKP4EuropeScreen(const ScreenCreateArgs& args) : RegionScreen(args, L"Europe") {
    const std::string group = "Stng/Communication/FQ915/EuropeRegion/";
    Value(L"Channel Spacing (CS)", group + "ChannelSpacingEurope", 279);
    Row();
    // Both texts are read once. A frequency edited later changes neither the power row nor the
    // messages until the screen is built again.
    const std::wstring rx = Settings::GetValueTextById(group + "FrequencyRx");
    const std::wstring tx = Settings::GetValueTextById(group + "FrequencyTx");
    // A null setting leaves the row out: with a transmit frequency of 867000000 there is no
    // output-power row, and the check below reports the range.
    if (const char* power = RadioScreens::EuropeOutputPowerSetting(tx)) {
      Value(L"Output Power (mW/dBm)", power);
      Row();
    }
    Value(L"Frequency Rx(Hz)", group + "FrequencyRx");
    Row();
    Value(L"Frequency Tx(Hz)", group + "FrequencyTx");
    Row();
    // The boxes go through the command queue, so they are shown once the switch that builds the
    // screen is over. They only inform: nothing is changed.
    for (const std::wstring& message :
         RadioScreens::EuropeFrequencyMessages(rx, tx, RadioScreens::GetRadioDevice().GetChannelSpacing())) {
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ShowMessageBoxCommand(eC_String(message))));
    }
    // No Row call between the two, so both check boxes share the last row.
    Check(L"FEC", group + "FEC");
    Check(L"Scrambling", group + "Scrambling");
    builder->GetGrid().Arrange();
  }
};

// Built straight on the base screen, so it sets its own button sizes and keeps the grid's gap as
// it is.
class KP4SpacingEuropeScreen : public CKP4BaseScreen {
 public:
  explicit KP4SpacingEuropeScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->BeginRadioGroup();
    // Each text is both the caption's number and the last part of the setting path, so "6.25"
    // shows as "6.25 kHz" and binds to "ChannelSpacingEurope/6.25". Changing how a number is
    // written changes the path too.
    for (const char* item : {"6.25", "12.5", "25.0"}) {
      // Copies exactly four characters, which fits because each item is four long; a shorter item
      // would be read past its end.
      const std::wstring caption = std::wstring(item, item + 4) + L" kHz";
      builder->AddRadioButton(Text(caption.c_str(), L"Channel Spacing"),
                              std::string("Stng/Communication/FQ915/EuropeRegion/ChannelSpacingEurope/") + item);
      builder->GetGrid().SetRowAlignment(kCentred);
      builder->GetGrid().NextRow();
    }
    builder->GetGrid().Arrange();
  }
};

// Two timeouts that hold for the module as a whole: their paths lie directly under FQ915 and not
// in a region's group.
class CKP4FHopRulesScreen : public RegionScreen {
 public:
  explicit CKP4FHopRulesScreen(const ScreenCreateArgs& args) : RegionScreen(args, L"Timeouts") {
    Value(L"Cmd. Timeout(ms) ", "Stng/Communication/FQ915/CmdSwitching");
    Row();
    Value(L"Rading Timeout(ms)", "Stng/Communication/FQ915/RssiReading");
    Centre();
    builder->GetGrid().Arrange();
  }
};

// The classes are local to this file, so other screens reach them by number only. 281, 277 and 278
// have to match the region buttons of the UHF screen, and 279 the target of Europe's spacing row.
[[maybe_unused]] const bool registered[] = {
    RegisterScreen(281, L"USA", &CreateScreen<CKP4USAScreen>, ScreenStyles::kSettings, 0),
    RegisterScreen(277, L"Australia", &CreateScreen<CKP4AustraliaScreen>, ScreenStyles::kSettings, 0),
    RegisterScreen(278, L"Europe", &CreateScreen<CKP4EuropeScreen>, ScreenStyles::kSettings, 0),
    RegisterScreen(279, L"Channel Spacing", &CreateScreen<KP4SpacingEuropeScreen>, ScreenStyles::kSettings, 0),
    RegisterScreen(280, L"Timeouts", &CreateScreen<CKP4FHopRulesScreen>, ScreenStyles::kSettings, 0)};

}  // namespace
