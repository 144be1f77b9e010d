/*
 * Runs the upload pipeline: callers append files to a deque, and one worker thread takes the head,
 * downloads it first if it lies on the board, then uploads it. The outcome of that work decides
 * whether the head leaves the queue, waits for another try or is kept for the next Start. lock_
 * guards the queue, the status and the stop and kick flags, and is released during transfers so
 * that callers can go on queueing and reading the status.
 */
#include "Services/FtpPusher/FtpUploadQueue.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "DeviceManager/DiskSpaceInfo.h"
#include "ReceiverServices/ReceiverFileService.h"
#include "Services/FtpPusher/FtpRemotePath.h"
#include "Services/FtpPusher/ReceiverFileSource.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Text/TextConversion.h"

namespace YQService {
namespace {

constexpr int kBoardWeight = 2;
constexpr int kControllerWeight = 1;

// Gives -1 for a missing or unreadable file instead of throwing; an empty file gives 0 and counts
// as present.
std::int64_t SizeOf(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace

FtpPushEnvironment DefaultPushEnvironment(const std::string& settingsPrefix, bool withBoard) {
  FtpPushEnvironment environment;
  environment.serverSettings = [settingsPrefix] { return ReadFtpServerSettings(settingsPrefix); };
  // The card is looked for at each call, so one inserted later is found on the next try.
  environment.downloadFolder = [] {
    const std::wstring card = Util::FileSystem::FindStorageCardFolder();
    return card.empty() ? std::string() : Util::ToHostPathUtf8(card + L"\\FtpPusher");
  };
  environment.freeBytes = [](const std::string& hostFolder) {
    DiskSpaceInfo space;
    return DiskSpaceInfo::Read(space, Util::Utf8ToWide(hostFolder)) ? space.freeBytes : std::int64_t{-1};
  };
  if (withBoard) environment.receiverFiles = std::make_shared<ReceiverFileSource>();
  return environment;
}

// uploader_ takes its limits from the member, as the parameter has been moved from by then;
// environment_ must therefore stay declared before uploader_.
FtpUploadQueue::FtpUploadQueue(std::string name, FtpPushEnvironment environment)
    : name_(std::move(name)), environment_(std::move(environment)), uploader_(environment_.limits) {}

FtpUploadQueue::~FtpUploadQueue() { Stop(); }

// Does nothing while a worker runs. The queue left by an earlier Stop is taken up at once, since a
// new worker begins without a retry delay.
void FtpUploadQueue::Start() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!stop_) return;
  stop_ = false;
  kicked_ = true;
  worker_ = std::thread([this] { Run(); });
}

// The thread is moved out under the lock but joined outside it: the worker needs lock_ to see
// stop_, so joining with it held would deadlock. A second call finds an empty thread and returns.
// The worker itself must not call this, as it would join itself.
void FtpUploadQueue::Stop() {
  std::thread worker;
  {
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
    worker.swap(worker_);
  }
  changed_.notify_all();
  if (worker.joinable()) worker.join();
}

bool FtpUploadQueue::IsStarted() const {
  std::lock_guard<std::mutex> hold(lock_);
  return !stop_;
}

bool FtpUploadQueue::Stopping() const {
  std::lock_guard<std::mutex> hold(lock_);
  return stop_;
}

bool FtpUploadQueue::QueueFile(const std::wstring& path) {
  Item item;
  item.localPath = Util::ToHostPathUtf8(path);
  item.remoteName = std::filesystem::path(item.localPath).filename().string();
  item.size = SizeOf(item.localPath);
  item.weight = kControllerWeight;
  if (item.size < 0 || !IsSafeRemoteName(item.remoteName)) {
    Util::Log(name_ + ": not queued, the file is missing or its name cannot be sent", true, Util::LogDefault);
    return false;
  }
  Enqueue(std::move(item));
  return true;
}

bool FtpUploadQueue::QueueReceiverFile(const std::string& name) {
  if (!WQRM::ReceiverFileService::IsPlainFileName(name) || !IsSafeRemoteName(name)) {
    Util::Log(name_ + ": not queued, the board file's name cannot be used", true, Util::LogDefault);
    return false;
  }
  Item item;
  item.onBoard = true;
  item.boardName = name;
  item.remoteName = name;
  item.weight = kBoardWeight;
  Enqueue(std::move(item));
  return true;
}

// Counting and queueing share one lock, so the worker cannot finish a file before the status knows
// of it. A board file arrives with size -1 and adds no bytes until Download learns its size.
void FtpUploadQueue::Enqueue(Item item) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    status_.AddQueued(item.size, item.weight);
    queue_.push_back(std::move(item));
    kicked_ = true;
  }
  changed_.notify_all();
}

