#pragma once
// The raw-data recordings' pusher: recording files, from the board's memory or from the storage
// card, uploaded to the server of the "ftp_pusher" settings. While it runs, every recording file
// that closes is queued (the recorder's closed-file hook, see FollowRecordings).

#include <memory>

#include "Services/FtpPusher/FtpUploadQueue.h"

namespace WQRM {
class DataRecorder;
}

namespace YQService {

class FtpPusher : public FtpUploadQueue {
 public:
  FtpPusher();
  explicit FtpPusher(FtpPushEnvironment environment);
  ~FtpPusher() override;

  using FtpUploadQueue::QueueReceiverFile;

  // A recording of `kind` (0 the board's memory: a board file name; 1 the storage card: a path)
  // has closed; queued while the pusher runs.
  void OnRecordingClosed(int kind, const std::wstring& file);

  // Installs the recorder's closed-file hook for the pusher (kept weakly: a pusher that is gone
  // queues nothing).
  static void FollowRecordings(const std::shared_ptr<FtpPusher>& pusher, WQRM::DataRecorder& recorder);
};

}  // namespace YQService
