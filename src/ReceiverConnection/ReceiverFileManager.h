#pragma once
// The receiver's stored files as one port sees them: the list (the reply to "/log:on") and a
// file input stream that reads one of them.

#include <string>
#include <vector>

#include "ReceiverConnection/FileList.h"
#include "ReceiverConnection/GnssFileInputStream.h"

namespace WQRM {

class ReceiverFileManager {
 public:
  static constexpr int kListTimeoutMs = 3000;

  explicit ReceiverFileManager(ReceiverConnectionCore& core) : core_(core), stream_(core) {}

  bool IsConnected() const { return core_.IsConnected(); }
  // A reply code; the entries read before a syntax error are kept and the code is then 0.
  int ListFiles(std::vector<FileListEntry>& out);
  GnssFileInputStream& GetFileStream() { return stream_; }
  // The whole file into `out` through the stream; true when it came without a transfer error.
  bool Fetch(const std::string& name, std::vector<char>& out, int readTimeoutMs = 1000);
  // The connection's text of the last transfer (empty after a good one, else what went wrong).
  std::string GetConnectionText() { return core_.GetState().GetTransferMessage(); }

 private:
  ReceiverConnectionCore& core_;
  GnssFileInputStream stream_;
};

using ReceiverLogFiles = ReceiverFileManager;

}  // namespace WQRM
