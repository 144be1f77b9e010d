/*
 * Turns device state and settings into layer indices and label texts for the kinds of status bar
 * button. The base's Update calls a kind's UpdateContent, which reads the current state, compares
 * it with what the kind showed last and returns true when the button needs a redraw. The kinds
 * only store indices; the base picks the matching images afterwards. The display and audio kind is
 * also driven by setting changes, which it passes on to the hardware. The table at the end ties
 * screen ids to kinds and hints.
 */
#include "Screens/StatusScreens/CStatusBarButtonKinds.h"

#include <cstdio>
#include <stdexcept>

#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4Device.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Sound/IAudioPlayback.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochRecord.h"
#include "Screens/StatusScreens/ButtonThresholds.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Settings/Model/SettingsAccess.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

using namespace StatusBarThresholds;

namespace {

// May be null, so the kinds check it and fall back to a value for absent or disconnected hardware.
SystemState* State() { return GetStatusBarDevices().GetSystemState(); }

// Sets a layer's index; true when it differed.
bool ShowIndex(CStatusBarButton& button, std::size_t layer, int index) {
  if (button.GetLayerImage(layer) == index) return false;
  button.SetLayerImage(layer, index);
  return true;
}

void Ungrey(CStatusBarButton& button) {
  button.SetGrayedOut(false);
  button.SetDisabled(false);
}

const StyleColor kRed = StyleColor::FromStyle({255, 0, 0, 255});
const StyleColor kOrange = StyleColor::FromStyle({255, 131, 10, 255});

// A missing setting counts as 0, so the display and audio button starts with the mute mark when no
// volume is stored.
int ReadInt(const char* id) {
  const int value = Settings::GetValueIntById(id);
  return value == SystemState::kMissingValue ? 0 : value;
}

}  // namespace

// --- Action

CStatusBarButtonAction::CStatusBarButtonAction(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 2, 1, p.id, "Action", "Action") {}

void CStatusBarButtonAction::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetActionImages);
  SetTextStyles(bar, &StylesGen::ITopStatusBarParts::GetButtonAction);
}

// The two layers lie on top of each other and show images 0 and 1 of the same list; later updates
// change only the label.
void CStatusBarButtonAction::InitLayout() {
  SetLayerImage(0, 0);
  SetLayerImage(1, 1);
}

bool CStatusBarButtonAction::UpdateContent() {
  SetLabelText(0, views_.GetString("Stng/Common/System/SettingsAbbr"));
  // Reports a change even for an equal text, so this button is redrawn on each update while its
  // switch is on.
  return true;
}

// --- Battery

CStatusBarButtonBattery::CStatusBarButtonBattery(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "Battery", "Battery") {}

// Sets no text styles of its own, so the label keeps the general button style that the base put in
// place before this call.
void CStatusBarButtonBattery::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetBatteryImages);
}

void CStatusBarButtonBattery::InitLayout() {
  SetLayerImage(0, 2);
  // Goes with icon 2 set above: the next update picks a new icon only when PowerState gives
  // something other than 3.
  lastPowerState_ = 3;
}

bool CStatusBarButtonBattery::UpdateContent() {
  SystemState* state = State();
  bool changed = SetLabelText(0, state ? TemperatureText(state->boardTemperature.load()) : std::wstring());
  // Without a system state all flags are 0, so the power state is worked out as if neither flag
  // were set.
  const std::array<std::uint8_t, 18> flags = state ? state->GetLedStates() : std::array<std::uint8_t, 18>{};
  const int power = PowerState(flags[4] != 0, flags[3] != 0);
  if (power != lastPowerState_) {
    lastPowerState_ = power;
    // ShowIndex stands to the left of `||` so that it still runs when the label has already
    // changed; the other way round the icon would be skipped.
    changed = ShowIndex(*this, 0, BatteryIndex(power)) || changed;
  }
  // The blink is not counted in `changed`, since the base reports a change by itself while the
  // button blinks.
  if (state && state->overheatMessagePending.load() != 0)
    SetBlink(kOrange);
  else
    StopBlink();
  return changed;
}

// --- Bluetooth

CStatusBarButtonBluetooth::CStatusBarButtonBluetooth(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "Bluetooth", "Bluetooth") {}

void CStatusBarButtonBluetooth::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetBluetoothImages);
}

void CStatusBarButtonBluetooth::InitLayout() { Ungrey(*this); }

