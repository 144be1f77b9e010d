// Screen 268 "Communication": the radio (captioned by the correction radio's type), Bluetooth,
// GSM/GPRS, LAN, Wi-Fi, network services and, on devices of kind 3, the serial port. The radio
// type and the device kind are read when the screen is built.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SettingsScreens/IconMenu.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"

namespace {

const wchar_t* RadioCaption(int modemType) {
  switch (modemType) {
    case 2: return L"FQ915";
    case 3: return L"L-Band";
    default: return L"UHF";
  }
}

class CKP4CommunicationScreen : public CKP4BaseScreen {
 public:
  explicit CKP4CommunicationScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    const SettingsScreens::DeviceFacts& device = SettingsScreens::GetDeviceFacts();
    std::vector<SettingsScreens::IconEntry> entries = {{RadioCaption(device.uhfModemType()), 320, 848, 855},
                                                       {L"Bluetooth", 264, 843, 850},
                                                       {L"GSM/GPRS", 295, 845, 852},
                                                       {L"LAN", 273, 844, 851},
                                                       {L"Wi-Fi", 337, 849, 856},
                                                       {L"Network Services", 296, 846, 853}};
    if (device.hasSerialPort()) entries.push_back({L"Serial Port", 276, 847, 854});
    SettingsScreens::AddIconMenu(*builder, entries, L"Communication");
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(268, L"Communication", &CreateScreen<CKP4CommunicationScreen>, ScreenStyles::kSettings, 0);

}  // namespace
