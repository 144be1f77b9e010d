#pragma once
// What the board port pages do to the devices: the communication board re-opened at the address
// its port settings make, and the UHF modem type chosen from the radio connection mode with the
// modem dropped so that its next user makes it again from the new port settings.

#include <string>

namespace SystemToolsScreens {

// "Serial:" + prefix + index + ":" + rate (prefix and index joined as they stand).
std::wstring SerialAddress(const std::wstring& prefix, const std::wstring& index, const std::wstring& rate);
// 4 for "ExternalRadio", else 1.
int UhfModemTypeFor(const std::wstring& radioConnectionMode);

// The communication board closed, given the address from "Stng/Connection/CommBoard/..." and
// opened again; through the system facts (tests watch it).
void ReconnectComBoard();
// The UHF modem type from "Stng/Common/RadioConnectionMode", then the modem released.
void ApplyUhfModemSettings();
// The UHF modem of the type in use made again from "Stng/Connection/UHFModem/SerialPort/...".
void ReconnectUhfModem();

}  // namespace SystemToolsScreens
