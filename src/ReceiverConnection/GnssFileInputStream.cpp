/*
 * Offers a download running on the reading thread as a stream that a client polls. OnData fills
 * the buffer and wakes Read, while the mode handler marks the end through the shared state. The
 * constructor registers the listener and the handler and the destructor removes them, so the core
 * must outlive this object.
 */
#include "ReceiverConnection/GnssFileInputStream.h"

namespace WQRM {

GnssFileInputStream::GnssFileInputStream(ReceiverLink& core) : core_(core) {
  core_.GetReadingThread().AddListener(ReceiverModelMode::Download, this);
  std::shared_ptr<Shared> shared = shared_;
  core_.GetReadingThread().GetModeEvent().Subscribe(
      [shared](ReceiverModelMode::EReceiverModelMode mode) {
        // Any mode other than Download ends the stream; bytes already buffered stay readable.
        if (mode == ReceiverModelMode::Download) return;
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->active = 0;
        shared->changed.notify_all();
      },
      EventHandling::KeyOf(this));
}

GnssFileInputStream::~GnssFileInputStream() {
  core_.GetReadingThread().GetModeEvent().Unsubscribe(EventHandling::KeyOf(this));
  core_.GetReadingThread().RemoveListener(ReceiverModelMode::Download, this);
}

bool GnssFileInputStream::HasMoreData() const { return !buffer_.IsEmpty() || IsActive(); }

bool GnssFileInputStream::Open(const std::string& path, int trailing) {
  ReceiverModelState& state = core_.GetState();
  const bool wasNormal = state.GetNormalReading();
  state.SetNormalReading(false);
  state.SetStreamOverflow(false);
  if (core_.GetReadingMode() == ReceiverModelMode::Stream) {
    std::string reply;
    if (core_.Execute("dm", reply, kCommandTimeoutMs, 0, WaitMode::Strict, true) != ReplyCode::Done) {
      // The reading thread stays in the data mode: so must the state, or every later command
      // would be refused until a reconnect.
      state.SetNormalReading(wasNormal);
      return false;
    }
  }
  // Buffer and flag are prepared before the mode is requested: the handler may report the end soon
  // after, and a later store of 1 would overwrite its 0.
  buffer_.Clear();
  shared_->active = 1;
  core_.StartTransfer(path, trailing);
  core_.RequestReadingMode(ReceiverModelMode::Download);
  return true;
}

// Only requests the mode change; the buffer is not cleared.
void GnssFileInputStream::Close() { core_.RequestReadingMode(ReceiverModelMode::Stream); }

// Replaces the contents of the caller's vector. A result of 0 can mean a time-out or the end of
// the download, which HasMoreData tells apart.
int GnssFileInputStream::Read(std::vector<char>& out, int timeoutMs) {
  ReceiverModelState& state = core_.GetState();
  if (state.GetStreamOverflow()) state.SetStreamOverflow(false);
  if (buffer_.IsEmpty() && timeoutMs > 0) {
    std::unique_lock<std::mutex> lock(shared_->lock);
    core_.GetClock()->WaitFor(lock, shared_->changed, timeoutMs, [this] { return !buffer_.IsEmpty() || !IsActive(); });
  }
  return static_cast<int>(buffer_.Take(out));
}

void GnssFileInputStream::AddDataListener(IStreamListener* listener, int) {
  core_.GetReadingThread().AddListener(ReceiverModelMode::Download, listener);
}

void GnssFileInputStream::RemoveDataListener(IStreamListener* listener) {
  core_.GetReadingThread().RemoveListener(ReceiverModelMode::Download, listener);
}

void GnssFileInputStream::OnData(const char* data, int length) {
  buffer_.Append(data, length);
  ReceiverModelState& state = core_.GetState();
  // Bytes beyond the limit are still kept; the flag only signals that the reader is behind.
  if (buffer_.Size() > kOverflowBytes && !state.GetStreamOverflow()) state.SetStreamOverflow(true);
  // The append happens outside this lock, but taking it before notifying keeps the wake-up from
  // falling between Read's check of the buffer and its sleep, where it would be lost.
  std::lock_guard<std::mutex> guard(shared_->lock);
  shared_->changed.notify_all();
}

}  // namespace WQRM
