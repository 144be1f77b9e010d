// Screen 284 "General": units, date and time, usage and reset. No menu opens it; it is reached by
// its id.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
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
    builder->AddButton(Text(L"Units", kContext), 292);
    builder->AddButton(Text(L"Date/Time", kContext), 288);
    grid.NextRow();
    grid.SetRowGapSmall();
    builder->AddButton(Text(L"Usage", kContext), 293);
    builder->AddButton(Text(L"Reset", kContext), 290);
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(284, L"General", &CreateScreen<CKP4GeneralScreen>, ScreenStyles::kSettings, 0);

}  // namespace
