#pragma once
// One file sent to an FTP server with libcurl: the login goes as user name and password options
// (never in the address), missing folders are made, the bytes travel under a temporary name that
// is renamed once they are all there, so a broken transfer never looks like a finished file. Only
// "ftp://" is allowed; the login and the file go under TLS, and to a server that offers none only
// when the settings allow plain FTP (otherwise the upload fails before the login is sent). A
// progress function sees the bytes sent and may abort the transfer by answering false.

#include <cstdint>
#include <functional>
#include <string>

#include "Services/FtpPusher/FtpServerSettings.h"

namespace YQService {

struct FtpTransferLimits {
  long connectTimeoutS = 15;
  // A transfer slower than this many bytes per second for lowSpeedTimeS seconds is given up.
  long lowSpeedBytesPerS = 1;
  long lowSpeedTimeS = 60;
};

struct FtpUploadResult {
  enum Kind { Done, ConnectFailed, UploadFailed, Aborted };
  Kind kind = UploadFailed;
  // The server's last reply, printable and at most 200 bytes; empty when it said nothing useful.
  std::string replyText;
  // libcurl's own description, for the log.
  std::string detail;
  // Whether the server took the connection under TLS (known once it answered the request for it).
  bool encrypted = false;
  // The upload failed since the server offers no TLS and plain FTP is not allowed.
  bool noTls = false;
};

class FtpUploader {
 public:
  static constexpr std::size_t kLongestReply = 200;
  using Progress = std::function<bool(std::int64_t bytesSent)>;

  explicit FtpUploader(FtpTransferLimits limits = {}) : limits_(limits) {}

  // `localPath` is a host path; `remoteName` the file's name in the settings' folder.
  FtpUploadResult Upload(const FtpServerSettings& settings, const std::string& localPath, const std::string& remoteName,
                         const Progress& progress) const;

  // A server reply as it may be shown: control bytes dropped, cut at 200 bytes.
  static std::string CleanReply(const std::string& reply);

 private:
  FtpTransferLimits limits_;
};

}  // namespace YQService
