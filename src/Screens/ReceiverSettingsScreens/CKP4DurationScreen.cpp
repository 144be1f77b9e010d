#include "Screens/ReceiverSettingsScreens/CKP4DurationScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

using ReceiverSettings::Tr;

namespace {
const wchar_t* const kContext = L"Duration";
}

CKP4DurationScreen::CKP4DurationScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  CAbstractRadioButtonGroup* group = builder->BeginRadioGroup();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  manual_ = builder->AddAdvancedRadioButton(Tr(kContext, L"Operate Until Stopped Manually"), group,
                                            "Stng/Gnss/Duration/Duration_Type/Manual",
                                            "Stng/Gnss/Duration/Manual/DurationValue");
  // The manual choice's value is a fixed text: there is nothing to edit.
  manual_->GetButtonControl()->SetCommand(CGUICommandPtr());
  // The two choices stand as one block.
  grid.SetRowGap(0.0f);
  grid.NextRow();
  timed_ = builder->AddAdvancedRadioButton(Tr(kContext, L"Operate for"), group, "Stng/Gnss/Duration/Duration_Type/Timed",
                                           "Stng/Gnss/Duration/Length");
  // The choices' block ends without a gap; the rows after it keep the normal one.
  grid.SetRowGap(layout.GetVerticalGapZero());
  grid.UseNormalGap();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButton(Tr(kContext, L"Delay"), "Stng/Gnss/Duration/Delay", 0);
  builder->AddBoundCheckBox(Tr(kContext, L"Auto repeat"), "Stng/Gnss/Duration/AutoRepeat");
  grid.Arrange();
}
