#pragma once
// The pipeline both pushers share: a queue of files and one worker thread that takes them in
// turn. A file in the board's memory is first downloaded onto the storage card (each byte makes
// two passes, so its weight is 2), a file on the controller is uploaded as it stands (weight 1).
// A file that fails stays at the head of the queue and is tried again after the retry delay, or
// at once on RetryNow, a new file or Start; nothing is lost. Stop aborts a transfer under way
// through the transfer's progress callback and keeps the queue.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Services/FtpPusher/FtpServerSettings.h"
#include "Services/FtpPusher/FtpUploadStatus.h"
#include "Services/FtpPusher/FtpUploader.h"
#include "Services/FtpPusher/IReceiverFileSource.h"

namespace YQService {

struct FtpPushEnvironment {
  // Read when a file's turn comes.
  std::function<FtpServerSettings()> serverSettings;
  // The host folder that takes the board's files; empty while there is no storage card.
  std::function<std::string()> downloadFolder;
  // Free bytes of the volume holding a host folder; -1 when unknown.
  std::function<std::int64_t(const std::string& hostFolder)> freeBytes;
  // Null: no board to download from.
  std::shared_ptr<IReceiverFileSource> receiverFiles;
  // Asked after each upload of a file on the controller: true removes the uploaded file. Null:
  // every file stays.
  std::function<bool()> deleteAfterUpload;
  FtpTransferLimits limits;
  int retryDelayMs = 30000;
};

// The program's own sources: the settings group under `settingsPrefix`, the folder "FtpPusher" on
// the storage card, the card's free space, and the device manager's board when `withBoard`.
FtpPushEnvironment DefaultPushEnvironment(const std::string& settingsPrefix, bool withBoard);

class FtpUploadQueue {
 public:
  FtpUploadQueue(std::string name, FtpPushEnvironment environment);
  virtual ~FtpUploadQueue();
  FtpUploadQueue(const FtpUploadQueue&) = delete;
  FtpUploadQueue& operator=(const FtpUploadQueue&) = delete;

  void Start();
  void Stop();
  bool IsStarted() const;

  // A file on the controller (device or host path). False, nothing queued, for a file that does
  // not exist or whose name could not stand on the server.
  bool QueueFile(const std::wstring& path);
  void RetryNow();

  FtpUploadStatus GetStatus() const;
  void ResetStatus();
  std::size_t GetQueueLength() const;

 protected:
  // A file in the board's memory by its board name; its size is asked when its turn comes.
  bool QueueReceiverFile(const std::string& name);

 private:
  struct Item {
    bool onBoard = false;
    std::string boardName;
    std::string localPath;  // host path; for a board file once it is downloaded
    std::string remoteName;
    std::int64_t size = -1;
    int weight = 1;
  };
  enum class Outcome { Done, Failed, Dropped, Stopped };

  void Run();
  Outcome Process(Item& item);
  Outcome Download(Item& item);
  Outcome Upload(Item& item);
  void Enqueue(Item item);
  void SetRunning(const Item& item, std::int64_t bytesOfStage, int stage);
  void FailStorage(int code, const std::string& receiverText = "");
  void FailServer(int code, const std::string& uploadText = "");
  bool Stopping() const;

  std::string name_;
  FtpPushEnvironment environment_;
  FtpUploader uploader_;

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Item> queue_;
  FtpUploadStatus status_;
  bool stop_ = true;
  bool kicked_ = false;
  std::thread worker_;
};

}  // namespace YQService
