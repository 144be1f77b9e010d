#pragma once
// Where a pusher uploads to: the server's address and port, the login, and the folder below the
// login's home. Each pusher reads its own group of settings when a file's turn comes, so a change
// applies to the next file.

#include <string>

namespace YQService {

struct FtpServerSettings {
  std::string address;
  int port = 21;
  std::string user;
  std::string password;
  // "/"-separated; empty for the login's own folder.
  std::string folder;
  // Whether the login and the file may go in the clear to a server that offers no TLS.
  bool allowPlain = false;
};

// The raw-data pusher's group and the light pusher's group.
extern const char* const kFtpPusherSettings;       // "Stng/Communication/NetworkServices/ftp_pusher/settings/"
extern const char* const kFtpPusherLightSettings;  // "Stng/Share/Spectrum/FTPServerSettings/"

// "<prefix>IPAddress", "TCPport", "Username", "Password", "Folder" of the settings model; an IPv4
// address loses the leading zeros of its groups ("192.168.001.010" is "192.168.1.10").
// "<prefix>AllowPlainFtp" (the program's own switch, "off" unless set) allows plain FTP.
FtpServerSettings ReadFtpServerSettings(const std::string& prefix);

}  // namespace YQService
