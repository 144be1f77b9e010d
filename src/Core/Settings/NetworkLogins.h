#pragma once
// The one network service whose login a setting can switch off: the TCP server in "Command Mode"
// takes commands from whoever connects when it has no password. Whatever brought the mode (a
// screen, a recalled settings file), the mode is dropped rather than served without a login.

namespace Settings {

constexpr const char* kTcpServerReceiveFormatId = "Stng/Gnss/ReceiveData/TCPServerFormat";
constexpr const char* kTcpServerPasswordSettingId = "Stng/Communication/NetworkServices/tcp_server/settings/Password";

// True (and the format set to "None", logged) when the TCP server was in "Command Mode" without
// a password.
bool RefuseUnprotectedCommandMode();

}  // namespace Settings
