#pragma once
// A file of the receiver's storage read over the port: Open quiets the data mode ("dm"), hands
// the request to the reading thread's download mode and switches to it; the bytes arrive in a
// buffer that the client reads with a time-out while HasMoreData. Above 1 MiB waiting the
// download holds back until the next Read. Close puts the port back into the data mode.
//
// Every failure of Open leaves the port's normal reading as it was, so commands keep working.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReceiverConnection/DownloadBuffer.h"
#include "ReceiverConnection/ReceiverLink.h"

namespace WQRM {

class GnssFileInputStream : public IStreamListener {
 public:
  static constexpr std::size_t kOverflowBytes = 1048576;
  static constexpr int kCommandTimeoutMs = 3000;

  explicit GnssFileInputStream(ReceiverLink& core);
  ~GnssFileInputStream() override;
  GnssFileInputStream(const GnssFileInputStream&) = delete;
  GnssFileInputStream& operator=(const GnssFileInputStream&) = delete;

  // False only when nothing is buffered and the download mode has ended.
  bool HasMoreData() const;
  // `path` as the board names it ("/log/NAME"); `trailing` travels with the request.
  bool Open(const std::string& path, int trailing = 0);
  bool IsActive() const { return shared_->active.load() > 0; }
  void Close();
  // What is buffered (waiting up to `timeoutMs` on the connection's clock while nothing is).
  int Read(std::vector<char>& out, int timeoutMs);
  void AddDataListener(IStreamListener* listener, int /*unused*/ = 0);
  void RemoveDataListener(IStreamListener* listener);

  void OnData(const char* data, int length) override;

 private:
  ReceiverLink& core_;
  DownloadBuffer buffer_;
  // Shared with the mode handler: a raise already under way may call it after this is gone.
  struct Shared {
    std::atomic<int> active{0};
    std::mutex lock;
    std::condition_variable changed;  // bytes came or the download mode ended
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace WQRM