bool CStatusBarButtonBluetooth::UpdateContent() {
  SystemState* state = State();
  // An absent system state counts as no device. Off shows image 0 and on shows image 1.
  const bool on = state && state->bluetoothState.load() != SystemState::kNoBluetoothDevice;
  if (on == on_) return false;
  on_ = on;
  return ShowIndex(*this, 0, on ? 1 : 0);
}

// --- Display and audio

CStatusBarButtonDisplayAudio::CStatusBarButtonDisplayAudio(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 3, 1, p.id, "DisplayAudio", "DisplayAudio"),
      volume_(ReadInt(kVolumeSetting)),
      brightness_(ReadInt(kBrightnessSetting)) {
  // The constructor has read both values before this, and from here on OnChanged keeps them
  // current, so UpdateContent need not read the settings. Without a handler they stay as first
  // read.
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) {
    handler->Subscribe(kVolumeSetting, this);
    handler->Subscribe(kBrightnessSetting, this);
  }
}

// The handler holds this object as an observer and must not call it once it is gone.
CStatusBarButtonDisplayAudio::~CStatusBarButtonDisplayAudio() {
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) handler->UnsubscribeAll(this);
}

void CStatusBarButtonDisplayAudio::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetDisplayAudioImages);
}

// Puts back the indices found by the last update, so a Refresh does not reset the icons. Layer 2
// keeps image 3 for good, and only its visibility changes.
void CStatusBarButtonDisplayAudio::InitLayout() {
  SetLayerImage(0, brightnessIndex_);
  SetLayerImage(1, volumeIndex_);
  SetLayerImage(2, 3);
  SetLayerVisible(2, !muteMark_);
}

bool CStatusBarButtonDisplayAudio::UpdateContent() {
  bool changed = false;
  const int volumeIndex = VolumeIndex(volume_);
  const int brightnessIndex = BrightnessIndex(brightness_);
  // The flag reads the other way round from its name: it is true while there is sound. Volume 0
  // gives false, and layer 2 is then visible; volume 5 gives true and hides it.
  const bool muteMark = volume_ != 0;
  if (volumeIndex != volumeIndex_ || brightnessIndex != brightnessIndex_ || muteMark != muteMark_) {
    volumeIndex_ = volumeIndex;
    brightnessIndex_ = brightnessIndex;
    muteMark_ = muteMark;
    SetLayerImage(1, volumeIndex);
    SetLayerImage(0, brightnessIndex);
    // The mute mark shows only at volume 0.
    SetLayerVisible(2, !muteMark);
    changed = true;
  }
  SystemState* state = State();
  // The label is set on the left of `||`, so the clock is brought up to date even when an icon has
  // changed.
  return SetLabelText(0, state ? state->GetClockText() : std::wstring()) || changed;
}

// Runs when the volume or brightness setting changes. The new value goes to the audio output or
// the backlight at once, whatever the update switch says.
void CStatusBarButtonDisplayAudio::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  const std::string id = object->GetId().Text();
  const int value = Settings::GetValueIntById(id);
  // A setting without a value leaves the last known value and the hardware as they are.
  if (value == SystemState::kMissingValue) return;
  if (id == kVolumeSetting) {
    volume_ = value;
    if (IAudioPlayback* audio = GetStatusBarDevices().GetAudio()) audio->SetVolume(value);
  } else if (id == kBrightnessSetting) {
    brightness_ = value;
    // The device gets the value converted by BacklightOf, while the log line has the setting
    // itself, in decimal and hexadecimal: 50 is logged as "Brightness = 50 (32)".
    if (WQKP4Device* device = GetStatusBarDevices().GetDevice()) device->SetBrightness(BacklightOf(value));
    char line[64];
    std::snprintf(line, sizeof line, "Brightness = %d (%x)", value, static_cast<unsigned>(value));
    Util::Log(line, true, Util::LogStatusBar);
  } else {
    return;
  }
  // Brings the icons up to date without waiting for the tick. With the update switch off nothing
  // is redrawn, but the stored value is picked up by the first update after it is on again.
  Update();
}

// --- Ethernet

CStatusBarButtonEthernet::CStatusBarButtonEthernet(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "Ethernet", "Ethernet") {}

void CStatusBarButtonEthernet::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetLANImages);
}

void CStatusBarButtonEthernet::InitLayout() { Ungrey(*this); }

