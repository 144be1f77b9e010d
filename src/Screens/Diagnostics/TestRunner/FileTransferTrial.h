#pragma once
// The HTTP file-transfer trials of the test runner against the loopback test service on port
// 8888: the upload POSTs a file's bytes to ".../save/<session>/", the download GETs
// ".../get/<session>/<file>/" into a file (whatever body comes back, error pages included).
//
// The session and file ids go into the path as they stand, with two exceptions that would
// otherwise break the request: a character a path segment cannot hold (a blank, "/", "?", "#",
// "%", a control or non-ASCII byte) is percent-encoded, since libcurl refuses a URL with a blank
// and "?" or "#" would cut the path; and an id "." or ".." has its dots encoded, since libcurl
// would resolve it and send the request to another path of the service. Each transfer sets up
// libcurl's globals and cleans them up again, after the process-wide start
// (`YQService::CurlLibrary`), which keeps one set-up for the process: the clean-up only counts
// down and pulls nothing from under the other users of the library on other threads. A transfer is bounded by 60 s in all: without a bound
// a service that accepts and never answers would hold the GUI thread for good.

#include <string>

namespace Diagnostics {
namespace TestRunner {

class FileTransferTrial {
 public:
  static constexpr long kTransferTimeoutSeconds = 60;
  static constexpr int kDefaultPort = 8888;

  explicit FileTransferTrial(int port = kDefaultPort) : port_(port) {}

  std::string UploadUrl(const std::wstring& sessionId) const;
  std::string DownloadUrl(const std::wstring& sessionId, const std::wstring& fileId) const;
  // The id as one path segment.
  static std::string Segment(const std::wstring& id);

  // False when the file cannot be opened or nothing could be transferred.
  bool Upload(const std::string& url, const std::wstring& path) const;
  bool Download(const std::string& url, const std::wstring& path) const;

  static void InitializeLibrary();

 private:
  int port_;
};

}  // namespace TestRunner
}  // namespace Diagnostics
