// Screen 284 "General": units, date and time, usage and reset. No menu opens it; it is reached by
// its id.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SettingsScreens/SettingsScreenRegistration.h"

namespace {

using SettingsScreens::Text;
const wchar_t* const kContext = L"General";

class CKP4GeneralScreen : public CKP4BaseScreen {
 public:
  explicit CKP4GeneralScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddCommandButton(Text(L"Units", kContext), SettingsScreens::MakeOpenCommand(292));
    builder->AddCommandButton(Text(L"Date/Time", kContext), SettingsScreens::MakeOpenCommand(288));
    grid.NextRow();
    grid.SetRowGapSmall();
    builder->AddCommandButton(Text(L"Usage", kContext), SettingsScreens::MakeOpenCommand(293));
    builder->AddCommandButton(Text(L"Reset", kContext), SettingsScreens::MakeOpenCommand(290));
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered = SettingsScreens::RegisterSettingsScreen<CKP4GeneralScreen>(284, L"General");

}  // namespace