bool CStatusBarButtonEthernet::UpdateContent() {
  SystemState* state = State();
  std::wstring text;
  // The label is for test mode only and also needs its own setting; otherwise the text stays
  // empty, which clears a label left from before.
  if (state && state->IsTestMode() && views_.GetBool("Stng/Temporary/MainController/UpdateMemoryStatus")) {
    const MemoryInfo memory = state->GetMemoryInfo();
    // Widens the text one char at a time, which fits plain ASCII only.
    text = std::wstring(memory.availableText.begin(), memory.availableText.end());
  }
  bool changed = SetLabelText(0, text);
  // The condition covers the whole `&&`: index 0 needs a system state and a link, and anything
  // else gives 1.
  const int link = state && state->lanLink.load() != 0 ? 0 : 1;
  if (link != linkIndex_) {
    linkIndex_ = link;
    changed = ShowIndex(*this, 0, link) || changed;
  }
  return changed;
}

// --- GNSS receiver

CStatusBarButtonGNSS::CStatusBarButtonGNSS(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 2, p.id, "GNSS", "GPS") {
  // Label 0 holds the satellite count and label 1 the receiver name. The offset is taken from the
  // button's height: at a height of 60 the count gets a relative y of 22 - 60 = -38.
  if (CKP4Label* count = GetLabel(0)) {
    count->GetLabel()->SetRelXPos(8);
    count->GetLabel()->SetRelYPos(22 - p.height);
  }
}

void CStatusBarButtonGNSS::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetGPSImages);
  SetTextStyles(bar, &StylesGen::ITopStatusBarParts::GetButtonGPS);
}

void CStatusBarButtonGNSS::InitLayout() { SetLayerImage(0, 3); }

// A gap anywhere in the chain from receiver to epoch record gives "--", which keeps "no data"
// apart from a true count of 0. Otherwise the tracked satellites of systems 1, 2, 3 and 5 are
// added up: 9, 6, 0 and 7 give "22". System 4 is not counted.
std::wstring CStatusBarButtonGNSS::SatelliteText() {
  WQRM::WQReceiver* receiver = GetStatusBarDevices().GetReceiver();
  if (!receiver || !receiver->IsPortConnected(0)) return L"--";
  boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver->GetLastEpoch();
  if (!epoch) return L"--";
  boost::intrusive_ptr<WQRM::IEpochRecord> record;
  epoch->GetRecord(record);
  if (!record || !record->HasFlags(16)) return L"--";
  int count = 0;
  for (const int system : {1, 2, 3, 5}) count += record->GetTrackedBySystem(system);
  return std::to_wstring(count);
}

bool CStatusBarButtonGNSS::UpdateContent() {
  const std::wstring name = views_.GetString("Stng/Gnss/ReceiverName");
  // Set and redrawn on every update; no change of its own.
  GetLabel(1)->GetLabel()->SetText(eC_String(name.substr(0, 3).c_str()));
  GetLabel(1)->InvalidateArea();
  SystemState* state = State();
  const int r = state ? state->GetGnssBoardState() : 0;
  // A press leads to the satellites screen only when the board is connected and to the connection
  // screen otherwise. The command is replaced only when the state has changed.
  if (r != targetState_) {
    SetTargetScreen(r == SystemState::kGnssBoardConnected ? kSatellitesScreen : kConnectionScreen);
    targetState_ = r;
  }
  // Any state but connected blinks red, a missing system state included.
  if (r != SystemState::kGnssBoardConnected)
    SetBlink(kRed);
  else
    StopBlink();
  bool changed = false;
  if (r == 0) animation_ = 0;
  // While connecting, the icon steps through images 0, 1, 2, 3 and back to 0, one per update.
  // State 0 restarts the sequence. On leaving state 1, lastState_ still holds 1, so the branch
  // below runs and replaces whatever frame was showing with image 2 or 3.
  if (r == 1) {
    SetLayerImage(0, animation_ % 4);
    ++animation_;
    changed = true;
  } else if (r != lastState_) {
    changed = ShowIndex(*this, 0, r == 2 ? 2 : 3);
  }
  // Written only after the comparison above, which needs the state of the previous update.
  lastState_ = r;
  return SetLabelText(0, SatelliteText()) || changed;
}

