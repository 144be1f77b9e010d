#pragma once
// The serving side of a "sharedmem:NAME" channel: a UNIX-domain socket named after the channel in
// the device root's run folder (the internal GNSS board, or its simulator, listens there).

#include <string>

namespace Communication {

class LocalChannelListener {
 public:
  // Creates the run folder when needed, replaces a stale socket file and listens.
  explicit LocalChannelListener(const std::wstring& channel);
  ~LocalChannelListener();
  LocalChannelListener(const LocalChannelListener&) = delete;
  LocalChannelListener& operator=(const LocalChannelListener&) = delete;

  bool IsListening() const { return listener_ != -1; }
  const std::string& GetPath() const { return path_; }
  // The next connection within timeoutMs (non-blocking descriptor, owned by the caller), or -1.
  int Accept(int timeoutMs);

 private:
  int listener_ = -1;
  std::string path_;
};

}  // namespace Communication
