#pragma once
// What an upload pipeline reports to the screens: the counts and bytes of the current batch, the
// running transfer, and the last error of either side. A batch begins when a file is queued while
// the previous batch is complete; files and bytes of a batch only grow until then.

#include <cstdint>
#include <string>

namespace YQService {

struct FtpUploadStatus {
  // Storage side (the controller's card and the board's memory).
  enum StorageError : int { kNoStorageError = 0, kNoCard = 1, kNoFreeSpace = 2, kBoardNotConnected = 3, kDownloadFailed = 4 };
  // Server side.
  enum ServerError : int { kNoServerError = 0, kConnectFailed = 1, kUploadFailed = 2 };

  int queuedInBatch = 0;
  int finishedInBatch = 0;
  int queuedSinceReset = 0;
  std::int64_t bytesQueued = 0;
  std::int64_t bytesFinished = 0;
  // Of the transfer under way, already multiplied so that a finished file adds weight x its size.
  std::int64_t bytesRunning = 0;
  // How many passes each byte makes: 2 for a file downloaded from the board and then uploaded.
  int weight = 1;
  int storageError = kNoStorageError;
  int serverError = kNoServerError;
  std::string uploadErrorText;
  std::string receiverErrorText;

  bool IsBatchComplete() const { return finishedInBatch >= queuedInBatch; }
  // 0 without queued files, 100 once all are finished, else the byte share truncated.
  int GetProgressPercent() const;
  // Files finished since the last reset.
  int GetFinishedCount() const;
  std::string GetErrorText() const;
  bool HasError() const { return storageError != kNoStorageError || serverError != kNoServerError; }

  // A file joins: starts a new batch when the previous one is complete.
  void AddQueued(std::int64_t bytes, int fileWeight);
  // The size of a queued file became known only when its turn came.
  void AddQueuedBytes(std::int64_t bytes) { bytesQueued += bytes; }
  void MarkFinished(std::int64_t bytes);
  void ClearErrors();
  // Forgets the finished files; the files still waiting stay counted.
  void Reset();
};

}  // namespace YQService
