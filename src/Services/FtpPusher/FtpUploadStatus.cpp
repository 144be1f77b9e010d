/*
 * Keeps the counters behind the progress display and turns them into a percentage, a count and an
 * error text. It has no lock of its own; the upload queue changes it under its lock and hands out
 * copies.
 */
#include "Services/FtpPusher/FtpUploadStatus.h"

#include <algorithm>

namespace YQService {

int FtpUploadStatus::GetProgressPercent() const {
  if (queuedInBatch <= 0) return 0;
  if (IsBatchComplete()) return 100;
  const std::int64_t passes = std::max(weight, 1);
  // Files of unknown or zero size leave no bytes to share: the count of files stands in.
  if (bytesQueued <= 0) return static_cast<int>(std::int64_t{finishedInBatch} * 100 / queuedInBatch);
  // With weight 2, 300 bytes queued, 100 finished and 50 running, this is 250 of 600, shown as 41.
  const std::int64_t done = passes * bytesFinished + bytesRunning;
  const std::int64_t percent = done * 100 / (passes * bytesQueued);
  // 100 means every file is there; a last file whose bytes are all sent is not yet.
  return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 99));
}

// Everything counted since the reset less what still waits: 5 queued, with 1 of a batch of 3
// finished, gives 3.
int FtpUploadStatus::GetFinishedCount() const { return queuedSinceReset + finishedInBatch - queuedInBatch; }

std::string FtpUploadStatus::GetErrorText() const {
  // A storage error takes precedence over a server error.
  switch (storageError) {
    case kNoCard: return "No SD card";
    case kNoFreeSpace: return "No free space on SD card";
    case kBoardNotConnected: return "GNSS board connection error";
    case kDownloadFailed: return receiverErrorText.empty() ? "File downloading error" : "GNSS error: " + receiverErrorText;
    default: break;
  }
  switch (serverError) {
    case kConnectFailed: return "FTP server connection error";
    case kUploadFailed: return uploadErrorText.empty() ? "File uploading error" : uploadErrorText;
    default: return "";
  }
}

void FtpUploadStatus::AddQueued(std::int64_t bytes, int fileWeight) {
  // A fresh status, 0 of 0, also counts as complete. queuedSinceReset runs on across batches.
  if (IsBatchComplete()) {
    queuedInBatch = 0;
    finishedInBatch = 0;
    bytesQueued = 0;
    bytesFinished = 0;
    bytesRunning = 0;
    weight = 1;
  }
  ++queuedInBatch;
  ++queuedSinceReset;
  bytesQueued += std::max<std::int64_t>(bytes, 0);
  weight = std::max(weight, fileWeight);
}

void FtpUploadStatus::MarkFinished(std::int64_t bytes) {
  ++finishedInBatch;
  bytesFinished += std::max<std::int64_t>(bytes, 0);
  bytesRunning = 0;
}

void FtpUploadStatus::ClearErrors() {
  storageError = kNoStorageError;
  serverError = kNoServerError;
  receiverErrorText.clear();
  uploadErrorText.clear();
}

void FtpUploadStatus::Reset() {
  // Makes GetFinishedCount return 0 while the batch and its progress stay as they are.
  queuedSinceReset = queuedInBatch - finishedInBatch;
  ClearErrors();
}

}  // namespace YQService
