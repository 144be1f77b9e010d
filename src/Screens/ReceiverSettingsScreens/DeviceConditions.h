#pragma once
// What the receive and transmit screens read of the device besides settings: the correction
// radio's kind, how the communication board is reached, whether a real-time network connection
// runs and whether a UHF test is active. Read without locks from their owners; the source can be
// replaced (tests, the gallery) and is restored with an empty function.

#include <functional>

namespace ReceiverSettings {

struct DeviceConditions {
  int uhfModemType = 1;     // 1 UHF, 2 FQ915, 3 L-band, 4 external radio
  int controllingMode = 1;  // 2: the board is reached through the receiver
  bool rtnActive = false;
  bool uhfTestMode = false;
};

DeviceConditions CurrentDeviceConditions();
// True while the device manager's UHF test model has one of its test modes (U1, U2, U3) on.
bool IsUhfTestModeActive();
void SetDeviceConditionsSource(std::function<DeviceConditions()> source);

// The caption of the radio row by the modem kind: "FQ915", "L-Band", else `otherwise`.
const wchar_t* RadioCaption(int uhfModemType, const wchar_t* otherwise);

}  // namespace ReceiverSettings
