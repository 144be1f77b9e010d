#pragma once
// One file read from the board on the reading thread's download mode, waited for on the caller's
// thread: the bytes go to `sink` as they arrive; the reading thread then falls back to idle and is
// put back into the data mode.

#include <string>

#include "ReceiverConnection/ReceiverLink.h"

namespace WQRM {

// True when the download ended within `waitMs` (real time) without an error text; the board's or
// the request's error text is in the state's download error otherwise.
bool DownloadFile(ReceiverLink& core, const std::string& path, IStreamListener& sink, int waitMs);

}  // namespace WQRM
