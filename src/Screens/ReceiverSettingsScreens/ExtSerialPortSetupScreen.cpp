/*
 * Builds a single half-width value button that edits the baud rate setting, using the small grid
 * gap; the screen has no logic of its own.
 */
#include "Screens/ReceiverSettingsScreens/ExtSerialPortSetupScreen.h"

#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

ExtSerialPortSetupScreen::ExtSerialPortSetupScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  builder->GetGrid().UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButton(ReceiverSettings::Tr(L"Serial Port Setup", L"Baud rate"),
                          "Stng/Connection/GnssBoard/Remote/Serial/Baudrate", 0);
  builder->GetGrid().Arrange();
}
