#pragma once
// The board's memory as the pusher reads it: whether the board is there, how big a stored file is,
// and the download of one file into a host file.

#include <cstdint>
#include <functional>
#include <string>

namespace YQService {

class IReceiverFileSource {
 public:
  virtual ~IReceiverFileSource() = default;
  virtual bool IsConnected() = 0;
  // -1 when the board does not list the file (or cannot be asked).
  virtual std::int64_t FileSize(const std::string& name) = 0;
  // The file's bytes into `hostPath`; `progress` sees the bytes so far and may stop the download
  // by answering false. On failure `boardError` holds the board's own text when it gave one.
  virtual bool Download(const std::string& name, const std::string& hostPath,
                        const std::function<bool(std::int64_t)>& progress, std::string& boardError) = 0;
};

}  // namespace YQService