void FtpUploadQueue::RetryNow() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    kicked_ = true;
  }
  changed_.notify_all();
}

FtpUploadStatus FtpUploadQueue::GetStatus() const {
  std::lock_guard<std::mutex> hold(lock_);
  return status_;
}

void FtpUploadQueue::ResetStatus() {
  std::lock_guard<std::mutex> hold(lock_);
  status_.Reset();
}

std::size_t FtpUploadQueue::GetQueueLength() const {
  std::lock_guard<std::mutex> hold(lock_);
  return queue_.size();
}

// Only this thread removes files, and new ones join at the back, so the head is still the same
// file after a transfer made without the lock.
void FtpUploadQueue::Run() {
  bool holdOff = false;
  for (;;) {
    Item item;
    {
      std::unique_lock<std::mutex> hold(lock_);
      // Without holdOff a waiting file is enough to go on. With it, only Stop or a kick ends the
      // wait early; otherwise the timeout does.
      const auto ready = [&] { return stop_ || (kicked_ && !queue_.empty()) || (!holdOff && !queue_.empty()); };
      if (holdOff)
        changed_.wait_for(hold, std::chrono::milliseconds(environment_.retryDelayMs), ready);
      else
        changed_.wait(hold, ready);
      if (stop_) return;
      // Cleared before the transfer, so a kick that comes during it survives and skips the delay
      // if the transfer fails.
      kicked_ = false;
      holdOff = false;
      if (queue_.empty()) continue;
      // A copy: the queue may grow while the file travels; the head stays where it is.
      item = queue_.front();
    }
    const Outcome outcome = Process(item);
    std::lock_guard<std::mutex> hold(lock_);
    status_.bytesRunning = 0;
    switch (outcome) {
      case Outcome::Done:
        status_.MarkFinished(item.size);
        status_.ClearErrors();
        queue_.pop_front();
        break;
      case Outcome::Dropped:
        // Takes back what AddQueued counted, with the same clamp on the size. The error set by
        // Upload is left for the screens.
        status_.queuedInBatch -= 1;
        status_.queuedSinceReset -= 1;
        status_.bytesQueued -= std::max<std::int64_t>(item.size, 0);
        queue_.pop_front();
        break;
      case Outcome::Failed:
        // What was learnt (the download on the card, the size) stays with the queued file.
        queue_.front() = item;
        holdOff = true;
        break;
      case Outcome::Stopped:
        // Keeps a finished download's path, so the next Start goes straight to the upload.
        queue_.front() = item;
        return;
    }
  }
}

// A board file with a local path has been downloaded already, so a failed upload is retried
// without a second download.
FtpUploadQueue::Outcome FtpUploadQueue::Process(Item& item) {
  if (item.onBoard && item.localPath.empty()) {
    const Outcome downloaded = Download(item);
    if (downloaded != Outcome::Done) return downloaded;
  }
  return Upload(item);
}

// For a board file of 100 bytes in a batch of weight 2, half the upload gives (100 + 50) x 2 / 2 =
// 150 of 200. A controller file of that size, half sent in the same batch, gives 50 x 2 / 1 = 100
// of 200.
void FtpUploadQueue::SetRunning(const Item& item, std::int64_t bytesOfStage, int stage) {
  std::lock_guard<std::mutex> hold(lock_);
  // Scaled so that a finished file has added weight x size, whatever weight the batch has.
  const std::int64_t passes = stage * std::max<std::int64_t>(item.size, 0) + bytesOfStage;
  status_.bytesRunning = passes * std::max(status_.weight, 1) / item.weight;
}

// Clears both sides first, so only the latest error shows. Takes lock_, which the caller must not
// hold.
void FtpUploadQueue::FailStorage(int code, const std::string& receiverText) {
  std::lock_guard<std::mutex> hold(lock_);
  status_.ClearErrors();
  status_.storageError = code;
  status_.receiverErrorText = receiverText;
}

void FtpUploadQueue::FailServer(int code, const std::string& uploadText) {
  std::lock_guard<std::mutex> hold(lock_);
  status_.ClearErrors();
  status_.serverError = code;
  status_.uploadErrorText = uploadText;
}

