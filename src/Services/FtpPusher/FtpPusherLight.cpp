/*
 * Sets up the shared upload queue for files already on the controller, with no board to download
 * from, and adds the choice to remove each file once it is uploaded.
 */
#include "Services/FtpPusher/FtpPusherLight.h"

#include "Settings/Model/SettingsAccess.h"

namespace YQService {
namespace {

// "Delete File After Upload" of the spectrum's FTP server settings.
constexpr const char* kFileRotation = "Stng/Share/Spectrum/FileRotation";

FtpPushEnvironment LightEnvironment() {
  FtpPushEnvironment environment = DefaultPushEnvironment(kFtpPusherLightSettings, false);
  // The setting is read at each call, not captured here, so a change needs no restart.
  environment.deleteAfterUpload = [] { return Settings::GetObjectById(kFileRotation)->GetValue() == Settings::OnText(); };
  return environment;
}

}  // namespace

FtpPusherLight::FtpPusherLight() : FtpPusherLight(LightEnvironment()) {}

FtpPusherLight::FtpPusherLight(FtpPushEnvironment environment)
    : FtpUploadQueue("FtpPusherLight", std::move(environment)) {}

FtpPusherLight::~FtpPusherLight() { Stop(); }

}  // namespace YQService
