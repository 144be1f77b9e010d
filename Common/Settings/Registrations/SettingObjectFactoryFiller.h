#pragma once
// The main program's own settings, registered before the catalogue: "Stng/Common/CurrentSetting/Fn",
// which names the current settings group (its value lives in the settings model, not in a stored
// value of its own), and its five items "F1" to "F5"; and the key of the update-package
// signature check, "Stng/Support/UpdateFirmware/PackageKey" (default "update-key.pem"); and the
// update service's
// "Stng/Support/UpdateFirmware/ServiceAddress" and "ProbeAddress" (default empty: the built-in
// address, the service's host); and the FTP pushers' switch for
// plain FTP, "AllowPlainFtp" (default "off") below "Stng/Communication/NetworkServices/ftp_pusher/
// settings/" and "Stng/Share/Spectrum/FTPServerSettings/", which has no view; and the hidden
// service mode "Stng/Temporary/System/ExtendedMode" (default "off").

namespace Settings {

namespace Factory {
class ISettingObjectFactory;
class ISettingViewFactory;
}  // namespace Factory

extern const char* const kCurrentGroupSettingId;  // "Stng/Common/CurrentSetting/Fn"
extern const char* const kUpdatePackageKeySettingId;     // "Stng/Support/UpdateFirmware/PackageKey"
extern const char* const kFtpPusherAllowPlainFtpSettingId;
extern const char* const kSpectrumAllowPlainFtpSettingId;

class SettingObjectFactoryFiller {
 public:
  SettingObjectFactoryFiller(Factory::ISettingObjectFactory* objects, Factory::ISettingViewFactory* views);

 private:
  Factory::ISettingObjectFactory* objects_;
  Factory::ISettingViewFactory* views_;
};

}  // namespace Settings
