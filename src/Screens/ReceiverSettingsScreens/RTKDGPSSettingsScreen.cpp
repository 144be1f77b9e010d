/*
 * Builds one row per entry of a table, each with a value button bound to a setting. A further
 * option needs only another table entry.
 */
#include "Screens/ReceiverSettingsScreens/RTKDGPSSettingsScreen.h"

#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

namespace {

const wchar_t* const kContext = L"RTK/DGPS Settings";

// Caption and setting id; the captions are translated with kContext, and the table's order is the
// order on the screen.
const std::pair<const wchar_t*, const char*> kOptions[] = {
    {L"Use data for up to", "Stng/Gnss/ReceiveData/Extrapolate"},
    {L"RTK/DGPS Rate", "Stng/Gnss/ReceiveData/RTKRate"},
    {L"Max. Satellites", "Stng/Gnss/RTK/MaxSats"},
    {L"Ambiguity Fixing Confidence Level", "Stng/Gnss/RTK/AFixingConfidenceLevel"},
};

}  // namespace

RTKDGPSSettingsScreen::RTKDGPSSettingsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.UseNormalGap();
  // 2 is the alignment the Accept Positions test expects of centred rows.
  grid.defaultAlignment = 2;
  builder->PushColumnWidth(layout.GetButtonWidthThreeQuarters());
  builder->PushRowHeight(layout.GetButtonHeight());
  for (const auto& option : kOptions) {
    grid.NextRow();
    builder->AddValueButton(ReceiverSettings::Tr(kContext, option.first), option.second, 0);
  }
  grid.Arrange();
}