AutoTests::PropertyMap CStatusBarButtonGNSS::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CStatusBarButton::GetAutoTestProperties();
  const CKP4Label* label = GetLabel(0);
  properties.emplace("SatelliteCount", label ? label->GetLabel()->GetText().ToUtf8() : std::string());
  static const char* const names[] = {"Disconnected", "Connecting", "Connected"};
  // Reports the state of the last update, not a fresh reading; a value outside 0 to 2 is given as
  // "Unknown" instead of indexing the names.
  properties.emplace("ConnectionStatus", lastState_ >= 0 && lastState_ <= 2 ? names[lastState_] : "Unknown");
  return properties;
}

// --- GSM modem

CStatusBarButtonGSM::CStatusBarButtonGSM(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "GSM", "GSM") {}

void CStatusBarButtonGSM::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetGSMImages);
}

void CStatusBarButtonGSM::InitLayout() {
  Ungrey(*this);
  SetLayerImage(0, 5);
  // Kept equal to the layer's index, as UpdateContent sets the layer only when its new icon
  // differs from iconIndex_.
  iconIndex_ = 5;
}

bool CStatusBarButtonGSM::UpdateContent() {
  IStatusBarDevices& devices = GetStatusBarDevices();
  // Text and icon start from the previous text and icon 7, so a path that finds no usable modem
  // keeps the label and shows icon 7.
  std::wstring text = text_;
  int icon = 7;
  if (devices.GetControllingMode() == 2) {
    const std::string status = devices.GetReceiverModemStatus();
    const bool down = status.empty() || status == "off" || status == "discon" || status == "hot";
    // The `||` is evaluated before the `?`, so a modem that is down and a connection type of 2
    // both give 7. A status such as "on" with another connection type gives 5. The label is not
    // touched in this mode.
    icon = down || devices.GetInternetConnectionType() == 2 ? 7 : 5;
  } else {
    WQGprsModem* gprs = devices.GetGprsModem();
    WQGsmModem* gsm = devices.GetGsmModem();
    // This GPRS state comes before the GSM data: the label is blanked and the icon stays 7, even
    // when a GSM modem is present.
    if (gprs && gprs->GetState() == 1) {
      SetLabelText(0, L" ");
      text.clear();
    } else if (gsm) {
      icon = GsmIndex(gsm->GetLastSignalLevel());
      // A CDMA module shows the fixed text "CDMA" in place of the operator's name.
      text = gprs && gprs->GetModuleType() == WQGprsModem::CdmaModule ? std::wstring(L"CDMA") : gsm->GetLastOperator();
      SetLabelText(0, text);
    }
  }
  bool changed = false;
  // The results of SetLabelText are not used above; comparing with text_ is what reports a new
  // text.
  if (text != text_) {
    text_ = text;
    changed = true;
  }
  if (icon != iconIndex_) {
    iconIndex_ = icon;
    SetLayerImage(0, icon);
    changed = true;
  }
  return changed;
}

// --- Map

CStatusBarButtonMap::CStatusBarButtonMap(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "Map", "Map") {}

void CStatusBarButtonMap::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetMapImages);
  SetTextStyles(bar, &StylesGen::ITopStatusBarParts::GetButtonMap);
}

void CStatusBarButtonMap::InitLayout() { SetLayerImage(0, 0); }

bool CStatusBarButtonMap::UpdateContent() {
  IStatusBarDevices& devices = GetStatusBarDevices();
  // Read on every update, so a name changed by any path shows within the second.
  SetLabelText(0, devices.ReadCurrentMapText());
  SetLayerImage(0, devices.GetSurveyLayerIndex());
  // Reported as changed each time, so the name and the layer icon need no stored copy to compare
  // with.
  return true;
}

// --- UHF radio

CStatusBarButtonUHF::CStatusBarButtonUHF(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "UHF", "UHF") {}

void CStatusBarButtonUHF::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetUHFImages);
}

void CStatusBarButtonUHF::InitLayout() { Ungrey(*this); }

