#pragma once
// The settings screens of the RTN connection, the adapters and modems and the connection set-up:
// rows over their settings, nothing else. The device objects read these settings when they
// connect; the screens write settings, and Wi-Fi and Bluetooth also join and pair.

#include "Screens/NetworkScreens/CKP4SettingRowsScreen.h"

// 334 "RTN APN": the access point and the connection provider, and the way to the networks 335.
class CKP4VRSAPNScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 334;
  explicit CKP4VRSAPNScreen(const ScreenCreateArgs& args);
};

// 273 "LAN": DHCP or a fixed address, mask, gateway and DNS servers.
class CKP4EthernetScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 273;
  explicit CKP4EthernetScreen(const ScreenCreateArgs& args);
};

// 337 "Wi-Fi": the network to join with its security and key, the networks in reach (338), the
// adapter's addresses (339) and "Join".
class CKP4WiFiScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 337;
  explicit CKP4WiFiScreen(const ScreenCreateArgs& args);
};

// 339 "Wi-Fi Addresses": DHCP or a fixed address, mask, gateway and DNS servers of the Wi-Fi adapter.
class CKP4WiFiAddressesScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 339;
  explicit CKP4WiFiAddressesScreen(const ScreenCreateArgs& args);
};

// 295 "GSM/GPRS": the SIM card in use and the way to each card's settings (303, 307); "Connect"
// selects the network adapter's kind of Internet connection.
class CKP4GSMGPRSScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 295;
  explicit CKP4GSMGPRSScreen(const ScreenCreateArgs& args);
};

// 303 "SIM Card 1" and 307 "SIM Card 2": one card's PIN and its connection profile, the GPRS part
// (access point, login, number dialled, PDP context) and the GSM part (number dialled, time-outs,
// the GGA sentence sent).
class CKP4SimCard1Screen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 303;
  explicit CKP4SimCard1Screen(const ScreenCreateArgs& args);
};

class CKP4SimCard2Screen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 307;
  explicit CKP4SimCard2Screen(const ScreenCreateArgs& args);
};

// 345 "FTP Pusher": the FTP server that recorded files are uploaded to (address, port, login and
// folder); the Record Data screen's "FTP Upload" switches the upload.
class CKP4FtpPusherScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 345;
  explicit CKP4FtpPusherScreen(const ScreenCreateArgs& args);
};

// 347 "Office Server Client": the switch, address and TCP port of the office server the client
// connects to; opened by Network Services.
class CKP4OfficeServerClientScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 347;
  explicit CKP4OfficeServerClientScreen(const ScreenCreateArgs& args);
};

// 358 "DDNS Client": the switch, the dynamic DNS provider (DynDNS or TZO) and each provider's
// account; opened by Network Services.
class CKP4DdnsClientScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 358;
  explicit CKP4DdnsClientScreen(const ScreenCreateArgs& args);
};

// 264 "Bluetooth": the device to use (name and address), its PIN and this device's visibility.
class CKP4BluetoothScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 264;
  explicit CKP4BluetoothScreen(const ScreenCreateArgs& args);
};

// 344 "GNSS Connection": how the GNSS board is reached (type, address, port, serial port).
class CKP4GnssConnectionScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 344;
  explicit CKP4GnssConnectionScreen(const ScreenCreateArgs& args);
};

// 346 "Internet Connection": the remote GNSS receiver's address, port and login.
class CKP4InternetConnectionScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 346;
  explicit CKP4InternetConnectionScreen(const ScreenCreateArgs& args);
};

// 349 "NetServer COM Connection": the serial port and baud rate of the remote-control service (the
// type is chosen on 211, the Internet address on 350).
class SetupNetServerConnScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 349;
  explicit SetupNetServerConnScreen(const ScreenCreateArgs& args);
};

// 350 "NetServer TCP Conn.": where the remote-control service is reached over the Internet (the
// "Connect using Internet" choice of 211 opens it).
class SetupNetServerTcpConnScreen : public CKP4SettingRowsScreen {
 public:
  static constexpr int kScreenId = 350;
  explicit SetupNetServerTcpConnScreen(const ScreenCreateArgs& args);
};
