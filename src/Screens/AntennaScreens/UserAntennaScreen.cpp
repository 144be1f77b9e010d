/*
 * Lays out the common value buttons and links "Apply" to the derived screen. The command calls
 * StoreAntenna, which the derived screen implements, and goes back only when it returns true.
 * WriteStaged is the shared step for such an implementation: it builds the record, writes it and
 * shows a message for whichever of the two fails.
 */
#include "Screens/AntennaScreens/UserAntennaScreen.h"

#include "AntennaData/UserAntennas.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

using namespace AntennaScreens;
using ScreenBases::Text;

// Holds a plain pointer: it runs only from the bottom line of the screen that made it.
class ApplyAntennaCommand : public Commands::BackScreenCommand {
 public:
  explicit ApplyAntennaCommand(UserAntennaScreen* screen) : screen_(screen) {}
  void Do() override {
    if (screen_->StoreAntenna()) BackScreenCommand::Do();
  }

 private:
  UserAntennaScreen* screen_;
};

}  // namespace

// The context pointer is stored, not the text, and ShowText uses it again later, so it must
// outlive the screen, as a string literal does.
UserAntennaScreen::UserAntennaScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                     const wchar_t* heightCaption)
    : CKP4BaseScreen(args), context_(context) {
  GridLayout& grid = builder->GetGrid();
  auto caption = [context](const wchar_t* text) { return Text(text, context); };
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddValueButton(caption(L"Name"), kNameSetting, 0);
  builder->PopColumnWidth();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButton(caption(L"Radius"), kRadiusSetting, 0);
  builder->AddValueButton(caption(heightCaption), kHeightSetting, 0);
  // The half width stays pushed across this row change, so "Definitions" is laid out at half width
  // too.
  grid.NextRow();
  builder->AddButton(caption(L"Definitions"), 254);
  builder->PopColumnWidth();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddButton(caption(L"L1 Offset"), 257);
  builder->AddButton(caption(L"L2 Offset"), 258);
  builder->AddButton(caption(L"L5 Offset"), 259);
  builder->PopColumnWidth();
  grid.Arrange();
  bottomLine = BottomLineButtons::MakeCancelApply();
  // Has to follow the assignment above, which replaces the whole bottom line including this
  // command.
  bottomLine.right.SetCommand(CGUICommandPtr(new ApplyAntennaCommand(this)));
}

void UserAntennaScreen::ShowText(const wchar_t* text) const { ShowMessageBox(Text(text, context_).Text, 0, 1); }

bool UserAntennaScreen::WriteStaged(bool withNorthEast) {
  // Building comes first, so a record with a value that is not finite does not reach the file.
  const BuiltAntenna built = BuildStagedAntenna(withNorthEast);
  if (!built.antenna) {
    ShowText(L"Enter a number for every value of the antenna!");
    return false;
  }
  if (!UserAntennas::Write(*built.antenna)) {
    ShowText(L"The antenna could not be saved!");
    return false;
  }
  return true;
}