bool CStatusBarButtonUHF::UpdateContent() {
  IStatusBarDevices& devices = GetStatusBarDevices();
  const std::shared_ptr<WQUhfModem> modem = devices.GetUhfModem();
  const int type = devices.GetUhfModemType();
  int icon = 4;
  // Type 4 is let through without the power check; other types must be powered. A modem in neither
  // of the two link modes below also ends with icon 4.
  if (!modem || (!modem->GetPowered() && type != 4)) {
    icon = 4;
  } else if (modem->GetLinkMode() == WQUhfModem::LinkReceiving) {
    SystemState* state = State();
    std::vector<std::string> signal;
    if (state) state->GetUhfRssi(signal);
    // Only the first signal entry counts, and an empty list gives icon 3.
    icon = signal.empty() ? 3 : UhfReceiveIndex(Util::Utf8ToWide(signal.front()));
  } else if (modem->GetLinkMode() == WQUhfModem::LinkTransmitting) {
    // Type 4 needs a registered Bluetooth port and shows icon 8 without one. In the other cases
    // the icon follows the output power setting, not a measured value.
    icon = type == 4 && !devices.IsBluetoothPortRegistered()
               ? 8
               : UhfTransmitIndex(UhfSettingsBridge::GetUhfOutputPowerSetting());
  }
  if (icon == iconIndex_) return false;
  iconIndex_ = icon;
  SetLayerImage(0, icon);
  return true;
}

// --- Wi-Fi

CStatusBarButtonWIFI::CStatusBarButtonWIFI(const StatusBarButtonPlace& p)
    : CStatusBarButton(p.parent, p.x, p.y, p.width, p.height, p.screenId, 1, 1, p.id, "WIFI", "WiFi") {}

void CStatusBarButtonWIFI::ApplyStyle(const StylesGen::ITopStatusBar& bar) {
  SetImageLists(bar, &StylesGen::ITopStatusBarParts::GetWiFiImages);
}

void CStatusBarButtonWIFI::InitLayout() { Ungrey(*this); }

bool CStatusBarButtonWIFI::UpdateContent() {
  SystemState* state = State();
  // Without a system state the signal is taken as -100. Whether networks are known is passed along
  // as well, so the icon depends on both.
  const int icon = WifiIndex(state ? state->wifiSignal.load() : -100, GetStatusBarDevices().HasWifiNetworks());
  if (icon == iconIndex_) return false;
  iconIndex_ = icon;
  SetLayerImage(0, icon);
  return true;
}

// --- by screen id

namespace {

struct KindEntry {
  int screenId;
  const wchar_t* hint;
  CStatusBarButton* (*make)(const StatusBarButtonPlace&);
};

// C++ has no pointers to constructors, so this gives each kind a plain function of one common type
// for the table.
template <class Kind>
CStatusBarButton* MakeKind(const StatusBarButtonPlace& place) {
  return new Kind(place);
}

// A new kind needs a row here to be created by screen id. Several ids may share a kind, as 227 and
// 368 do, but an id should appear once, because the search stops at the first match.
const KindEntry kKinds[] = {
    {203, L"Map icon", &MakeKind<CStatusBarButtonMap>},
    {227, L"Battery icon", &MakeKind<CStatusBarButtonBattery>},
    {368, L"Battery icon", &MakeKind<CStatusBarButtonBattery>},
    {248, L"Fn icon", &MakeKind<CStatusBarButtonAction>},
    {369, L"Bluetooth icon", &MakeKind<CStatusBarButtonBluetooth>},
    {370, L"Display/Audio icon", &MakeKind<CStatusBarButtonDisplayAudio>},
    {371, L"Ethernet icon", &MakeKind<CStatusBarButtonEthernet>},
    {372, L"Satellite icon", &MakeKind<CStatusBarButtonGNSS>},
    {373, L"GSM icon", &MakeKind<CStatusBarButtonGSM>},
    {375, L"UHF icon", &MakeKind<CStatusBarButtonUHF>},
    {376, L"WiFi icon", &MakeKind<CStatusBarButtonWIFI>},
};

const KindEntry* FindKind(int screenId) {
  for (const KindEntry& entry : kKinds)
    if (entry.screenId == screenId) return &entry;
  return nullptr;
}

}  // namespace

// An id that is not in the table, such as 374, throws before anything is created, while
// StatusBarButtonHint answers the same id with an empty text. Check the id first where it may be
// unknown.
CStatusBarButton* CreateStatusBarButton(const StatusBarButtonPlace& place) {
  const KindEntry* kind = FindKind(place.screenId);
  if (!kind) throw std::invalid_argument("No supported");
  return kind->make(place);
}

// The result is never null and points to a string literal, so it stays valid and must not be
// freed.
const wchar_t* StatusBarButtonHint(int screenId) {
  const KindEntry* kind = FindKind(screenId);
  return kind ? kind->hint : L"";
}
