// The progress, finished-count and error-text rules, and how batches begin.

#include <gtest/gtest.h>

#include "Services/FtpPusher/FtpUploadStatus.h"

namespace YQService {
namespace {

TEST(FtpUploadStatusTest, ProgressAndFinishedCount) {
  struct Case {
    int queued, finished, sinceReset;
    std::int64_t bytesQueued, bytesFinished, bytesRunning;
    int weight;
    int percent, finishedCount;
  };
  const std::int64_t big = 3'000'000'000;  // products beyond 32 bits
  for (const Case& c : {
           Case{0, 0, 0, 0, 0, 0, 1, 0, 0},               // nothing queued
           Case{0, 0, 5, 0, 0, 0, 1, 0, 5},               // earlier batches only
           Case{2, 2, 2, 100, 100, 0, 1, 100, 2},         // all finished
           Case{3, 1, 3, 300, 100, 50, 1, 50, 1},         // (100 + 50) / 300
           Case{3, 1, 3, 300, 100, 50, 2, 41, 1},         // (2*100 + 50) / (2*300) = 41.6 truncated
           Case{2, 0, 7, 1000, 0, 999, 1, 99, 5},         // never 100 before the end
           Case{2, 1, 2, big, big / 2, big / 2, 2, 75, 1}, // 64-bit arithmetic
           Case{4, 1, 4, 0, 0, 0, 1, 25, 1},              // files of no size: counted by file
           Case{2, 1, 2, 100, 50, 0, 0, 50, 1},           // a weight below 1 counts as 1
           Case{1, 0, 1, 100, 0, 100, 1, 99, 0},          // all bytes sent, the file not yet there
       }) {
    FtpUploadStatus status;
    status.queuedInBatch = c.queued;
    status.finishedInBatch = c.finished;
    status.queuedSinceReset = c.sinceReset;
    status.bytesQueued = c.bytesQueued;
    status.bytesFinished = c.bytesFinished;
    status.bytesRunning = c.bytesRunning;
    status.weight = c.weight;
    EXPECT_EQ(status.GetProgressPercent(), c.percent) << c.queued << "/" << c.finished << " w" << c.weight;
    EXPECT_EQ(status.GetFinishedCount(), c.finishedCount) << c.queued << "/" << c.finished;
  }
}

TEST(FtpUploadStatusTest, ErrorTexts) {
  struct Case {
    int storage, server;
    const char* receiverText;
    const char* uploadText;
    const char* shown;
  };
  for (const Case& c : {
           Case{0, 0, "", "", ""},
           Case{1, 0, "", "", "No SD card"},
           Case{2, 0, "", "", "No free space on SD card"},
           Case{3, 0, "", "", "GNSS board connection error"},
           Case{4, 0, "", "", "File downloading error"},
           Case{4, 0, "no such file", "", "GNSS error: no such file"},
           Case{0, 1, "", "", "FTP server connection error"},
           Case{0, 2, "", "", "File uploading error"},
           Case{0, 2, "", "550 Not enough privileges.", "550 Not enough privileges."},
           Case{1, 2, "", "550 x", "No SD card"},  // the storage side comes first
           Case{0, 3, "", "", ""},                 // no server code beyond 2 has a text
       }) {
    FtpUploadStatus status;
    status.storageError = c.storage;
    status.serverError = c.server;
    status.receiverErrorText = c.receiverText;
    status.uploadErrorText = c.uploadText;
    EXPECT_EQ(status.GetErrorText(), c.shown) << c.storage << "/" << c.server;
    EXPECT_EQ(status.HasError(), c.storage != 0 || c.server != 0);
  }
}

TEST(FtpUploadStatusTest, ABatchBeginsOnlyWhenThePreviousIsComplete) {
  FtpUploadStatus status;
  status.AddQueued(100, 1);
  status.AddQueued(50, 2);
  EXPECT_EQ(status.queuedInBatch, 2);
  EXPECT_EQ(status.bytesQueued, 150);
  EXPECT_EQ(status.weight, 2);
  status.MarkFinished(100);
  // Still running: the next file joins this batch.
  status.AddQueued(10, 1);
  EXPECT_EQ(status.queuedInBatch, 3);
  EXPECT_EQ(status.bytesQueued, 160);
  status.MarkFinished(50);
  status.MarkFinished(10);
  EXPECT_EQ(status.GetProgressPercent(), 100);
  EXPECT_EQ(status.GetFinishedCount(), 3);
  // Complete: a new batch with its own counts and weight; the count since reset goes on.
  status.AddQueued(40, 1);
  EXPECT_EQ(status.queuedInBatch, 1);
  EXPECT_EQ(status.finishedInBatch, 0);
  EXPECT_EQ(status.bytesQueued, 40);
  EXPECT_EQ(status.weight, 1);
  EXPECT_EQ(status.queuedSinceReset, 4);
  EXPECT_EQ(status.GetFinishedCount(), 3);
  // A reset forgets the finished files and keeps the waiting one.
  status.serverError = FtpUploadStatus::kConnectFailed;
  status.Reset();
  EXPECT_EQ(status.GetFinishedCount(), 0);
  EXPECT_FALSE(status.HasError());
  status.MarkFinished(40);
  EXPECT_EQ(status.GetFinishedCount(), 1);
}

}  // namespace
}  // namespace YQService
