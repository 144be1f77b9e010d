#include "Services/FtpPusher/FtpPusherLight.h"

namespace YQService {

FtpPusherLight::FtpPusherLight() : FtpPusherLight(DefaultPushEnvironment(kFtpPusherLightSettings, false)) {}

FtpPusherLight::FtpPusherLight(FtpPushEnvironment environment)
    : FtpUploadQueue("FtpPusherLight", std::move(environment)) {}

FtpPusherLight::~FtpPusherLight() { Stop(); }

}  // namespace YQService
