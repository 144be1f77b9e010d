#pragma once
// The controller files' pusher (spectrum results and their pictures): files already on the
// controller, uploaded as they stand to the server of the spectrum's "FTPServerSettings".

#include "Services/FtpPusher/FtpUploadQueue.h"

namespace YQService {

class FtpPusherLight : public FtpUploadQueue {
 public:
  FtpPusherLight();
  explicit FtpPusherLight(FtpPushEnvironment environment);
  ~FtpPusherLight() override;
};

}  // namespace YQService
