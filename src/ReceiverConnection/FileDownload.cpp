#include "ReceiverConnection/FileDownload.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace WQRM {
namespace {

// Shared with the handler: a raise already under way may still call it after the unsubscription.
struct Progress {
  std::mutex lock;
  std::condition_variable changed;
  bool downloading = false;
  bool ended = false;
};

}  // namespace

bool DownloadFile(ReceiverLink& core, const std::string& path, IStreamListener& sink, int waitMs) {
  auto progress = std::make_shared<Progress>();
  const EventHandling::EventKey key = EventHandling::KeyOf(&sink);
  ReadingThread& reading = core.GetReadingThread();
  reading.GetModeEvent().Subscribe(
      [progress](ReceiverModelMode::EReceiverModelMode mode) {
        std::lock_guard<std::mutex> guard(progress->lock);
        if (mode == ReceiverModelMode::Download) progress->downloading = true;
        else if (progress->downloading) progress->ended = true;
        progress->changed.notify_all();
      },
      key);
  reading.AddListener(ReceiverModelMode::Download, &sink);
  core.StartTransfer(path, 0);
  core.RequestReadingMode(ReceiverModelMode::Download);
  bool finished = false;
  {
    std::unique_lock<std::mutex> wait(progress->lock);
    finished = progress->changed.wait_for(wait, std::chrono::milliseconds(waitMs), [&] { return progress->ended; });
  }
  // Without the end the read is still running: the mode request below interrupts it.
  core.RequestReadingMode(ReceiverModelMode::Stream);
  reading.RemoveListener(ReceiverModelMode::Download, &sink);
  reading.GetModeEvent().Unsubscribe(key);
  return finished && core.GetState().GetDownloadError().empty();
}

}  // namespace WQRM
