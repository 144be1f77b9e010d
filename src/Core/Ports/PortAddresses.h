#pragma once
// The port addresses that depend on settings or on the controlling mode: the three ports of the
// GNSS board (built-in board or external receiver), the power board's serial port and the
// remote-control server's port. Texts are built when a connection is opened, from the settings
// of that moment.
//
// Fields come from settings and are joined by ":"; a field that holds ":" would shift the others
// (a password read as a port, say), so such an address is refused (empty), which the port layer
// then cannot open, as any address it cannot parse. Addresses carry the console password: log them
// only through MaskPortAddressForLog.

#include <string>

enum GnssPortType { kGnssCommandPort = 0, kGnssRawDataPort = 1, kGnssCorrectionsPort = 2 };

std::wstring GetGnssPortAddress(int portType);
// "sharedmem:GTA1", "sharedmem:GTA2", "sharedmem:GTA3".
std::wstring GetLocalGnssPortAddress(int portType);
std::wstring GetRemoteGnssPortAddress();
int GetInternalGnssPortBaudrate(int portType);
// "serial:COM2:115200".
std::string GetPowerBoardPortAddress();
std::string GetRemoteControlConnectionType();
std::string GetRemoteControlServerAddress();

// A tcp address with a console login keeps its kind, host and port; the login and password
// fields become "***".
std::wstring MaskPortAddressForLog(const std::wstring& address);
