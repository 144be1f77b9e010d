// Screen 284 "General": units, date and time, usage and reset. No menu opens it; it is reached by
// its id.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/OpenRegisteredScreen.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"General";

class CKP4GeneralScreen : public CKP4BaseScreen {
 public:
  explicit CKP4GeneralScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddCommandButton(Text(L"Units", kContext), ScreenBases::MakeOpenCommand(292));
    builder->AddCommandButton(Text(L"Date/Time", kContext), ScreenBases::MakeOpenCommand(288));
    grid.NextRow();
    grid.SetRowGapSmall();
    builder->AddCommandButton(Text(L"Usage", kContext), ScreenBases::MakeOpenCommand(293));
    builder->AddCommandButton(Text(L"Reset", kContext), ScreenBases::MakeOpenCommand(290));
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(284, L"General", &CreateScreen<CKP4GeneralScreen>, ScreenStyles::kSettings, 0);

}  // namespace
