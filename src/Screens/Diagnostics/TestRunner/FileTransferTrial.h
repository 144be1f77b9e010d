#pragma once
// The HTTP file-transfer trials of the test runner against the loopback test service on port
// 8888: the upload POSTs a file's bytes to ".../save/<session>/", the download GETs
// ".../get/<session>/<file>/" into a file (whatever body comes back, error pages included).
//
// The session and file ids are settings anyone can edit, so each is one percent-encoded path
// segment; an id holding "/" or "..", or an empty one, is refused. libcurl's global set-up runs
// once for the process and is never undone under other users of the library. Transfers are
// bounded: 10 s to connect, 60 s in all.

#include <string>

namespace Diagnostics {
namespace TestRunner {

class FileTransferTrial {
 public:
  static constexpr long kConnectTimeoutSeconds = 10;
  static constexpr long kTransferTimeoutSeconds = 60;
  static constexpr int kDefaultPort = 8888;

  explicit FileTransferTrial(int port = kDefaultPort) : port_(port) {}

  // Empty when an id is refused (the reason in `error`).
  std::string UploadUrl(const std::wstring& sessionId, std::wstring& error) const;
  std::string DownloadUrl(const std::wstring& sessionId, const std::wstring& fileId, std::wstring& error) const;

  // False when the file cannot be opened or nothing could be transferred.
  bool Upload(const std::string& url, const std::wstring& path) const;
  bool Download(const std::string& url, const std::wstring& path) const;

  static void InitializeLibrary();

 private:
  int port_;
};

}  // namespace TestRunner
}  // namespace Diagnostics
