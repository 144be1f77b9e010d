/*
 * Reads one group of server settings into a plain struct. Each value is found by appending its
 * name to the prefix, so the prefix must end in "/". Nothing is cached: a call reads the model
 * afresh.
 */
#include "Services/FtpPusher/FtpServerSettings.h"

#include "NetworkServices/Services/TcpServerSettings.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace YQService {

const char* const kFtpPusherSettings = "Stng/Communication/NetworkServices/ftp_pusher/settings/";
const char* const kFtpPusherLightSettings = "Stng/Share/Spectrum/FTPServerSettings/";

namespace {
std::string Text(const std::string& prefix, const char* name) {
  return Util::WideToUtf8(Settings::GetObjectById(prefix + name)->GetValue());
}
}  // namespace

FtpServerSettings ReadFtpServerSettings(const std::string& prefix) {
  FtpServerSettings settings;
  settings.address = NetworkServices::NormalizeIpv4Text(Text(prefix, "IPAddress"));
  try {
    // stoi throws both for text that starts with no number and for one too large for an int;
    // either way the other settings are still read.
    settings.port = std::stoi(Text(prefix, "TCPport"));
  } catch (const std::exception&) {
    settings.port = 0;  // refused when the file's turn comes
  }
  settings.user = Text(prefix, "Username");
  settings.password = Text(prefix, "Password");
  settings.folder = Text(prefix, "Folder");
  settings.allowPlain = Settings::GetObjectById(prefix + "AllowPlainFtp")->GetValue() == Settings::OnText();
  return settings;
}

}  // namespace YQService
