#pragma once
// The caption of Record Data's "FTP Upload" check box while uploads run: the pipeline's state
// from a copy of the pusher's status, in one of three translated masks (error, busy, idle).

#include <string>

#include "Services/FtpPusher/FtpUploadStatus.h"

namespace ReceiverSettings {

std::wstring FtpUploadCaption(const YQService::FtpUploadStatus& status);

}  // namespace ReceiverSettings