FtpUploadQueue::Outcome FtpUploadQueue::Download(Item& item) {
  const std::string folder = environment_.downloadFolder ? environment_.downloadFolder() : std::string();
  std::error_code error;
  // create_directories also returns false when the folder already exists, so that case is tested
  // first.
  if (folder.empty() || (!std::filesystem::is_directory(folder, error) && !std::filesystem::create_directories(folder, error))) {
    FailStorage(FtpUploadStatus::kNoCard);
    return Outcome::Failed;
  }
  IReceiverFileSource* board = environment_.receiverFiles.get();
  if (!board || !board->IsConnected()) {
    FailStorage(FtpUploadStatus::kBoardNotConnected);
    return Outcome::Failed;
  }
  // Asked once per file: the size stays with the item after a failure, so a retry does not add its
  // bytes to the batch again.
  if (item.size < 0) {
    item.size = board->FileSize(item.boardName);
    if (item.size < 0) {
      FailStorage(FtpUploadStatus::kDownloadFailed);
      return Outcome::Failed;
    }
    std::lock_guard<std::mutex> hold(lock_);
    status_.AddQueuedBytes(item.size);
  }
  // An unknown amount, -1, does not block the download, and space equal to the size is enough.
  const std::int64_t free = environment_.freeBytes ? environment_.freeBytes(folder) : -1;
  if (free >= 0 && free < item.size) {
    FailStorage(FtpUploadStatus::kNoFreeSpace);
    return Outcome::Failed;
  }
  const std::string local = (std::filesystem::path(folder) / item.boardName).string();
  std::string boardError;
  const bool done = board->Download(
      item.boardName, local,
      [&](std::int64_t received) {
        // Stage 0 is the first pass; returning false asks the source to break off.
        SetRunning(item, received, 0);
        return !Stopping();
      },
      boardError);
  if (!done) {
    // A partial copy is removed whether the download failed or was stopped; only a failure is then
    // reported as an error.
    std::filesystem::remove(local, error);
    if (Stopping()) return Outcome::Stopped;
    Util::Log(name_ + ": download of " + item.boardName + " failed", true, Util::LogDefault);
    FailStorage(FtpUploadStatus::kDownloadFailed, boardError);
    return Outcome::Failed;
  }
  // Set only after a complete download, because Process takes a path here as proof of one.
  item.localPath = local;
  return Outcome::Done;
}

FtpUploadQueue::Outcome FtpUploadQueue::Upload(Item& item) {
  // Looked at again because the file may have gone since it was queued or downloaded.
  if (SizeOf(item.localPath) < 0) {
    Util::Log(name_ + ": " + item.remoteName + " is gone and leaves the queue", true, Util::LogDefault);
    FailServer(FtpUploadStatus::kUploadFailed, "File not found: " + item.remoteName);
    if (item.onBoard) {
      // Downloaded again on the next try.
      item.localPath.clear();
      return Outcome::Failed;
    }
    // A controller file has no source to fetch it from again, so it makes way for the next one.
    return Outcome::Dropped;
  }
  const FtpServerSettings settings = environment_.serverSettings ? environment_.serverSettings() : FtpServerSettings{};
  // An upload from the board starts with the download pass already counted.
  const int stage = item.onBoard ? 1 : 0;
  const FtpUploadResult result = uploader_.Upload(settings, item.localPath, item.remoteName, [&](std::int64_t sent) {
    SetRunning(item, sent, stage);
    return !Stopping();
  });
  switch (result.kind) {
    case FtpUploadResult::Done: {
      Util::Log(name_ + ": uploaded " + item.remoteName + (result.encrypted ? " over TLS" : " in plain FTP"), true,
                Util::LogDefault);
      // Only the controller's own files: a board file's copy on the card is kept, as before.
      if (!item.onBoard && environment_.deleteAfterUpload && environment_.deleteAfterUpload()) {
        // A failed removal is only logged: the upload still counts as done and is not repeated.
        std::error_code error;
        if (std::filesystem::remove(item.localPath, error))
          Util::Log(name_ + ": removed " + item.localPath + " after its upload", true, Util::LogDefault);
        else
          Util::Log(name_ + ": " + item.localPath + " could not be removed after its upload", true, Util::LogDefault);
      }
      return Outcome::Done;
    }
    case FtpUploadResult::Aborted:
      return Outcome::Stopped;
    case FtpUploadResult::ConnectFailed:
      Util::Log(name_ + ": no connection to the server: " + result.detail, true, Util::LogDefault);
      // The refusal to log in without TLS is an upload error whose text says why.
      if (result.noTls)
        FailServer(FtpUploadStatus::kUploadFailed, "FTP server offers no TLS");
      else
        FailServer(FtpUploadStatus::kConnectFailed);
      return Outcome::Failed;
    case FtpUploadResult::UploadFailed:
      break;
  }
  Util::Log(name_ + ": upload of " + item.remoteName + " failed: " + result.detail, true, Util::LogDefault);
  FailServer(FtpUploadStatus::kUploadFailed, result.replyText);
  // A failure during Stop ends the worker at once, with the file kept at the head.
  return Stopping() ? Outcome::Stopped : Outcome::Failed;
}

}  // namespace YQService
