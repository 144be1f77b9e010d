#pragma once
// Every byte the reading thread reads in its data mode, kept for a raw reader of the receiver
// model. Bounded: once more than the limit is held, the next block starts a fresh buffer (the old
// bytes go all at once, never trimmed from the front).

#include <mutex>
#include <vector>

#include "ReceiverConnection/DownloadBuffer.h"
#include "ReceiverConnection/Listeners.h"

namespace WQRM {

class RawStreamBuffer : public IStreamListener {
 public:
  static constexpr std::size_t kLimit = 102400;

  // On the reading thread only, so the test and the append need no common lock.
  void OnData(const char* data, int length) override;
  void Clear() { bytes_.Clear(); }
  // Everything since the last take or clear replaces `out`.
  void Take(std::vector<char>& out) { bytes_.Take(out); }
  void TakeAll(std::vector<char>& out) { Take(out); }
  std::size_t Size() const { return bytes_.Size(); }

 private:
  DownloadBuffer bytes_;
};

using ReceiveBuffer = RawStreamBuffer;

}  // namespace WQRM
